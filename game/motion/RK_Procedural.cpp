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

#include "eng/ConfigurableJoint.h"
#include "eng/Engine.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <algorithm>
#include <array>

namespace Rukkus
{

using eng::Quat;
using JointPose::Ease;
using JointPose::IsConnected;
using JointPose::Lift;
using JointPose::OnRest;

namespace
{

float LocalZ(const eng::Ref<eng::RigidBody>& body) { return body->GetSceneObject().GetLocalPosition().z; }

/// Hips this much lower over the feet than at the first frame stand crouched, metres.
constexpr float cCrouchDepth = 0.1f;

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

eng::Quat& RK_Procedural::RestTarget(EBodyPart part)
{
	switch (part)
	{
	case EBodyPart::Root:
		return rootTarget;
	case EBodyPart::BodyLower:
		return bodyLowerTarget;
	case EBodyPart::BodyUpper:
		return bodyUpperTarget;
	case EBodyPart::Head:
		return headTarget;
	case EBodyPart::ArmLeft:
		return armLeftTarget;
	case EBodyPart::ArmRight:
		return armRightTarget;
	case EBodyPart::HandLeft:
		return handLeftTarget;
	case EBodyPart::HandRight:
		return handRightTarget;
	case EBodyPart::LegLeft:
		return legLeftTarget;
	case EBodyPart::LegRight:
		return legRightTarget;
	case EBodyPart::FootLeft:
		return footLeftTarget;
	case EBodyPart::FootRight:
		break;
	}
	return footRightTarget;
}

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
		stepDuration = 0.7f * stepDurationRecord;
		stepHeight = 1.2f * stepHeightRecord;
	}
	if (run || controller.reaching || controller.kneeling || controller.punching)
		return;

