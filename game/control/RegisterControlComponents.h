#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the controller, the grab detector, the shield and the glove marker
/// known to the scene loader with the fields fighter templates may set.
void RegisterControlComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
