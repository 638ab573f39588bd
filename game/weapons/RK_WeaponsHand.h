#pragma once

#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"
#include "input/RK_Inputs.h"
#include "weapons/RK_Weapons.h"

#include <string_view>

namespace Rukkus
{

/// The fields of one hand, so that every hand operation of the weapon
/// handling (holding, aiming, firing) is written once and called for both.
struct RK_Weapons::Hand
{
	eng::Ref<RK_WeaponHolder> RK_Weapons::*holder;
	bool RK_Weapons::*assigned;
	bool RK_Weapons::*shooting;
	bool RK_Weapons::*severed;
	bool RK_Weapons::*attaching;
	eng::Ref<eng::ConfigurableJoint> RK_Weapons::*joint;
	bool RK_Inputs::*equipKey;
	eng::Ref<RK_GrabDetector> RK_Controller::*grabDetector;
	eng::Ref<eng::ConfigurableJoint> RK_GrabDetector::*grabJoint;
	EBodyPart arm;
	EBodyPart hand;

	// Aiming and firing.
	/// The held button that aims the hand's weapon and fires a gun.
	bool RK_Inputs::*aimButton;
	eng::Ref<eng::SceneObject> RK_Weapons::*tracker;
	eng::Ref<eng::SceneObject> RK_Weapons::*trackerPoint;
	eng::Quat RK_Weapons::*trackerRest;
	eng::Quat RK_Weapons::*armFrame;
	bool RK_Weapons::*shot;
	eng::Ref<eng::SceneObject> RK_Weapons::*hitObject;
	/// The hand's timed calls, by name: the end of its pause and its sever.
	std::string_view shotRateCall;
	void (RK_Weapons::*shotRate)();
	std::string_view severCall;
	void (RK_Weapons::*sever)();
};

} // namespace Rukkus
