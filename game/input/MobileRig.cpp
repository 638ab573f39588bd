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

/// Fractions of the stick's radius. Pushed beyond the first the fighter
/// runs; it walks again once the stick comes back within the second. A
/// thumb held at the rim wanders by a few of the radius's 130 px (on a 720
/// high screen), 2 to 4 %; with one threshold its fighter would switch
/// between the walk's and the run's stride from frame to frame.
constexpr float cRunBeyond = 0.9f;
constexpr float cWalkWithin = 0.85f;

/// Whether the stick at `direction` runs, for a fighter that ran (`running`)
/// at the last frame.
bool StickRuns(eng::Vec2 direction, bool running) { return direction.Length() > (running ? cWalkWithin : cRunBeyond); }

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
	{
		Bridge::RewriteAxis(stick->GetDirection());
		m_running = StickRuns(stick->GetDirection(), m_running);
		Bridge::RewriteButtonPress(RK_Inputs::Buttons::runButton, m_running);
	}
	for (const RigButton& entry : cButtons)
		if (const eng::VirtualButton* button = (this->*entry.control).Get())
			Bridge::RewriteButtonPress(entry.button, button->IsHeld());

	const HeldHands hands = PlayerHands();
	eng::Vec2 pointer = touchfield != nullptr ? touchfield->TouchDistance : eng::Vec2{};
	if (TouchButton* hand = rightHandButton.Get())
	{
		hand->text = hands.gunRight ? "AIM" : "GRAB R";
		Bridge::RewriteButtonPress(RK_Inputs::Buttons::rightHandButton, hand->IsHeld());
		pointer = pointer + hand->Slide();
	}
	if (TouchButton* equip = equipButton.Get())
	{
		equip->Show(hands.weaponRight || hands.pickup);
		equip->text = hands.weaponRight ? "DROP" : "PICK UP";
		Bridge::RewriteButtonPress(RK_Inputs::Buttons::equipButton, equip->TakePress());
	}
	if (TouchButton* pause = pauseButton.Get())
		Bridge::RewriteButtonPress(RK_Inputs::Buttons::pauseButton, pause->TakePress());
	if (touchfield != nullptr || rightHandButton != nullptr)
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
	    .Field("rightHandButton", &R::rightHandButton)
	    .Field("equipButton", &R::equipButton)
	    .Field("pauseButton", &R::pauseButton)
	    .Field("touchfield", &R::touchfield)
	    .Field("DeathUI", &R::DeathUI);
}

} // namespace Rukkus
