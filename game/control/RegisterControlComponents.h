#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the controller known to the scene loader with the fields fighter
/// templates may set.
void RegisterControlComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
