#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// What gold buys and how the fighter is dressed: the shop and its items,
/// the armour screen, and the components that dress the player's fighter
/// from the profile, with the fields scene data may set and the operations
/// its controls may be bound to.
void RegisterProgressionComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
