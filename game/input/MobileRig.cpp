#include "input/MobileRig.h"

#include "input/RK_Mobile_Input.h"
#include "input/Touchfield.h"

namespace Rukkus
{

namespace
{

using Bridge = RK_Inputs::RK_Mobile_Input;

struct RigButton
{
	eng::Ref<eng::VirtualButton> MobileRig::*control;
	RK_Inputs::Buttons button;
};

/// The buttons in the order they are handed on.
constexpr RigButton cButtons[] = {
    {&MobileRig::grabButton, RK_Inputs::Buttons::grabButton},
    {&MobileRig::punchLeftButton, RK_Inputs::Buttons::punchLeftButton},
    {&MobileRig::punchRightButton, RK_Inputs::Buttons::punchRightButton},
    {&MobileRig::kickLeftButton, RK_Inputs::Buttons::kickLeftButton},
    {&MobileRig::kickRightButton, RK_Inputs::Buttons::kickRightButton},
    {&MobileRig::jumpButton, RK_Inputs::Buttons::jumpButton},
};

} // namespace

void MobileRig::OnUpdate()
{
	if (const eng::OnScreenJoystick* stick = joystick.Get())
		Bridge::RewriteAxis(stick->GetDirection());
	for (const RigButton& entry : cButtons)
		if (const eng::VirtualButton* button = (this->*entry.control).Get())
			Bridge::RewriteButtonPress(entry.button, button->IsHeld());
	if (const Touchfield* area = touchfield.Get())
		Bridge::RewriteAxisMouse(area->TouchDistance);
}

} // namespace Rukkus
