#include "RK_State.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "core/CointainerManager.h"
#include "core/StepSeconds.h"
#include "damage/RK_Dismemberment.h"
#include "input/RK_Inputs.h"
#include "motion/RK_Procedural.h"

#include "eng/ComponentRegistry.h"
#include "eng/ConfigurableJoint.h"
#include "eng/ParticleSystem.h"
#include "eng/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Rukkus
{

namespace
{

/// Getting-up pose of the legs: rest target times this offset (Euler degrees).
struct GetUpPose
{
	EBodyPart part;
	eng::Vec3 offset;
};
constexpr std::array<GetUpPose, 4> cGetUpPoses{{
    {EBodyPart::LegLeft, {0.0f, 10.0f, 30.0f}},
    {EBodyPart::FootLeft, {-100.0f, 10.0f, 0.0f}},
    {EBodyPart::LegRight, {0.0f, -10.0f, -30.0f}},
    {EBodyPart::FootRight, {-100.0f, -10.0f, 0.0f}},
}};

/// The damper the hips ramp with, whatever their standing damper.
constexpr float cRampDamper = 500.0f;

/// Rising hips slow down over about this long before they reach standing
/// height, seconds.
constexpr float cRiseSettleSeconds = 0.1f;
/// Hips held in check but found above standing height come back down at up
/// to this speed, m/s: a fighter lifted onto the one in front by its own
/// punch lands again instead of riding up over it.
constexpr float cFastestPullDown = 3.0f;
/// How long the rise stays held in check after the ramp ends, seconds.
constexpr float cSettleSeconds = 0.6f;

/// What a brace holds on the ground: the hips, the waist and the legs.
constexpr std::array<EBodyPart, 6> cLowerBody{EBodyPart::Root,     EBodyPart::BodyLower, EBodyPart::LegLeft,
                                              EBodyPart::LegRight, EBodyPart::FootLeft,  EBodyPart::FootRight};

/// Fastest a hit's droplets are carried along by the struck part, m/s: a
/// fighter struck by a full punch is thrown back at about 3 to 6 m/s and
/// lands within a second, and droplets carried faster fly on past it.
constexpr float cMaxCarriedSpeed = 5.0f;

/// The vector shortened to at most limit.
eng::Vec3 Capped(eng::Vec3 v, float limit)
{
	const float length = v.Length();
	return length > limit ? v * (limit / length) : v;
}

} // namespace

void RK_State::OnStart()
{
	CointainerManager* containers = CointainerManager::GetInstance();
	if (particleContainer == nullptr)
		particleContainer = containers->particleContainer;
	const bool drivenByAI = dependencies && dependencies->inputs && dependencies->inputs->simpleAI;
	if (deathScreen == nullptr && !drivenByAI)
		deathScreen = containers->deathCanvas;
	SpringSetup();
}

void RK_State::SpringSetup()
{
	const RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	rootSpringRecord = player != nullptr ? player->rootJointDrive.positionSpring : 0.0f;
	springRamp = rootSpringRecord;
	// The rig is built standing on the fighter's own origin.
	if (player != nullptr && player->rootPhysics != nullptr && player->playerContainer != nullptr)
		standingHipsHeight =
		    player->rootPhysics->GetPosition().y - player->playerContainer->GetSceneObject().GetPosition().y;
}

void RK_State::OnFixedUpdate()
{
	Balance();
	if (isAlive)
		ActiveMode();
}

void RK_State::OnLateUpdate()
{
	if (isAlive)
		return;
	DeathToStars();
	DeathScreen();
}

bool RK_State::Grounded() const
{
	eng::RaycastHit hit;
	return ProbeGround(hit);
}

bool RK_State::ProbeGround(eng::RaycastHit& outHit) const
{
	const RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	const eng::RigidBody* root = player != nullptr ? player->rootPhysics.Get() : nullptr;
	eng::PhysicsWorld* world = eng::PhysicsWorld::Find(GetScene());
	if (root == nullptr || world == nullptr)
		return false;
	return world->SphereCast(root->GetPosition(), groundCheckRadius, eng::Vec3::Down(), outHit, groundCheckHeight,
	                         groundLayer);
}

void RK_State::Balance()
{
	isGrounded = Grounded();

	if (isBeingPickedUp && active)
	{
		active = false;
		balanced = false;
		springRamp = 0.0f;
	}

	if (isGrounded)
	{
		if (active)
			return;
		if (!isKnockedOut)
		{
			if (!balanced)
				active = true;
			return;
		}
		if (ragdollTimer < ragdollModeDuration)
			ragdollTimer += StepSeconds();
		else
		{
			ragdollTimer = 0.0f;
			active = true;
		}
		return;
	}

	RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	const eng::RigidBody* root = player != nullptr ? player->rootPhysics.Get() : nullptr;
	if (root == nullptr || root->GetVelocity().y >= 0.0f)
		return;
	// Falling: the hips let go so that the body lands loosely.
	if (eng::ConfigurableJoint* rootJoint = player->rootJoint.Get())
		rootJoint->slerpDrive = player->noJointDrive;
	springRamp = 0.0f;
	active = false;
	balanced = false;
}

void RK_State::ActiveMode()
{
	if (!active)
		return;
	RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	if (player == nullptr)
		return;

	if (springRamp < rootSpringRecord)
	{
		const bool inputHeld = dependencies->inputs && dependencies->inputs->HasMoveInput();
		float rate = balanceRecoverySpeed;
		if (isKnockedOut && !inputHeld)
			rate = recoverySpeed;
		else if (!isKnockedOut && !inputHeld)
			rate = balanceRecoverySpeed / 3.0f;
		springRamp += rate * 1000.0f * eng::Clamp01(StepSeconds());
		player->rootJointDrive = DriveRecord{springRamp, cRampDamper, std::numeric_limits<float>::infinity()};
		player->ApplyStandingDrive(EBodyPart::Root);
		if (isKnockedOut)
			RampLegs();
		settlingSeconds = cSettleSeconds;
	}
	// The ramp ends with the fighter still crouched, and so does a kneel: the
	// rise is held in check a moment longer, while its legs straighten or it
	// walks off.
	const RK_Controller* controller = dependencies->controller.Get();
	if (controller != nullptr && controller->kneeling)
		settlingSeconds = cSettleSeconds;
	if (settlingSeconds > 0.0f)
	{
		LimitRise(*player);
		settlingSeconds -= StepSeconds();
	}
	if (bracedSeconds > 0.0f)
	{
		HoldLowerBody(*player);
		bracedSeconds -= StepSeconds();
	}

	if (springRamp >= rootSpringRecord && !balanced)
	{
		player->rootJointDrive =
		    DriveRecord{rootSpringRecord, player->rootDamper, std::numeric_limits<float>::infinity()};
		// A severed part's record is already the limp preset, so it stays limp.
		for (size_t i = 0; i < cBodyPartCount; ++i)
			player->ApplyStandingDrive(static_cast<EBodyPart>(i));
		balanced = true;
		isKnockedOut = false;
		if (knockedOutStars)
			GetScene().Destroy(*knockedOutStars);
	}
}

void RK_State::RampLegs()
{
	RK_Player& player = *dependencies->player;
	RK_Procedural* procedural = dependencies->procedural.Get();
	for (const GetUpPose& pose : cGetUpPoses)
	{
		eng::ConfigurableJoint* joint = player.Joint(pose.part);
		if (joint == nullptr || IsSevered(joint->GetSceneObject()))
			continue;
		joint->slerpDrive = player.rootJointDrive;
		const eng::Quat rest = procedural != nullptr ? procedural->RestTarget(pose.part) : eng::Quat::Identity();
		joint->targetRotation = rest.Normalized() * eng::Quat::Euler(pose.offset);
	}
}

std::optional<float> RK_State::AllowedRise(const RK_Player& player) const
{
	const eng::RigidBody* hips = player.rootPhysics.Get();
	const RK_Controller* controller = dependencies->controller.Get();
	eng::RaycastHit ground;
	// A jump and a fighter lifted by another's hands rise as they are meant to.
	if (hips == nullptr || (controller != nullptr && controller->jumping) || isBeingPickedUp || !ProbeGround(ground))
		return std::nullopt;
	const float below = standingHipsHeight - (hips->GetPosition().y - ground.point.y);
	return std::clamp(below / cRiseSettleSeconds, -cFastestPullDown, maxRiseSpeed);
}

void RK_State::LimitRise(RK_Player& player) const
{
	// The hips' drive turns a lying fighter upright and the legs' drive
	// unfolds its legs: a stiffening drive levers the whole body off the
	// ground, and a fighter getting up after a knock-out would fly to 2.8 m.
	// Held to AllowedRise, it comes up in about a second and stops there.
	eng::RigidBody* hips = player.rootPhysics.Get();
	const std::optional<float> allowed = AllowedRise(player);
	if (!allowed)
		return;
	const eng::Vec3 v = hips->GetVelocity();
	if (v.y > *allowed)
		hips->SetVelocity({v.x, *allowed, v.z});
}

void RK_State::HoldLowerBody(RK_Player& player) const
{
	// A full punch gives the hand about 1300 N·s, enough to fling the whole
	// fighter after it at 9 m/s, onto and over the one it hit. The upper body
	// is left free to be pulled into the blow: that is the punch's reach.
	const std::optional<float> allowed = AllowedRise(player);
	if (!allowed)
		return;
	for (const EBodyPart part : cLowerBody)
	{
		eng::RigidBody* body = player.Physics(part);
		if (body == nullptr || IsSevered(body->GetSceneObject()))
			continue;
		eng::Vec3 v = body->GetVelocity();
		const float across = std::hypot(v.x, v.z);
		if (across > maxLungeSpeed)
		{
			v.x *= maxLungeSpeed / across;
			v.z *= maxLungeSpeed / across;
		}
		v.y = std::min(v.y, *allowed);
		body->SetVelocity(v);
	}
}

void RK_State::Damaged()
{
	eng::RigidBody* part = impactedPart.Get();
	const std::optional<eng::Vec3> touched = std::exchange(impactPoint, std::nullopt);
	if (part == nullptr)
		return;
	part->AddForce(impactDir * impactForce, eng::EForceMode::Impulse);
	if (!impactParticle)
		return;
	// The droplets leave the struck part moving with it, so they land where
	// the part goes rather than where it was hit. A fist spun by its punch
	// can read hundreds of metres a second for a step: droplets are carried
	// no faster than a struck body is thrown.
	const eng::Vec3 carried = Capped(part->GetVelocity(), cMaxCarriedSpeed);
	eng::SceneObject& effect = GetScene().Instantiate(*impactParticle, touched.value_or(part->GetPosition()),
	                                                  eng::Quat::Identity(), particleContainer.Get());
	for (eng::ParticleSystem* particles : effect.GetComponentsInChildren<eng::ParticleSystem>())
		particles->carriedVelocity = carried;
}

void RK_State::KnockedOut()
{
	RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	eng::RigidBody* head = player != nullptr ? player->headPhysics.Get() : nullptr;
	if (head != nullptr)
	{
		head->AddForce(impactDir * KnockReactForce, eng::EForceMode::Impulse);
		if (eng::RigidBody* upper = player->bodyUpperPhysics.Get())
			upper->AddForce(impactDir * KnockReactForce * 0.5f, eng::EForceMode::Impulse);
		SpawnEffect(knockedOutParticle, head->GetPosition(), particleContainer.Get());
		if (!isKnockedOut)
		{
			if (knockedOutStars)
				GetScene().Destroy(*knockedOutStars);
			if (isAlive && koStarsParticle)
				knockedOutStars = &GetScene().Instantiate(*koStarsParticle, head->GetPosition(), eng::Quat::Identity(),
				                                          &head->GetSceneObject());
		}
	}
	RagdollMode();
}

void RK_State::RagdollMode()
{
	active = false;
	balanced = false;
	isKnockedOut = true;
	springRamp = 0.0f;

	RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	if (player == nullptr)
		return;
	if (eng::ConfigurableJoint* rootJoint = player->playerJoints[0].Get())
		rootJoint->slerpDrive = player->noJointDrive;
	for (size_t i = 1; i < cBodyPartCount; ++i)
	{
		eng::ConfigurableJoint* joint = player->playerJoints[i].Get();
		if (joint != nullptr && !IsSevered(joint->GetSceneObject()))
			joint->slerpDrive = player->ragdollJointDrive;
	}
}

void RK_State::Die()
{
	isAlive = false;
	RagdollMode();
}

void RK_State::DeathToStars()
{
	if (knockedOutStars)
		GetScene().Destroy(*knockedOutStars);
}

void RK_State::DeathScreen()
{
	if (deathScreen && !deathScreen->IsActiveSelf())
		deathScreen->SetActive(true);
}

bool RK_State::IsSevered(const eng::SceneObject& part) const
{
	const RK_Dismemberment* dismember = dependencies ? dependencies->dismember.Get() : nullptr;
	return dismember != nullptr && dismember->IsSevered(part);
}

void RK_State::SpawnEffect(const eng::TemplateRef& effect, eng::Vec3 position, eng::SceneObject* parent) const
{
	if (effect)
		GetScene().Instantiate(*effect, position, eng::Quat::Identity(), parent);
}

void RK_State::Register(eng::ComponentRegistry& registry)
{
	using S = RK_State;
	registry.Register<S>("RK_State")
	    .Field("dependencies", &S::dependencies)
	    .Field("groundCheckHeight", &S::groundCheckHeight)
	    .Field("groundCheckRadius", &S::groundCheckRadius)
	    .Field("groundLayer", &S::groundLayer)
	    .Field("balanceRecoverySpeed", &S::balanceRecoverySpeed)
	    .Field("active", &S::active)
	    .Field("balanced", &S::balanced)
	    .Field("isGrounded", &S::isGrounded)
	    .Field("reactForce", &S::reactForce)
	    .Field("reactRequiredForce", &S::reactRequiredForce)
	    .Field("impactRequiredKo", &S::impactRequiredKo)
	    .Field("KnockReactForce", &S::KnockReactForce)
	    .Field("ragdollModeDuration", &S::ragdollModeDuration)
	    .Field("recoverySpeed", &S::recoverySpeed)
	    .Field("maxRiseSpeed", &S::maxRiseSpeed)
	    .Field("maxLungeSpeed", &S::maxLungeSpeed)
	    .Field("isAlive", &S::isAlive)
	    .Field("particleContainer", &S::particleContainer)
	    .Field("impactParticle", &S::impactParticle)
	    .Field("knockedOutParticle", &S::knockedOutParticle)
	    .Field("koStarsParticle", &S::koStarsParticle)
	    .Field("deathScreen", &S::deathScreen);
}

} // namespace Rukkus
