#pragma once

#include "core/Singleton.h"

#include "eng/Object.h"
#include "eng/SceneObject.h"
#include "eng/UiTouch.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class TouchButton;
class Touchfield;

/// The scene's touch controls: an on-screen joystick, the buttons and a drag
/// area. Each frame it reads them and writes their values into the player's
/// input snapshot through RK_Inputs::RK_Mobile_Input. Every control comes
/// from the scene data; one that is missing is skipped.
///
/// It reads the drag area's movement as that area last measured it, so the
/// scene data puts the rig after its Touchfield (creation order is update
/// order): the pointer movement then reaches the snapshot in its own frame.
class MobileRig : public Singleton<MobileRig>
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Walks: its direction is the movement request. Pushed to its rim it
	/// runs, as the run key does.
	eng::Ref<eng::OnScreenJoystick> joystick;
	/// Hold to reach and grab with the left hand.
	eng::Ref<eng::VirtualButton> grabButton;
	/// Hold to guard.
	eng::Ref<eng::VirtualButton> punchLeftButton;
	/// Hold to wind the right punch up; let go to throw it.
	eng::Ref<eng::VirtualButton> punchRightButton;
	/// Hold to wind a kick up; let go to kick.
	eng::Ref<eng::VirtualButton> kickLeftButton;
	eng::Ref<eng::VirtualButton> kickRightButton;
	/// Hold to jump, again each time the fighter is back on the ground.
	eng::Ref<eng::VirtualButton> jumpButton;
	/// The right hand's button, as the right mouse button: hold to reach and
	/// grab with the right hand ("GRAB R"), or, while that hand holds a gun,
	/// to aim it and fire ("AIM"). The finger sliding from it moves the reach
	/// or the aiming cross as the drag area's does.
	eng::Ref<TouchButton> rightHandButton;
	/// Tap to drop the weapon in the right hand, or to pick up the one marked
	/// within reach; it names which, and shows only while it can do either.
	eng::Ref<TouchButton> equipButton;
	/// Tap for what Escape does: pause the match, leave a practice arena.
	eng::Ref<TouchButton> pauseButton;
	/// The drag area: its finger's movement stands in for the mouse's.
	eng::Ref<Touchfield> touchfield;
	/// The touch interface's death screen, for the scene to show; nothing
	/// in the game reads it.
	eng::Ref<eng::SceneObject> DeathUI;

	/// Shows the buttons that do something now, then hands the joystick, the
	/// buttons and the pointer movement on.
	void OnUpdate() override;

private:
	/// The stick is pushed far enough to run (see StickRuns).
	bool m_running = false;
};

} // namespace Rukkus
