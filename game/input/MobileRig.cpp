#include "input/MobileRig.h"

#include "body/RK_Dependencies.h"
#include "input/RK_Mobile_Input.h"
#include "input/TouchButton.h"
#include "input/Touchfield.h"
#include "weapons/HeldHands.h"

#include "eng/ComponentRegistry.h"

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

/// The held buttons in the order they are handed on.
constexpr RigButton cButtons[] = {
    {&MobileRig::grabButton, RK_Inputs::Buttons::grabButton},
    {&MobileRig::punchLeftButton, RK_Inputs::Buttons::punchLeftButton},
    {&MobileRig::punchRightButton, RK_Inputs::Buttons::punchRightButton},
    {&MobileRig::kickLeftButton, RK_Inputs::Buttons::kickLeftButton},
    {&MobileRig::kickRightButton, RK_Inputs::Buttons::kickRightButton},
    {&MobileRig::jumpButton, RK_Inputs::Buttons::jumpButton},
};

/// What the player's fighter holds; nothing without one.
HeldHands PlayerHands()
{
	const RK_Inputs* player = Bridge::RK_INPUT.Get();
	const RK_Dependencies* fighter = player != nullptr ? player->dependencies.Get() : nullptr;
	return fighter != nullptr ? HeldHands::Of(*fighter) : HeldHands{};
}

} // namespace

void MobileRig::OnUpdate()
{
	if (const eng::OnScreenJoystick* stick = joystick.Get())
		Bridge::RewriteAxis(stick->GetDirection());
	for (const RigButton& entry : cButtons)
		if (const eng::VirtualButton* button = (this->*entry.control).Get())
			Bridge::RewriteButtonPress(entry.button, button->IsHeld());

	const HeldHands hands = PlayerHands();
	eng::Vec2 pointer = touchfield != nullptr ? touchfield->TouchDistance : eng::Vec2{};
	if (TouchButton* aim = aimButton.Get())
	{
		aim->Show(hands.gunRight);
		Bridge::RewriteButtonPress(RK_Inputs::Buttons::aimButton, aim->IsHeld());
		pointer = pointer + aim->Slide();
	}
	if (TouchButton* equip = equipButton.Get())
	{
		equip->Show(hands.weaponRight || hands.pickup);
		equip->text = hands.weaponRight ? "DROP" : "PICK UP";
		Bridge::RewriteButtonPress(RK_Inputs::Buttons::equipButton, equip->TakePress());
	}
	if (TouchButton* pause = pauseButton.Get())
		Bridge::RewriteButtonPress(RK_Inputs::Buttons::pauseButton, pause->TakePress());
	if (touchfield != nullptr || aimButton != nullptr)
		Bridge::RewriteAxisMouse(pointer);
}

void MobileRig::Register(eng::ComponentRegistry& registry)
{
	using R = MobileRig;
	registry.Register<R>("MobileRig")
	    .Field("joystick", &R::joystick)
	    .Field("grabButton", &R::grabButton)
	    .Field("punchLeftButton", &R::punchLeftButton)
	    .Field("punchRightButton", &R::punchRightButton)
	    .Field("kickLeftButton", &R::kickLeftButton)
	    .Field("kickRightButton", &R::kickRightButton)
	    .Field("jumpButton", &R::jumpButton)
	    .Field("aimButton", &R::aimButton)
	    .Field("equipButton", &R::equipButton)
	    .Field("pauseButton", &R::pauseButton)
	    .Field("touchfield", &R::touchfield)
	    .Field("DeathUI", &R::DeathUI);
}

} // namespace Rukkus
