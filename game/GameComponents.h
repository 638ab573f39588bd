#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes every game component known to the scene loader by its name, with the
/// fields scene data may set.
void RegisterGameComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
