#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// The enemy registry and the match state, with the fields scene data may set.
void RegisterMatchComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