	const float d = LeanDistance();
	if (d >= offBalanceLeanDistance && d <= pushUpLeanDistance)
	{
		// Leaning: bend against the lean to pull the mass back over the feet.
		if (ahead == 0.0f)
			return;
		const float sign = ahead > 0.0f ? -1.0f : 1.0f;
		Ease(p.bodyLowerJoint.Get(), Quat::Euler(sign * 60.0f, 0, 0), 3.0f, dt);
		Ease(p.bodyUpperJoint.Get(), Quat::Euler(sign * 30.0f, 0, 0), 3.0f, dt);
		Ease(p.headJoint.Get(), Quat::Euler(sign * 50.0f, 0, 0), 5.0f, dt);
	}
	else if (d >= pushUpLeanDistance)
	{
		offBalance = true;
		const bool poseA = ahead > -0.25f;
		const bool reaching = controller.reaching;
		Ease(p.bodyLowerJoint.Get(), Quat::Euler(poseA ? -30.0f : -60.0f, 0, 0), 12.0f, dt);
		Ease(p.bodyUpperJoint.Get(), Quat::Euler(-30.0f, 0, 0), 8.0f, dt);
		Ease(p.headJoint.Get(), Quat::Euler(poseA ? -50.0f : 50.0f, 0, 0), 8.0f, dt);
		if (!reaching && !ShootingLeft(*dependencies))
		{
			const Quat arm = poseA ? Quat::Euler(90, 15, 5) : Quat::Euler(-90, 288, 0);
			Ease(p.armLeftJoint.Get(), eng::Inverse(arm), 15.0f, dt);
			Ease(p.handLeftJoint.Get(), Quat::Euler(poseA ? 15.0f : 10.0f, 0, 0), 10.0f, dt);
		}
		if (!reaching && !ShootingRight(*dependencies))
		{
			const Quat arm = poseA ? Quat::Euler(90, -15, -5) : Quat::Euler(-90, 88, 0);
			Ease(p.armRightJoint.Get(), eng::Inverse(arm), 15.0f, dt);
			Ease(p.handRightJoint.Get(), Quat::Euler(poseA ? 15.0f : 10.0f, 0, 0), 10.0f, dt);
		}
	}
	else if (offBalance && !controller.running)
	{
		stepDuration = stepDurationRecord;
		stepHeight = stepHeightRecord;
		offBalance = false;
	}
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
	Ease(p.bodyLowerJoint.Get(), Quat::Euler(-30.0f, 0, 0), 15.0f, dt);
	Ease(p.bodyUpperJoint.Get(), Quat::Euler(-60.0f, 0, 0), 8.0f, dt);
	Ease(p.headJoint.Get(), Quat::Euler(-15.0f, 0, 0), 8.0f, dt);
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

void RK_Procedural::Jumping()
{
	const RK_Controller& controller = *dependencies->controller;
	if (!controller.jumping)
		return;
	const RK_Player& p = *dependencies->player;
	const float dt = StepSeconds();
	// Crouch and tuck while the jump pushes.
	Ease(p.bodyLowerJoint.Get(), Quat::Euler(60.0f, 0, 0), 18.0f, dt);
	Ease(p.bodyUpperJoint.Get(), Quat::Euler(30.0f, 0, 0), 10.0f, dt);
	if (!controller.reaching && !controller.punching)
	{
		if (!ShootingLeft(*dependencies))
		{
			Ease(p.armLeftJoint.Get(), ArmPoses::ForSide(ArmPoses::cJumpTuck, true), 10.0f, dt);
			Ease(p.handLeftJoint.Get(), Quat::Euler(60.0f, 0, 0), 8.0f, dt);
		}
		if (!ShootingRight(*dependencies))
		{
			Ease(p.armRightJoint.Get(), ArmPoses::ForSide(ArmPoses::cJumpTuck, false), 10.0f, dt);
			Ease(p.handRightJoint.Get(), Quat::Euler(60.0f, 0, 0), 8.0f, dt);
		}
	}
	if (controller.kicking)
		return;
	// The leg rest targets are unit quaternions as recorded, so they are used as they stand.
	const Quat tuck = Quat::Euler(-30.0f, 0, 0);
	Ease(p.legLeftJoint.Get(), legLeftTarget * tuck, 20.0f, dt);
	Ease(p.footLeftJoint.Get(), Quat::Euler(-120.0f, 0, 0), 18.0f, dt);
	Ease(p.legRightJoint.Get(), legRightTarget * tuck, 20.0f, dt);
	Ease(p.footRightJoint.Get(), Quat::Euler(-120.0f, 0, 0), 18.0f, dt);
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
		if (!ShootingLeft(*dependencies))
		{
			Ease(p.armLeftJoint.Get(), eng::Inverse(Quat::Euler(0, -60.0f, 0)), 8.0f, dt);
			Ease(p.handLeftJoint.Get(), Quat::Euler(60.0f, 0, 0), 5.0f, dt);
		}
		if (!ShootingRight(*dependencies))
		{
			Ease(p.armRightJoint.Get(), eng::Inverse(Quat::Euler(0, 60.0f, 0)), 8.0f, dt);
			Ease(p.handRightJoint.Get(), Quat::Euler(60.0f, 0, 0), 5.0f, dt);
		}
	}
	const float vy = p.rootPhysics->GetVelocity().y;
	if (vy > 0.0f)
	{
		// Rising: fold the legs up.
		Ease(p.bodyLowerJoint.Get(), Quat::Euler(-15.0f, 0, 0), 8.0f, dt);
		Ease(p.bodyUpperJoint.Get(), Quat::Euler(-15.0f, 0, 0), 8.0f, dt);
		if (controller.kicking)
			return;
		Ease(p.legLeftJoint.Get(), Quat::Euler(90.0f, 30.0f, 30.0f), 15.0f, dt);
		Ease(p.footLeftJoint.Get(), Quat::Euler(-80.0f, -90.0f, 90.0f), 8.0f, dt);
		Ease(p.legRightJoint.Get(), Quat::Euler(90.0f, -30.0f, -30.0f), 15.0f, dt);
		Ease(p.footRightJoint.Get(), Quat::Euler(-80.0f, 90.0f, -90.0f), 8.0f, dt);
	}
	else if (vy < 0.0f)
	{
		// Falling: reach the legs down, ready to land.
		Ease(p.bodyLowerJoint.Get(), Quat::Euler(-30.0f, 0, 0), 8.0f, dt);
		Ease(p.bodyUpperJoint.Get(), Quat::Euler(-30.0f, 0, 0), 8.0f, dt);
		if (controller.kicking)
			return;
		Ease(p.legLeftJoint.Get(), OnRest(legLeftTarget, Quat::Euler(90.0f, 5.0f, 0)), 15.0f, dt);
		Ease(p.footLeftJoint.Get(), OnRest(footLeftTarget, Quat::Euler(-90.0f, 0, 0)), 8.0f, dt);
		Ease(p.legRightJoint.Get(), OnRest(legRightTarget, Quat::Euler(90.0f, -5.0f, 0)), 15.0f, dt);
		Ease(p.footRightJoint.Get(), OnRest(footRightTarget, Quat::Euler(-90.0f, 0, 0)), 8.0f, dt);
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
	if (armsFree && !c.reachingLeft && !ShootingLeft(*dependencies))
	{
		Ease(p.armLeftJoint.Get(), armLeftTarget, rate, dt);
		Ease(p.handLeftJoint.Get(), handLeftTarget, rate, dt);
	}
	if (armsFree && !c.reachingRight && !ShootingRight(*dependencies))
	{
		Ease(p.armRightJoint.Get(), armRightTarget, rate, dt);
		Ease(p.handRightJoint.Get(), handRightTarget, rate, dt);
	}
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

} // namespace Rukkus
