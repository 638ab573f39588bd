// The controller's hands holding on. A reaching hand on the ground that has
// touched something grabbable takes hold of it with a joint on the hand;
// when what it took is part of another fighter, that fighter goes limp at
// the hips, is marked as picked up and is lifted every step while the
// grabber's feet are pressed down. Letting go of the hand button, being
// knocked out, dying or taking a weapon into the hand lets go.

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"
#include "damage/RK_ImpactDetect.h"
#include "input/RK_Inputs.h"
#include "motion/JointPose.h"
#include "weapons/RK_Weapons.h"

#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <functional>

namespace Rukkus
{

namespace
{

/// Every active rigid body of the fighter's physics tree.
std::vector<eng::Ref<eng::RigidBody>> BodiesOf(const RK_Dependencies& fighter)
{
	std::vector<eng::Ref<eng::RigidBody>> bodies;
	if (const eng::SceneObject* container = fighter.GetSceneObject().Find("Player_Container"))
		for (eng::RigidBody* body : container->GetComponentsInChildren<eng::RigidBody>())
			bodies.emplace_back(body);
	return bodies;
}

void PushUp(eng::RigidBody* body, float metresPerSecond)
{
	if (body != nullptr)
		body->AddForce({0.0f, metresPerSecond, 0.0f}, eng::EForceMode::VelocityChange);
}

} // namespace

void RK_Controller::Grab()
{
	if (!enableGrab)
		return;
	const std::function<bool()> grounded = GroundedOnce();
	GrabWith(true, grounded);
	GrabWith(false, grounded);

	// With fighters in both hands, the one in the left hand stays marked as picked up.
	if (grabbingLeft && grabbingRight && otherPlayerPartGrabLeft != nullptr && otherPlayerPartGrabRight != nullptr &&
	    heldFighterLeft != nullptr && heldFighterRight != nullptr && heldFighterLeft->state != nullptr)
		heldFighterLeft->state->isBeingPickedUp = true;
}

void RK_Controller::GrabWith(bool left, const std::function<bool()>& grounded)
{
	RK_GrabDetector* detector = (left ? grabDetectLeft : grabDetectRight).Get();
	if (detector == nullptr)
		return;
	const RK_Dependencies& hub = *dependencies;
	const RK_State& state = *hub.state;
	const RK_Weapons* weapons = hub.weapons.Get();
	const bool weaponInHand = weapons != nullptr && (left ? weapons->weaponAssignedLeft : weapons->weaponAssignedRight);
	const bool buttonHeld = left ? hub.inputs->mouseLeft_input : hub.inputs->mouseRight_input;
	const bool reachingArm = left ? reachingLeft : reachingRight;
	const eng::Ref<eng::ConfigurableJoint>& handJoint = left ? hub.player->handLeftJoint : hub.player->handRightJoint;
	bool& grabbing = left ? grabbingLeft : grabbingRight;
	eng::Ref<eng::ConfigurableJoint>& holdJoint = left ? detector->connectedJointLeft : detector->connectedJointRight;
	eng::Ref<eng::RigidBody>& heldPart = left ? otherPlayerPartGrabLeft : otherPlayerPartGrabRight;
	std::vector<eng::Ref<eng::RigidBody>>& heldBodies = left ? grabLeftOtherPlayerPhysics : grabRightOtherPlayerPhysics;
	eng::Ref<RK_Dependencies>& heldFighter = left ? heldFighterLeft : heldFighterRight;

	// Hold: a reaching hand of a fighter on its feet takes what it touched,
	// and lifts the fighter it holds.
	if (detector->detectedObject != nullptr && reachingArm && !weaponInHand && JointPose::IsConnected(handJoint) &&
	    grounded())
	{
		if (detector->collisionDetected && !grabbing)
		{
			grabbing = true;
			holdJoint = &TakeHold(*detector);
			eng::RigidBody& touched = *detector->detectedObject;
			if (RK_Dependencies* fighter = touched.GetSceneObject().GetRoot().GetComponent<RK_Dependencies>())
			{
				heldPart = &touched;
				heldBodies = BodiesOf(*fighter);
				heldFighter = fighter;
				Pick(*fighter);
			}
		}
		if (grabbing && heldPart != nullptr && !heldBodies.empty())
			Lift(*heldPart, heldBodies);
	}

	// Release: the hold joint goes in the coming physics step.
	if (grabbing && (!buttonHeld || state.isKnockedOut || !state.isAlive || weaponInHand))
	{
		grabbing = false;
		if (holdJoint != nullptr)
		{
			detector->Forget();
			holdJoint->breakForce = 0.0f;
			holdJoint = nullptr;
		}
	}

	// Drop the held fighter: it gets up by itself once it is no longer marked.
	// The fighter is the one the hand took, wherever its part has gone since
	// (a severed part leaves its fighter's tree).
	if (!grabbing && (heldPart != nullptr || !heldBodies.empty()))
	{
		if (heldFighter != nullptr && heldFighter->state != nullptr)
			heldFighter->state->isBeingPickedUp = false;
		heldPart = nullptr;
		heldBodies.clear();
		heldFighter = nullptr;
	}
}

eng::ConfigurableJoint& RK_Controller::TakeHold(RK_GrabDetector& detector) const
{
	// Locked in place on the hand, free to turn against the grab drive; it never breaks.
	eng::ConfigurableJoint& joint = detector.GetSceneObject().AddComponent<eng::ConfigurableJoint>();
	joint.connectedBody = detector.detectedObject;
	joint.xMotion = joint.yMotion = joint.zMotion = eng::EJointMotion::Locked;
	joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = eng::EJointMotion::Free;
	joint.slerpDrive = dependencies->player->grabJointDrive;
	return joint;
}

void RK_Controller::Pick(RK_Dependencies& fighter) const
{
	if (fighter.state != nullptr)
		fighter.state->isBeingPickedUp = true;
	// The held fighter's hips lose their drive, with this fighter's limp preset.
	if (const eng::SceneObject* hips = fighter.GetSceneObject().Find("Player_Container/Root"))
		if (eng::ConfigurableJoint* rootJoint = hips->GetComponent<eng::ConfigurableJoint>())
			rootJoint->slerpDrive = dependencies->player->noJointDrive;
}

void RK_Controller::Lift(eng::RigidBody& heldPart, const std::vector<eng::Ref<eng::RigidBody>>& heldBodies) const
{
	// Per physics step: the held part rises by grabForce, the rest of the
	// held fighter by a third of it, and this fighter's feet are pressed down
	// by twice it.
	PushUp(&heldPart, grabForce);
	for (const eng::Ref<eng::RigidBody>& body : heldBodies)
		if (body != nullptr && body->GetSceneObject().GetComponent<RK_ImpactDetect>() != nullptr)
			PushUp(body.Get(), grabForce / 3.0f);
	const RK_Player& player = *dependencies->player;
	PushUp(player.footLeftPhysics.Get(), -2.0f * grabForce);
	PushUp(player.footRightPhysics.Get(), -2.0f * grabForce);
}

} // namespace Rukkus
