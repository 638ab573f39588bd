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
#include <optional>

namespace Rukkus
{

namespace
{

using JointPose::ApplyDrive;
using JointPose::IsConnected;
constexpr auto Ease = JointPose::EaseStep;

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

/// The guard's left arm (in the arm frame of motion/ArmPoses.h) and hand:
/// the upper arm out to the side, 40 degrees below level and a little
/// forward, the forearm bent up across the chest.
constexpr eng::Vec3 cGuardArmDegrees{0.0f, 15.0f, 40.0f};
constexpr eng::Vec3 cGuardHandDegrees{90.0f, 0.0f, 0.0f};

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
		Ease(player.bodyUpperJoint, eng::Quat::Euler(0.0f, 30.0f, 0.0f), 20.0f);
		Ease(player.armLeftJoint, eng::Quat::Euler(cGuardArmDegrees), 15.0f);
		Ease(player.handLeftJoint, eng::Quat::Euler(cGuardHandDegrees), 15.0f);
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
		Ease(player.bodyUpperJoint, eng::Quat::Euler(0.0f, -30.0f, 0.0f), 20.0f);
		const PunchWindUp& pose = cRightWindUps[static_cast<size_t>(std::clamp(randomizeAtk, 0, 2))];
		Ease(player.armRightJoint, eng::Quat::Euler(pose.armDegrees), 15.0f);
		Ease(player.handRightJoint, eng::Quat::Euler(pose.handDegrees), 15.0f);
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
		randomizeAtk = eng::Engine::Current().GetRandom().Range(0, 2);
		if (right != nullptr)
			PlayAttackSound(hub, right->attackSounds, right->GetSceneObject().GetPosition());
		Invoke("ResetPunchRight", cPunchResetSeconds, [this] { ResetPunchRight(); });
	}
}

void RK_Controller::Kick()
{
	if (!enableKick)
		return;
	const RK_Dependencies& hub = *dependencies;
	RK_Player& player = *hub.player;
	const RK_Inputs& inputs = *hub.inputs;
	eng::RigidBody& root = *player.rootPhysics;
	const eng::Vec3 forward = root.GetSceneObject().Forward();
	const eng::Vec3 support{0.0f, supportForce * 100.0f, 0.0f};
	const RK_Sound* sound = hub.sound.Get();
	const std::vector<eng::AudioClipRef> noClips;
	const std::vector<eng::AudioClipRef>& clips = sound != nullptr ? sound->attackSounds : noClips;
	// The ground probe is a sweep: made once, and only when a stage needs it.
	std::optional<bool> groundedProbe;
	auto grounded = [&]
	{
		if (!groundedProbe)
			groundedProbe = hub.state->Grounded();
		return *groundedProbe;
	};
	// On the ground a kick aims straight ahead; in the air at a tracked target.
	auto throwDirection = [&](const eng::RigidBody& shoe)
	{
		if (!headTracking || trackObject == nullptr || grounded())
			return forward;
		return Toward(shoe.GetPosition(), trackObject->GetPosition());
	};

	// Left kick held. On the ground it waits for the right kick to end.
	if (inputs.keyKickLeft_Input && (!kickingRight || !grounded()) && IsConnected(player.legLeftJoint) &&
	    IsConnected(player.footLeftJoint))
	{
		kicking = true;
		kickingLeft = true;
		kickLeftRamp = Charged(kickLeftRamp, kickForce * 100.0f);
		Ease(player.legLeftJoint, eng::Quat::Euler(120.0f, 0.0f, 0.0f), 15.0f);
		Ease(player.footLeftJoint, eng::Quat::Euler(-90.0f, 0.0f, 0.0f), 12.0f);
		if (grounded() && IsConnected(player.legRightJoint))
			root.AddForce(support, eng::EForceMode::Force);
	}

	// Left kick released: the shoe is thrown; on the ground the kicker hops.
	if (kickingLeft && !inputs.keyKickLeft_Input)
	{
		kickingLeft = false;
		ApplyDrive(player.legLeftJoint, player.noJointDrive);
		ApplyDrive(player.footLeftJoint, player.noJointDrive);
		if (eng::RigidBody* shoe = leftShoe.Get())
			shoe->AddForce(throwDirection(*shoe) * kickLeftRamp, eng::EForceMode::VelocityChange);
		if (grounded() && IsConnected(player.legLeftJoint))
			root.AddForce({0.0f, kickLeftRamp / 3.0f, 0.0f}, eng::EForceMode::Impulse);
		kicking = false;
		kickLeftRamp = 0.0f;
		if (player.footLeftPhysics != nullptr)
			PlayAttackSound(hub, clips, player.footLeftPhysics->GetPosition());
		Invoke("ResetKickLeft", cKickResetSeconds, [this] { ResetKickLeft(); });
	}

	// Right kick held. The right leg keeps its standing drive while it winds up.
	if (inputs.keyKickRight_Input && (!kickingLeft || !grounded()) && IsConnected(player.legRightJoint) &&
	    IsConnected(player.footRightJoint))
	{
		kicking = true;
		kickingRight = true;
		kickRightRamp = Charged(kickRightRamp, kickForce * 100.0f);
		ApplyDrive(player.legRightJoint, player.legRightJointDrive);
		ApplyDrive(player.footRightJoint, player.footRightJointDrive);
		Ease(player.legRightJoint, eng::Quat::Euler(120.0f, 0.0f, 0.0f), 15.0f);
		Ease(player.footRightJoint, eng::Quat::Euler(-90.0f, 0.0f, 0.0f), 12.0f);
		const bool feetActive = player.footLeftPhysics != nullptr && player.footRightPhysics != nullptr &&
		                        player.footLeftPhysics->GetSceneObject().IsActiveInHierarchy() &&
		                        player.footRightPhysics->GetSceneObject().IsActiveInHierarchy();
		if (grounded() && feetActive)
			root.AddForce(support, eng::EForceMode::Force);
	}

	// Right kick released.
	if (kickingRight && !inputs.keyKickRight_Input)
	{
		kickingRight = false;
		ApplyDrive(player.legRightJoint, player.noJointDrive);
		ApplyDrive(player.footRightJoint, player.noJointDrive);
		if (eng::RigidBody* shoe = rightShoe.Get())
			shoe->AddForce(throwDirection(*shoe) * kickRightRamp, eng::EForceMode::VelocityChange);
		if (grounded())
			root.AddForce({0.0f, kickRightRamp / 3.0f, 0.0f}, eng::EForceMode::Impulse);
		kicking = false;
		kickRightRamp = 0.0f;
		if (player.footRightPhysics != nullptr)
			PlayAttackSound(hub, clips, player.footRightPhysics->GetPosition());
		Invoke("ResetKickRight", cKickResetSeconds, [this] { ResetKickRight(); });
	}
}

