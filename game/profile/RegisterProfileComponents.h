#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// The saved profile's components and the key names scene data may set.
void RegisterProfileComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
