#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the procedural motion's tunables known to the scene loader.
void RegisterMotionComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
