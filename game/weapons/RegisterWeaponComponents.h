#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the weapon components known to the scene loader, and the fighter
/// hub's reference to its weapon handling.
void RegisterWeaponComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
