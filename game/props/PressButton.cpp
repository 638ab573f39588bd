/*
 * Turns hand contacts into button presses. A starting contact that IsPlayerHand accepts, with
 * either mouse input held, sets pressed, stores the time and runs the subclass's Action; a contact
 * ending with at most one input held clears pressed. The next press needs both pressed cleared and
 * the rest time over.
 */
#include "props/PressButton.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"
#include "input/RK_Inputs.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SoundEmitter.h"

namespace Rukkus
{

namespace
{

/// The detector sits on the hand; a contact names the hand's collider object
/// or, for a collider hung below the hand, the hand's body.
bool Touches(const eng::Collision& collision, const RK_GrabDetector* detector)
{
	if (detector == nullptr)
		return false;
	const eng::SceneObject* hand = &detector->GetSceneObject();
	return collision.sceneObject == hand ||
	       (collision.rigidBody != nullptr && &collision.rigidBody->GetSceneObject() == hand);
}

} // namespace

bool PressButton::IsPlayerHand(const eng::Collision& collision) const
{
	const RK_Dependencies* hub = playerToPush.Get();
	const RK_Controller* controller = hub != nullptr ? hub->controller.Get() : nullptr;
	return controller != nullptr && (Touches(collision, controller->grabDetectLeft.Get()) ||
	                                 Touches(collision, controller->grabDetectRight.Get()));
}

void PressButton::OnCollisionEnter(const eng::Collision& collision)
{
	const float now = GetScene().GetEngine().GetTime().time;
	// m_pressedAt starts at -0.5, so even a touch at time 0 passes: 0 + 0.5 is not below 0.5.
	if (pressed || now - m_pressedAt < cRestSeconds || !IsPlayerHand(collision))
		return;
	// IsPlayerHand has just returned true, which proves playerToPush is set.
	const RK_Inputs* inputs = playerToPush->inputs.Get();
	if (inputs == nullptr || !(inputs->mouseLeft_input || inputs->mouseRight_input))
		return;
	pressed = true;
	m_pressedAt = now;
	Action();
	if (eng::SoundEmitter* sound = soundSource.Get())
	{
		sound->Stop();
		sound->Play();
	}
	// Must stay after Action: RK_Button_2 hands the old value to SetActive, so flipping first
	// would swap on and off.
	isReverseButton = !isReverseButton;
}

void PressButton::OnCollisionExit(const eng::Collision& collision)
{
	if (!pressed || !IsPlayerHand(collision))
		return;
	const RK_Inputs* inputs = playerToPush->inputs.Get();
	// Missing inputs count as not both held, so the button is released.
	const bool bothHeld = inputs != nullptr && inputs->mouseLeft_input && inputs->mouseRight_input;
	if (!bothHeld)
		pressed = false;
}

void PressButton::Register(eng::ComponentRegistry& registry)
{
	using B = PressButton;
	registry.Register<B>("PressButton")
	    .Field("playerToPush", &B::playerToPush)
	    .Field("soundSource", &B::soundSource)
	    .Field("isReverseButton", &B::isReverseButton)
	    .Field("pressed", &B::pressed);
}

} // namespace Rukkus
