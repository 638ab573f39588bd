#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the follow camera and its fields known to the scene loader, and the
/// fighter hub's reference to it.
void RegisterCameraComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
