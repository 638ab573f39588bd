#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the body parts' contact detector known to the scene loader.
void RegisterImpactComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
