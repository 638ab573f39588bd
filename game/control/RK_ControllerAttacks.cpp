// The controller's attacks: the guard with its shield, the charged right
// punch and the two kicks. None of them plays an animation: a held control
// stiffens the limb and eases it into a wind-up pose while a charge builds;
// the release lets the limb go limp and throws it, and a timed reset gives the
// limb its standing drive back. Whether a throw hits is up to the contacts.

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/GloveTwister.h"
#include "control/PunchWindUps.h"
#include "control/RK_Controller.h"
#include "control/ShieldObject.h"
#include "core/StepSeconds.h"
#include "effects/RK_Sound.h"
#include "input/RK_Inputs.h"
#include "motion/JointPose.h"
#include "motion/RK_Procedural.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_WeaponHolder.h"
#include "weapons/RK_Weapons.h"

#include "eng/ConfigurableJoint.h"
#include "eng/Engine.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <algorithm>

namespace Rukkus
{

namespace
{

using JointPose::ApplyDrive;
using JointPose::EaseStep;
using JointPose::IsConnected;

/// Fraction of the remaining distance to its goal a held charge covers per
/// second; 5 % per 0.02 s step.
constexpr float cChargeRate = 2.5f;
constexpr float cPunchResetSeconds = 0.2f;
/// The thrower stays braced until its limp arm has its drive back and a
/// moment after, while the fist's pull dies away.
constexpr float cPunchBraceSeconds = cPunchResetSeconds + 0.2f;
constexpr float cKickResetSeconds = 0.3f;
/// The shield comes up this long after a guard starts.
constexpr float cShieldDelaySeconds = 0.4f;
/// Turn of the glove about its forward axis while guarding, degrees.
constexpr float cGuardGloveDegrees = 61.398f;

/// The guard: the chest turned 30 degrees to the left, and the left arm (in
/// the arm frame of motion/ArmPoses.h) out to the side, 40 degrees below
/// level and a little forward, the forearm bent up across the chest.
constexpr JointPose::PartPose cGuard[] = {
    {EBodyPart::BodyUpper, {0.0f, 30.0f, 0.0f}, 20.0f},
    {EBodyPart::ArmLeft, {0.0f, 15.0f, 40.0f}, 15.0f},
    {EBodyPart::HandLeft, {90.0f, 0.0f, 0.0f}, 15.0f},
};

/// A kick's wind-up: the thigh raised and the foot pointed, on either side.
constexpr JointPose::PartPose cKickWindUpLeft[] = {
    {EBodyPart::LegLeft, {120.0f, 0.0f, 0.0f}, 15.0f},
    {EBodyPart::FootLeft, {-90.0f, 0.0f, 0.0f}, 12.0f},
};
constexpr JointPose::PartPose cKickWindUpRight[] = {
    {EBodyPart::LegRight, {120.0f, 0.0f, 0.0f}, 15.0f},
    {EBodyPart::FootRight, {-90.0f, 0.0f, 0.0f}, 12.0f},
};

/// One held step of a charge toward its goal.
float Charged(float ramp, float goal)
{
	return eng::Lerp(ramp, goal, std::clamp(cChargeRate * StepSeconds(), 0.0f, 1.0f));
}

/// Unit vector from one point to another; zero when they (nearly) coincide.
eng::Vec3 Toward(eng::Vec3 from, eng::Vec3 to)
{
	const eng::Vec3 offset = to - from;
	const float distance = offset.Length();
	return distance > 1e-5f ? offset / distance : eng::Vec3{};
}

/// Plays one clip of the list at point, when the fighter has an emitter
/// template; nothing is drawn otherwise.
void PlayAttackSound(const RK_Dependencies& hub, const std::vector<eng::AudioClipRef>& clips, eng::Vec3 point)
{
	RK_Sound* sound = hub.sound.Get();
	if (sound != nullptr && sound->soundSource)
		sound->PlayAt(RK_Sound::PickClip(clips), point);
}

/// The strike collider of a weapon held by the holder's hand, if any.
eng::Collider* StrikeCollider(const RK_WeaponHolder* holder)
{
	if (holder == nullptr)
		return nullptr;
	const RK_WeaponAttributes* weapon = holder->GetSceneObject().GetComponentInChildren<RK_WeaponAttributes>();
	if (weapon == nullptr || weapon->weaponOnNonAtk.empty())
		return nullptr;
	return weapon->weaponOnNonAtk.front().Get();
}

/// Turns the left hand's glove node, if the hand has one.
void TwistGlove(const RK_Player& player, eng::Quat rotation)
{
	if (player.handLeftJoint == nullptr)
		return;
	if (GloveTwister* glove = player.handLeftJoint->GetSceneObject().GetComponentInChildren<GloveTwister>())
		glove->GetSceneObject().SetLocalRotation(rotation);
}

/// Both feet are there and active: a kick held on the ground may lift the hips.
bool FeetActive(const RK_Player& player)
{
	return player.footLeftPhysics != nullptr && player.footRightPhysics != nullptr &&
	       player.footLeftPhysics->GetSceneObject().IsActiveInHierarchy() &&
	       player.footRightPhysics->GetSceneObject().IsActiveInHierarchy();
}

} // namespace

void RK_Controller::Punch()
{
	if (!enablePunch)
		return;
	const RK_Dependencies& hub = *dependencies;
	RK_Player& player = *hub.player;
	const RK_Inputs& inputs = *hub.inputs;
	const RK_Weapons* weapons = hub.weapons.Get();
	RK_WeaponHolder* left = weapons != nullptr ? weapons->equipLeft.Get() : nullptr;
	RK_WeaponHolder* right = weapons != nullptr ? weapons->equipRight.Get() : nullptr;

	// Guard held: the left arm comes up across the face and the shield follows.
	if (inputs.keyPunchLeft_Input && IsConnected(player.armLeftJoint) && IsConnected(player.handLeftJoint) &&
	    !(weapons != nullptr && weapons->shootingLeft))
	{
		punching = true;
		if (!punchingLeft)
		{
			punchingLeft = true;
			TwistGlove(player, eng::Quat::Euler(0.0f, 0.0f, cGuardGloveDegrees));
			ApplyDrive(player.armLeftJoint, player.armsPoseJointDrive);
			ApplyDrive(player.handLeftJoint, player.armsPoseJointDrive);
			StartSequence(StartActivateShield());
		}
		JointPose::EasePose(player, cGuard, StepSeconds());
	}

	// Guard released: the arm drops limp; the guard throws nothing.
	if (punchingLeft && !inputs.keyPunchLeft_Input)
	{
		TwistGlove(player, eng::Quat::Identity());
		punchingLeft = false;
		ApplyDrive(player.armLeftJoint, player.noJointDrive);
		ApplyDrive(player.handLeftJoint, player.noJointDrive);
		punching = false;
		if (left != nullptr)
			PlayAttackSound(hub, left->attackSounds, left->GetSceneObject().GetPosition());
		Invoke("ResetPunchLeft", cPunchResetSeconds, [this] { ResetPunchLeft(); });
	}

	// Right punch held: wind up and charge.
	if (inputs.keyPunchRight_Input && IsConnected(player.armRightJoint) && IsConnected(player.handRightJoint) &&
	    !(weapons != nullptr && weapons->shootingRight))
	{
		punching = true;
		if (!punchingRight)
		{
			punchingRight = true;
			if (eng::Collider* strike = StrikeCollider(right))
				strike->enabled = true;
			ApplyDrive(player.armRightJoint, player.armsPoseJointDrive);
			ApplyDrive(player.handRightJoint, player.armsPoseJointDrive);
		}
		const float attackForce = right != nullptr ? right->attackForce : punchForce;
		punchRightRamp = Charged(punchRightRamp, attackForce * 100.0f);
		EaseStep(player.bodyUpperJoint, eng::Quat::Euler(0.0f, -30.0f, 0.0f), 20.0f);
		const PunchWindUp& pose = cRightWindUps[static_cast<size_t>(std::clamp(randomizeAtk, 0, 2))];
		EaseStep(player.armRightJoint, eng::Quat::Euler(pose.armDegrees), 15.0f);
		EaseStep(player.handRightJoint, eng::Quat::Euler(pose.handDegrees), 15.0f);
	}

	// Right punch released: the arm goes limp and the strike body is thrown
	// at the tracked target, or straight ahead.
	if (punchingRight && !inputs.keyPunchRight_Input)
	{
		punchingRight = false;
		ApplyDrive(player.armRightJoint, player.noJointDrive);
		ApplyDrive(player.handRightJoint, player.noJointDrive);
		if (right != nullptr && right->weaponPhysics != nullptr && right->attackPoint != nullptr)
		{
			const eng::Vec3 point = right->attackPoint->GetPosition();
			const eng::Vec3 direction = headTracking && trackObject != nullptr
			                                ? Toward(point, trackObject->GetPosition())
			                                : player.rootPhysics->GetSceneObject().Forward();
			right->weaponPhysics->AddForceAtPosition(direction * punchRightRamp, point, eng::EForceMode::Impulse);
			hub.state->Brace(cPunchBraceSeconds);
		}
		punching = false;
		punchRightRamp = 0.0f;
		randomizeAtk = GetScene().GetEngine().GetRandom().Range(0, 2);
		if (right != nullptr)
			PlayAttackSound(hub, right->attackSounds, right->GetSceneObject().GetPosition());
		Invoke("ResetPunchRight", cPunchResetSeconds, [this] { ResetPunchRight(); });
	}
}

void RK_Controller::Kick()
{
	if (!enableKick)
		return;
	const std::function<bool()> grounded = GroundedOnce();
	KickWith(true, grounded);
	KickWith(false, grounded);
}

// The two kicks mirror each other but for three things the right one does
// differently: its leg keeps its standing drive while it winds up, the hips'
// support waits for both feet to be active (not for the other leg), and its
// release hops the kicker even when the leg has been cut off.
void RK_Controller::KickWith(bool left, const std::function<bool()>& grounded)
{
	const RK_Dependencies& hub = *dependencies;
	RK_Player& player = *hub.player;
	const RK_Inputs& inputs = *hub.inputs;
	eng::RigidBody& root = *player.rootPhysics;
	const EBodyPart legPart = left ? EBodyPart::LegLeft : EBodyPart::LegRight;
	const EBodyPart footPart = left ? EBodyPart::FootLeft : EBodyPart::FootRight;
	const eng::Ref<eng::ConfigurableJoint>& leg = left ? player.legLeftJoint : player.legRightJoint;
	const eng::Ref<eng::ConfigurableJoint>& foot = left ? player.footLeftJoint : player.footRightJoint;
	const bool held = left ? inputs.keyKickLeft_Input : inputs.keyKickRight_Input;
	bool& kickingThis = left ? kickingLeft : kickingRight;
	const bool& kickingOther = left ? kickingRight : kickingLeft;
	float& ramp = left ? kickLeftRamp : kickRightRamp;

	// Held. On the ground a kick waits for the other kick to end.
	if (held && (!kickingOther || !grounded()) && IsConnected(leg) && IsConnected(foot))
	{
		kicking = true;
		kickingThis = true;
		ramp = Charged(ramp, kickForce * 100.0f);
		if (!left)
		{
			player.ApplyStandingDrive(legPart);
			player.ApplyStandingDrive(footPart);
		}
		JointPose::EasePose(player, left ? std::span(cKickWindUpLeft) : std::span(cKickWindUpRight), StepSeconds());
		const bool steadied = left ? IsConnected(player.legRightJoint) : FeetActive(player);
		if (grounded() && steadied)
			root.AddForce({0.0f, supportForce * 100.0f, 0.0f}, eng::EForceMode::Force);
	}

	// Released: the shoe is thrown; on the ground the kicker hops.
	if (kickingThis && !held)
	{
		kickingThis = false;
		ApplyDrive(leg, player.noJointDrive);
		ApplyDrive(foot, player.noJointDrive);
		if (eng::RigidBody* shoe = (left ? leftShoe : rightShoe).Get())
		{
			// On the ground a kick aims straight ahead; in the air at a tracked target.
			const bool aimed = headTracking && trackObject != nullptr && !grounded();
			const eng::Vec3 direction =
			    aimed ? Toward(shoe->GetPosition(), trackObject->GetPosition()) : root.GetSceneObject().Forward();
			shoe->AddForce(direction * ramp, eng::EForceMode::VelocityChange);
		}
		if (grounded() && (!left || IsConnected(leg)))
			root.AddForce({0.0f, ramp / 3.0f, 0.0f}, eng::EForceMode::Impulse);
		kicking = false;
		ramp = 0.0f;
		const RK_Sound* sound = hub.sound.Get();
		if (const eng::RigidBody* footBody = player.Physics(footPart); footBody != nullptr && sound != nullptr)
			PlayAttackSound(hub, sound->attackSounds, footBody->GetPosition());
		if (left)
			Invoke("ResetKickLeft", cKickResetSeconds, [this] { ResetKickLeft(); });
		else
			Invoke("ResetKickRight", cKickResetSeconds, [this] { ResetKickRight(); });
	}
}

// The punch resets test the control again: a timed call may land between two
// physics steps of a new hold, which must keep its stiff drive.
void RK_Controller::ResetPunchLeft()
{
	if (ResetArm(true))
		if (ShieldObject* shield = shieldObject.Get())
			shield->ActivateCollider(false);
}

void RK_Controller::ResetPunchRight()
{
	if (!ResetArm(false))
		return;
	const RK_Weapons* weapons = dependencies->weapons.Get();
	if (eng::Collider* strike = StrikeCollider(weapons != nullptr ? weapons->equipRight.Get() : nullptr))
		strike->enabled = false;
}

bool RK_Controller::ResetArm(bool left)
{
	if (!IsWired() || (left ? dependencies->inputs->keyPunchLeft_Input : dependencies->inputs->keyPunchRight_Input))
		return false;
	RK_Player& player = *dependencies->player;
	player.ApplyStandingDrive(left ? EBodyPart::ArmLeft : EBodyPart::ArmRight);
	player.ApplyStandingDrive(left ? EBodyPart::HandLeft : EBodyPart::HandRight);
	return true;
}

void RK_Controller::ResetKickLeft() { ResetLeg(EBodyPart::LegLeft, EBodyPart::FootLeft); }

void RK_Controller::ResetKickRight() { ResetLeg(EBodyPart::LegRight, EBodyPart::FootRight); }

void RK_Controller::ResetLeg(EBodyPart leg, EBodyPart foot)
{
	if (!IsWired())
		return;
	RK_Player& player = *dependencies->player;
	const RK_Procedural& procedural = *dependencies->procedural;
	for (const EBodyPart part : {leg, foot})
	{
		player.ApplyStandingDrive(part);
		if (eng::ConfigurableJoint* joint = player.Joint(part))
			joint->targetRotation = procedural.RestTarget(part);
	}
}

// Every guard start runs its own sequence; a release does not cancel it, so a
// quick tap raises the shield after its reset and leaves it up until the next
// guard's reset.
eng::Sequence RK_Controller::StartActivateShield()
{
	co_await eng::Wait(cShieldDelaySeconds);
	if (ShieldObject* shield = shieldObject.Get())
		shield->ActivateCollider(true);
}

} // namespace Rukkus
