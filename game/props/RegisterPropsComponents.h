#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// The practice scenes' components, with the fields scene data may set.
void RegisterPropsComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
