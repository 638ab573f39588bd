#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// The touch controls' scene data: MobileRig and Touchfield. The engine's
/// presentation components (the drag area above all) must be registered first.
void RegisterTouchComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
