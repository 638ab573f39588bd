#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Scene loading and the ad placements, with the fields scene data may set.
void RegisterMenuComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
