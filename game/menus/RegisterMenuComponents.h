#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Scene loading, the ad placements, the menu and what gold buys there, with
/// the fields scene data may set.
void RegisterMenuComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
