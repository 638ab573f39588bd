/*
 * Makes the touch rig, its drag area and its buttons creatable from scene data, each through its
 * own Register.
 */
#include "input/RegisterTouchComponents.h"

#include "input/MobileRig.h"
#include "input/TouchButton.h"
#include "input/Touchfield.h"

namespace Rukkus
{

void RegisterTouchComponents(eng::ComponentRegistry& registry)
{
	MobileRig::Register(registry);
	Touchfield::Register(registry);
	TouchButton::Register(registry);
}

} // namespace Rukkus