// The punch resets test the control again: a timed call may land between two
// physics steps of a new hold, which must keep its stiff drive.
void RK_Controller::ResetPunchLeft()
{
	if (!IsWired() || dependencies->inputs->keyPunchLeft_Input)
		return;
	RK_Player& player = *dependencies->player;
	player.ApplyStandingDrive(EBodyPart::ArmLeft);
	player.ApplyStandingDrive(EBodyPart::HandLeft);
	if (ShieldObject* shield = shieldObject.Get())
		shield->ActivateCollider(false);
}

void RK_Controller::ResetPunchRight()
{
	if (!IsWired() || dependencies->inputs->keyPunchRight_Input)
		return;
	RK_Player& player = *dependencies->player;
	player.ApplyStandingDrive(EBodyPart::ArmRight);
	player.ApplyStandingDrive(EBodyPart::HandRight);
	const RK_Weapons* weapons = dependencies->weapons.Get();
	if (eng::Collider* strike = StrikeCollider(weapons != nullptr ? weapons->equipRight.Get() : nullptr))
		strike->enabled = false;
}

void RK_Controller::ResetKickLeft()
{
	if (!IsWired())
		return;
	RK_Player& player = *dependencies->player;
	const RK_Procedural& procedural = *dependencies->procedural;
	player.ApplyStandingDrive(EBodyPart::LegLeft);
	player.ApplyStandingDrive(EBodyPart::FootLeft);
	if (player.legLeftJoint != nullptr)
		player.legLeftJoint->targetRotation = procedural.legLeftTarget;
	if (player.footLeftJoint != nullptr)
		player.footLeftJoint->targetRotation = procedural.footLeftTarget;
}

void RK_Controller::ResetKickRight()
{
	if (!IsWired())
		return;
	RK_Player& player = *dependencies->player;
	const RK_Procedural& procedural = *dependencies->procedural;
	player.ApplyStandingDrive(EBodyPart::LegRight);
	player.ApplyStandingDrive(EBodyPart::FootRight);
	if (player.legRightJoint != nullptr)
		player.legRightJoint->targetRotation = procedural.legRightTarget;
	if (player.footRightJoint != nullptr)
		player.footRightJoint->targetRotation = procedural.footRightTarget;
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
