#include "motion/RK_Procedural.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "core/StepSeconds.h"
#include "input/RK_Inputs.h"
#include "motion/ArmPoses.h"
#include "motion/JointPose.h"
#include "motion/Shooting.h"

#include "eng/ComponentRegistry.h"
#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <algorithm>
#include <array>

namespace Rukkus
{

using eng::Quat;
using JointPose::Ease;
using JointPose::EasePose;
using JointPose::IsConnected;
using JointPose::Lift;
using JointPose::OnRest;
using JointPose::PartPose;

namespace
{

float LocalZ(const eng::Ref<eng::RigidBody>& body) { return body->GetSceneObject().GetLocalPosition().z; }

/// Hips this much lower over the feet than at the first frame stand crouched, metres.
constexpr float cCrouchDepth = 0.1f;

using B = EBodyPart;

/// Leaning forward: the trunk bends back and the head tips back to pull the
/// mass over the feet; leaning back, the mirror of it.
constexpr PartPose cCatchForwardLean[] = {
    {B::BodyLower, {-60.0f, 0, 0}, 3.0f}, {B::BodyUpper, {-30.0f, 0, 0}, 3.0f}, {B::Head, {-50.0f, 0, 0}, 5.0f}};
constexpr PartPose cCatchBackwardLean[] = {
    {B::BodyLower, {60.0f, 0, 0}, 3.0f}, {B::BodyUpper, {30.0f, 0, 0}, 3.0f}, {B::Head, {50.0f, 0, 0}, 5.0f}};
/// A pose of a fighter off balance: the trunk and head, and the arms flung
/// out, each arm's target the inverse of its Euler turn (degrees) and both
/// hands bent by handDegrees about x. The arms ease at 15/s, the hands at 10/s.
struct StumblePose
{
	PartPose trunk[3];
	eng::Vec3 armLeftDegrees;
	eng::Vec3 armRightDegrees;
	float handDegrees;
};
/// Pitching forward (or only a little back): the trunk bends forward, the
/// head down, the arms reach ahead.
constexpr StumblePose cStumbleForward{
    {{B::BodyLower, {-30.0f, 0, 0}, 12.0f}, {B::BodyUpper, {-30.0f, 0, 0}, 8.0f}, {B::Head, {-50.0f, 0, 0}, 8.0f}},
    {90.0f, 15.0f, 5.0f},
    {90.0f, -15.0f, -5.0f},
    15.0f};
/// Falling back: the hips fold further, the head goes back, the arms swing behind.
constexpr StumblePose cStumbleBackward{
    {{B::BodyLower, {-60.0f, 0, 0}, 12.0f}, {B::BodyUpper, {-30.0f, 0, 0}, 8.0f}, {B::Head, {50.0f, 0, 0}, 8.0f}},
    {-90.0f, 288.0f, 0.0f},
    {-90.0f, 88.0f, 0.0f},
    10.0f};
/// Running: the trunk leans into the run, the head a little less.
constexpr PartPose cRunLean[] = {
    {B::BodyLower, {-30.0f, 0, 0}, 15.0f}, {B::BodyUpper, {-60.0f, 0, 0}, 8.0f}, {B::Head, {-15.0f, 0, 0}, 8.0f}};
/// While a jump pushes: crouched, and the feet tucked up.
constexpr PartPose cJumpCrouch[] = {{B::BodyLower, {60.0f, 0, 0}, 18.0f}, {B::BodyUpper, {30.0f, 0, 0}, 10.0f}};
constexpr PartPose cJumpFeet[] = {{B::FootLeft, {-120.0f, 0, 0}, 18.0f}, {B::FootRight, {-120.0f, 0, 0}, 18.0f}};
/// In the air, rising: the trunk a little forward and the legs folded up and
/// splayed, each the mirror of the other.
constexpr PartPose cRisingTrunk[] = {{B::BodyLower, {-15.0f, 0, 0}, 8.0f}, {B::BodyUpper, {-15.0f, 0, 0}, 8.0f}};
constexpr PartPose cRisingLegs[] = {{B::LegLeft, {90.0f, 30.0f, 30.0f}, 15.0f},
                                    {B::FootLeft, {-80.0f, -90.0f, 90.0f}, 8.0f},
                                    {B::LegRight, {90.0f, -30.0f, -30.0f}, 15.0f},
                                    {B::FootRight, {-80.0f, 90.0f, -90.0f}, 8.0f}};
/// In the air, falling: the trunk forward and the legs reaching down to land,
/// as offsets on their rest targets.
constexpr PartPose cFallingTrunk[] = {{B::BodyLower, {-30.0f, 0, 0}, 8.0f}, {B::BodyUpper, {-30.0f, 0, 0}, 8.0f}};
constexpr PartPose cFallingLegsOnRest[] = {{B::LegLeft, {90.0f, 5.0f, 0}, 15.0f},
                                           {B::FootLeft, {-90.0f, 0, 0}, 8.0f},
                                           {B::LegRight, {90.0f, -5.0f, 0}, 15.0f},
                                           {B::FootRight, {-90.0f, 0, 0}, 8.0f}};

/// In the air, the left arm's pose as the inverse of this, and its mirror image
/// for the right: out to the side, 60 degrees forward.
constexpr eng::Vec3 cArmsOut{0.0f, -60.0f, 0.0f};

} // namespace

void RK_Procedural::OnStart() { Records(); }

bool RK_Procedural::IsWired() const
{
	const RK_Dependencies* hub = dependencies.Get();
	if (hub == nullptr || hub->inputs == nullptr || hub->state == nullptr || hub->controller == nullptr)
		return false;
	const RK_Player* p = hub->player.Get();
	return p != nullptr && p->rootPhysics != nullptr && p->headPhysics != nullptr && p->footLeftPhysics != nullptr &&
	       p->footRightPhysics != nullptr;
}

void RK_Procedural::OnUpdate()
{
	if (IsWired())
		CenterOfMass();
}

void RK_Procedural::OnFixedUpdate()
{
	if (!IsWired())
		return;
	const RK_State& state = *dependencies->state;
	if (!state.isAlive || state.isKnockedOut)
		return;
	m_grounded = dependencies->state->Grounded();
	StepPrediction();
	Balance();
	Walk();
	Run();
	Jumping();
	InAir();
	RestorePlayerPose();
}

void RK_Procedural::Records()
{
	stepDurationRecord = stepDuration;
	stepHeightRecord = stepHeight;
	const RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	if (player == nullptr)
		return;
	for (size_t i = 0; i < cBodyPartCount; ++i)
	{
		const auto part = static_cast<EBodyPart>(i);
		if (const eng::ConfigurableJoint* joint = player->Joint(part))
			RestTarget(part) = joint->targetRotation;
	}
	bendTargetRotation = bodyUpperTarget;
	if (IsWired())
		standingHipsOverFeet = HipsOverFeet();
}

float RK_Procedural::HipsOverFeet() const
{
	const RK_Player& p = *dependencies->player;
	return p.rootPhysics->GetPosition().y -
	       std::min(p.footLeftPhysics->GetPosition().y, p.footRightPhysics->GetPosition().y);
}

/// The rest target of each body part, in body-part order.
constexpr std::array<eng::Quat RK_Procedural::*, cBodyPartCount> cRestTargets{
    &RK_Procedural::rootTarget,     &RK_Procedural::bodyLowerTarget, &RK_Procedural::bodyUpperTarget,
    &RK_Procedural::headTarget,     &RK_Procedural::armLeftTarget,   &RK_Procedural::armRightTarget,
    &RK_Procedural::handLeftTarget, &RK_Procedural::handRightTarget, &RK_Procedural::legLeftTarget,
    &RK_Procedural::legRightTarget, &RK_Procedural::footLeftTarget,  &RK_Procedural::footRightTarget,
};

eng::Quat& RK_Procedural::RestTarget(EBodyPart part) { return this->*cRestTargets[static_cast<size_t>(part)]; }

eng::Quat RK_Procedural::RestTarget(EBodyPart part) const { return this->*cRestTargets[static_cast<size_t>(part)]; }

void RK_Procedural::CenterOfMass()
{
	if (!enableStepPrediction || centerMassPoint == nullptr)
		return;
	const RK_Player& p = *dependencies->player;
	const bool legLeft = IsConnected(p.legLeftJoint);
	const bool legRight = IsConnected(p.legRightJoint);
	const bool footLeft = legLeft && IsConnected(p.footLeftJoint);
	const bool footRight = legRight && IsConnected(p.footRightJoint);
	const bool armLeft = IsConnected(p.armLeftJoint);
	const bool armRight = IsConnected(p.armRightJoint);
	const std::array<std::pair<const eng::Ref<eng::RigidBody>*, bool>, 12> parts{{
	    {&p.rootPhysics, true},
	    {&p.bodyLowerPhysics, IsConnected(p.bodyLowerJoint)},
	    {&p.bodyUpperPhysics, IsConnected(p.bodyUpperJoint)},
	    {&p.headPhysics, IsConnected(p.headJoint)},
	    {&p.armLeftPhysics, armLeft},
	    {&p.armRightPhysics, armRight},
	    {&p.handLeftPhysics, armLeft && IsConnected(p.handLeftJoint)},
	    {&p.handRightPhysics, armRight && IsConnected(p.handRightJoint)},
	    {&p.legLeftPhysics, legLeft},
	    {&p.legRightPhysics, legRight},
	    {&p.footLeftPhysics, footLeft},
	    {&p.footRightPhysics, footRight},
	}};
	// A lost leg or foot makes the lean-driven stepping meaningless for good.
	if (!legLeft || !legRight || !footLeft || !footRight)
		enableStepPrediction = false;

	eng::Vec3 weighted;
	float totalMass = 0.0f;
	for (const auto& [body, counts] : parts)
	{
		if (!counts || *body == nullptr)
			continue;
		weighted += (*body)->GetPosition() * (*body)->mass;
		totalMass += (*body)->mass;
	}
	if (totalMass <= 0.0f)
		return;
	centerOfMassPoint = weighted / totalMass;
	centerMassPoint->SetPosition(centerOfMassPoint);
}

float RK_Procedural::LeanDistance() const
{
	if (centerMassPoint == nullptr || centerCheckPoint == nullptr)
		return 0.0f;
	return eng::Distance(centerMassPoint->GetPosition(), centerCheckPoint->GetPosition());
}

float RK_Procedural::LeanAhead() const
{
	if (centerMassPoint == nullptr || centerCheckPoint == nullptr)
		return 0.0f;
	return centerMassPoint->GetLocalPosition().z - centerCheckPoint->GetLocalPosition().z;
}

void RK_Procedural::StepPrediction()
{
	if (!walk && !offBalance)
	{
		StepRight = false;
		StepLeft = false;
		stepLeftTimer = 0.0f;
		stepRightTimer = 0.0f;
	}
	const RK_Inputs& inputs = *dependencies->inputs;
	walk = inputs.HasMoveInput() || (enableStepPrediction && offBalance && LeanDistance() >= offBalanceLeanDistance);
	if (inputs.simpleAI && !dependencies->controller->moveDir.IsZero())
		walk = true;
}

void RK_Procedural::Balance()
{
	const RK_Player& p = *dependencies->player;
	const RK_Controller& controller = *dependencies->controller;
	const bool run = dependencies->inputs->keyRun_Input;
	const float dt = StepSeconds();
	if (centerCheckPoint != nullptr)
		centerCheckPoint->SetPosition((p.rootPhysics->GetPosition() + p.headPhysics->GetPosition()) * 0.5f);

	if (!controller.moveDir.IsZero() || !m_grounded || controller.jumping)
	{
		offBalance = false;
		return;
	}
	const float ahead = LeanAhead();
	if (offBalance && !run && ahead != 0.0f)
	{
		// Quicker, higher steps catch the lean.
		SetGait(0.7f, 1.2f);
	}
	if (run || controller.reaching || controller.kneeling || controller.punching)
		return;

	const float d = LeanDistance();
	if (d >= offBalanceLeanDistance && d <= pushUpLeanDistance)
	{
		// Leaning: bend against the lean to pull the mass back over the feet.
		if (ahead == 0.0f)
			return;
		EasePose(p, ahead > 0.0f ? std::span<const PartPose>(cCatchForwardLean) : cCatchBackwardLean, dt);
	}
	else if (d >= pushUpLeanDistance)
	{
		offBalance = true;
		const StumblePose& pose = ahead > -0.25f ? cStumbleForward : cStumbleBackward;
		EasePose(p, pose.trunk, dt);
		if (!controller.reaching)
		{
			const Quat hand = Quat::Euler(pose.handDegrees, 0, 0);
			EaseArm(true, eng::Inverse(Quat::Euler(pose.armLeftDegrees)), 15.0f, hand, 10.0f);
			EaseArm(false, eng::Inverse(Quat::Euler(pose.armRightDegrees)), 15.0f, hand, 10.0f);
		}
	}
	else if (offBalance && !controller.running)
	{
		SetGait(1.0f, 1.0f);
		offBalance = false;
	}
}

void RK_Procedural::SetGait(float durationScale, float heightScale)
{
	stepDuration = durationScale * stepDurationRecord;
	stepHeight = heightScale * stepHeightRecord;
}

void RK_Procedural::Walk()
{
	const RK_Controller& controller = *dependencies->controller;
	if (!m_grounded || controller.jumping || controller.kicking)
		return;
	const RK_Player& p = *dependencies->player;
	if (walk)
	{
		// The foot that is behind steps first.
		if (LocalZ(p.footRightPhysics) < LocalZ(p.footLeftPhysics) && !StepLeft)
			StepRight = true;
		if (LocalZ(p.footRightPhysics) > LocalZ(p.footLeftPhysics) && !StepRight)
			StepLeft = true;
	}
	StepLeg(true);
	StepLeg(false);
}

void RK_Procedural::StepLeg(bool right)
{
	const RK_Player& p = *dependencies->player;
	const float dt = StepSeconds();
	bool& stepping = right ? StepRight : StepLeft;
	float& timer = right ? stepRightTimer : stepLeftTimer;
	eng::ConfigurableJoint* leg = right ? p.legRightJoint.Get() : p.legLeftJoint.Get();
	eng::ConfigurableJoint* foot = right ? p.footRightJoint.Get() : p.footLeftJoint.Get();
	eng::ConfigurableJoint* otherLeg = right ? p.legLeftJoint.Get() : p.legRightJoint.Get();

	if (stepping)
	{
		timer += dt;
		if (walk)
		{
			Lift(leg, stepHeight * 0.09f);
			Lift(foot, stepHeight * 0.12f);
			Lift(otherLeg, stepHeight * -0.06f);
		}
		if (timer > stepDuration)
		{
			timer = 0.0f;
			stepping = false;
			if (walk)
				(right ? StepLeft : StepRight) = true;
		}
		return;
	}
	if (!walk)
		return;
	// The standing leg splays back and out a little.
	const float side = right ? -10.0f : 10.0f;
	const Quat legPose = Quat::Euler(-20.0f, 0.0f, side);
	const Quat footPose = Quat::Euler(0.0f, 0.0f, side);
	if (dependencies->inputs->keyRun_Input)
	{
		Ease(leg, legPose, 8.0f, dt);
		Ease(foot, footPose, 18.0f, dt);
	}
	else
	{
		Ease(leg, OnRest(right ? legRightTarget : legLeftTarget, legPose), 8.0f, dt);
		Ease(foot, OnRest(right ? footRightTarget : footLeftTarget, footPose), 18.0f, dt);
	}
}

void RK_Procedural::Run()
{
	if (!walk)
		return;
	if (!dependencies->inputs->keyRun_Input)
	{
		if (!stoppedRunning)
		{
			stoppedRunning = true;
			for (EBodyPart arm : {EBodyPart::ArmLeft, EBodyPart::HandLeft, EBodyPart::ArmRight, EBodyPart::HandRight})
				dependencies->player->ApplyStandingDrive(arm);
		}
		return;
	}
	stoppedRunning = false;
	const RK_Player& p = *dependencies->player;
	const float dt = StepSeconds();
	EasePose(p, cRunLean, dt);
	ArmsForRun(true);
	ArmsForRun(false);
}

void RK_Procedural::ArmsForRun(bool left)
{
	const RK_Controller& controller = *dependencies->controller;
	const bool shooting = left ? ShootingLeft(*dependencies) : ShootingRight(*dependencies);
	if (controller.reaching || controller.punching || shooting)
		return;
	const RK_Player& p = *dependencies->player;
	const eng::Ref<eng::ConfigurableJoint>& arm = left ? p.armLeftJoint : p.armRightJoint;
	const eng::Ref<eng::ConfigurableJoint>& hand = left ? p.handLeftJoint : p.handRightJoint;
	if (IsConnected(arm) && IsConnected(hand))
	{
		arm->slerpDrive = p.armsPoseJointDrive;
		hand->slerpDrive = p.armsPoseJointDrive;
	}
	const float dt = StepSeconds();
	Ease(arm.Get(), ArmPoses::ForSide(ArmPoses::cRun, left), 8.0f, dt);
	Ease(hand.Get(), Quat::Identity(), 5.0f, dt);
}

void RK_Procedural::EaseArm(bool left, eng::Quat arm, float armRate, eng::Quat hand, float handRate)
{
	if (left ? ShootingLeft(*dependencies) : ShootingRight(*dependencies))
		return;
	const RK_Player& p = *dependencies->player;
	const float dt = StepSeconds();
	Ease((left ? p.armLeftJoint : p.armRightJoint).Get(), arm, armRate, dt);
	Ease((left ? p.handLeftJoint : p.handRightJoint).Get(), hand, handRate, dt);
}

void RK_Procedural::Jumping()
{
	const RK_Controller& controller = *dependencies->controller;
	if (!controller.jumping)
		return;
	const RK_Player& p = *dependencies->player;
	const float dt = StepSeconds();
	// Crouch and tuck while the jump pushes.
	EasePose(p, cJumpCrouch, dt);
	if (!controller.reaching && !controller.punching)
	{
		for (const bool left : {true, false})
			EaseArm(left, ArmPoses::ForSide(ArmPoses::cJumpTuck, left), 10.0f, Quat::Euler(60.0f, 0, 0), 8.0f);
	}
	if (controller.kicking)
		return;
	// The leg rest targets are unit quaternions as recorded, so they are used as they stand.
	const Quat tuck = Quat::Euler(-30.0f, 0, 0);
	Ease(p.legLeftJoint.Get(), legLeftTarget * tuck, 20.0f, dt);
	Ease(p.legRightJoint.Get(), legRightTarget * tuck, 20.0f, dt);
	EasePose(p, cJumpFeet, dt);
}

void RK_Procedural::InAir()
{
	const RK_Controller& controller = *dependencies->controller;
	if (m_grounded || controller.jumping)
		return;
	const RK_Player& p = *dependencies->player;
	const float dt = StepSeconds();
	if (!offBalance && !controller.reaching && !controller.punching)
	{
		// Arms out for balance.
		for (const bool left : {true, false})
			EaseArm(left, eng::Inverse(ArmPoses::ForSide(cArmsOut, left)), 8.0f, Quat::Euler(60.0f, 0, 0), 5.0f);
	}
	const float vy = p.rootPhysics->GetVelocity().y;
	if (vy > 0.0f)
	{
		// Rising: fold the legs up.
		EasePose(p, cRisingTrunk, dt);
		if (!controller.kicking)
			EasePose(p, cRisingLegs, dt);
	}
	else if (vy < 0.0f)
	{
		// Falling: reach the legs down, ready to land.
		EasePose(p, cFallingTrunk, dt);
		if (!controller.kicking)
			for (const PartPose& joint : cFallingLegsOnRest)
				Ease(p.Joint(joint.part), OnRest(RestTarget(joint.part), Quat::Euler(joint.degrees)), joint.rate, dt);
	}
}

void RK_Procedural::RestorePlayerPose()
{
	if (!dependencies->state->active || !m_grounded)
		return;
	const RK_Controller& c = *dependencies->controller;
	const RK_Player& p = *dependencies->player;
	const float dt = StepSeconds();
	const float rate = restorePoseSpeed;
	const bool armsFree = !c.running && !c.jumping && !offBalance && !c.punching;
	const bool legsFree = !walk && !c.kneeling && !c.jumping && !c.kicking;

	if (armsFree && !c.reachingLeft && !c.reachingRight)
	{
		Ease(p.bodyLowerJoint.Get(), bodyLowerTarget, rate, dt);
		Ease(p.bodyUpperJoint.Get(), bodyUpperTarget, rate, dt);
	}
	if (!c.headTracking && !offBalance && !c.running)
		Ease(p.headJoint.Get(), headTarget, rate, dt);
	if (armsFree && !c.reachingLeft)
		EaseArm(true, armLeftTarget, rate, handLeftTarget, rate);
	if (armsFree && !c.reachingRight)
		EaseArm(false, armRightTarget, rate, handRightTarget, rate);
	if (legsFree)
	{
		// Legs straightened out of a crouch at the idle-limb rate throw the
		// fighter up like a jump (1.4 m above standing height from a kneel).
		const float legRate = HipsOverFeet() < standingHipsOverFeet - cCrouchDepth ? standUpSpeed : rate;
		Ease(p.legLeftJoint.Get(), legLeftTarget, legRate, dt);
		Ease(p.footLeftJoint.Get(), footLeftTarget, legRate, dt);
		Ease(p.legRightJoint.Get(), legRightTarget, legRate, dt);
		Ease(p.footRightJoint.Get(), footRightTarget, legRate, dt);
	}
}

void RK_Procedural::Register(eng::ComponentRegistry& registry)
{
	using P = RK_Procedural;
	registry.Register<P>("RK_Procedural")
	    .Field("dependencies", &P::dependencies)
	    .Field("stepDuration", &P::stepDuration)
	    .Field("stepHeight", &P::stepHeight)
	    .Field("enableStepPrediction", &P::enableStepPrediction)
	    .Field("offBalanceLeanDistance", &P::offBalanceLeanDistance)
	    .Field("pushUpLeanDistance", &P::pushUpLeanDistance)
	    .Field("centerMassPoint", &P::centerMassPoint)
	    .Field("centerCheckPoint", &P::centerCheckPoint)
	    .Field("restorePoseSpeed", &P::restorePoseSpeed)
	    .Field("standUpSpeed", &P::standUpSpeed);
}

} // namespace Rukkus
