#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the shield and the glove marker known to the scene loader, and the
/// controller's reference to its shield.
void RegisterAttackComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
