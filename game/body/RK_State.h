#pragma once

#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Layers.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <algorithm>
#include <optional>

namespace eng
{
class ComponentRegistry;
struct RaycastHit;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;
class RK_Player;

/// Decides whether a fighter is holding itself up: probes the ground under the
/// hips, lets the hips go limp in a fall, ramps the hip drive back up after
/// landing, throws the fighter into a limp ragdoll when knocked out or killed
/// and brings it back to its standing drives after a knock-out. Everything
/// that moves a fighter asks this component first.
class RK_State : public eng::Component
{
public:
	/// Makes the fighter's state known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;

	/// Length of the downward ground probe from the hips in metres, default 1.8.
	float groundCheckHeight = 1.8f;
	/// Radius of the probe sphere in metres, default 0.2.
	float groundCheckRadius = 0.2f;
	/// Layers that count as ground.
	eng::LayerMask groundLayer;
	/// Ramp rate after a fall, and after a knock-out while movement is held, default 100.
	float balanceRecoverySpeed = 100.0f;

	/// Trying to hold itself up (ramping or standing).
	bool active = true;
	/// Every standing drive is in force.
	bool balanced = true;
	/// Result of the latest probe made by the physics step.
	bool isGrounded = true;

	/// Impulse for an ordinary hit, default 150.
	float reactForce = 150.0f;
	/// Contact speed at or above which a hit makes the body react, default 35.
	float reactRequiredForce = 35.0f;
	/// Contact speed at or above which a hit on the head knocks out, default 150.
	float impactRequiredKo = 150.0f;
	/// Impulse on the head at a knock-out (the upper body gets half), default 120.
	float KnockReactForce = 120.0f;
	/// Seconds a knocked-out fighter lies on the ground before getting up, default 2.
	float ragdollModeDuration = 2.0f;
	/// Ramp rate after a knock-out with no movement held, default 30.
	float recoverySpeed = 30.0f;
	/// Fastest the hips rise, m/s, while the fighter pulls itself up (its hips'
	/// drive ramping back after a fall or a knock-out, a kneel, and 0.6 s after
	/// either), default 1: getting up takes about a second from lying and ends
	/// at standing height instead of a hop above it.
	float maxRiseSpeed = 1.0f;
	/// Fastest the lower body (hips, waist, legs and feet) travels across the
	/// ground while the fighter is braced, m/s, default 3: a full punch that
	/// meets nothing carries its thrower about a metre after the fist instead
	/// of five.
	float maxLungeSpeed = 3.0f;
	/// Knocked out: lying limp or getting up.
	bool isKnockedOut = false;
	/// The stars effect on the head while knocked out.
	eng::Ref<eng::SceneObject> knockedOutStars;
	/// Unit direction of the latest hit, from the other object toward the hit part.
	eng::Vec3 impactDir;
	/// Current ramped spring of the hip drive.
	float springRamp = 0.0f;
	/// Impulse for the next Damaged call.
	float impactForce = 0.0f;
	/// Body part that the next Damaged call pushes.
	eng::Ref<eng::RigidBody> impactedPart;
	/// Where the hit of the next Damaged call touched; its effect starts
	/// there. Used once; none starts it at the part's centre.
	std::optional<eng::Vec3> impactPoint;
	/// False once the fighter is dead; never set back.
	bool isAlive = true;
	/// Another fighter holds this one.
	bool isBeingPickedUp = false;

	/// Parent of spawned effects; from CointainerManager unless set.
	eng::Ref<eng::SceneObject> particleContainer;
	eng::TemplateRef impactParticle;
	eng::TemplateRef knockedOutParticle;
	eng::TemplateRef koStarsParticle;
	/// Shown when the fighter dies; from CointainerManager for the player's fighter only.
	eng::Ref<eng::SceneObject> deathScreen;

	/// A fresh probe: whether a sphere swept down from the hips finds ground.
	bool Grounded() const;
	/// Pushes impactedPart along impactDir by impactForce and shows a hit
	/// effect at impactPoint whose droplets fly on with the part.
	void Damaged();
	/// Knocks the fighter out along impactDir.
	void KnockedOut();
	/// Makes the fighter limp (also used on death, after isAlive is cleared).
	void RagdollMode();
	/// The fighter dies: isAlive is cleared for good and the body goes limp.
	/// The one place that ends a life, whether health ran out or a vital part
	/// was cut off.
	void Die();
	/// Records the hips' standing spring as the target of every ramp.
	void SpringSetup();
	/// Keeps the fighter on its feet for that long at least: while it stands,
	/// its lower body travels no faster than maxLungeSpeed and rises no higher
	/// than standing height. A thrown punch braces its thrower.
	void Brace(float seconds) { bracedSeconds = std::max(bracedSeconds, seconds); }

	float GetRootSpringRecord() const { return rootSpringRecord; }
	float GetRagdollTimer() const { return ragdollTimer; }

	void OnStart() override;
	void OnFixedUpdate() override;
	void OnLateUpdate() override;

private:
	void Balance();
	void ActiveMode();
	void DeathToStars();
	void DeathScreen();
	/// Puts the getting-up pose and the ramping drive on the unsevered legs.
	void RampLegs();
	/// How fast the hips may rise now: at most maxRiseSpeed, slowing to 0 at
	/// standing height, and below 0 (a pull back down) above it. None when
	/// nothing holds them (airborne, jumping, held).
	std::optional<float> AllowedRise(const RK_Player& player) const;
	/// Holds the rising hips to AllowedRise.
	void LimitRise(RK_Player& player) const;
	/// Holds the braced lower body to maxLungeSpeed and AllowedRise.
	void HoldLowerBody(RK_Player& player) const;
	/// The ground probe; the hit where it found ground.
	bool ProbeGround(eng::RaycastHit& outHit) const;
	bool IsSevered(const eng::SceneObject& part) const;
	void SpawnEffect(const eng::TemplateRef& effect, eng::Vec3 position, eng::SceneObject* parent) const;

	float rootSpringRecord = 0.0f;
	float ragdollTimer = 0.0f;
	/// Hips over the ground when standing, from the rig as built, metres.
	float standingHipsHeight = 1.05f;
	/// While above 0, the hips' rise is held in check (see LimitRise).
	float settlingSeconds = 0.0f;
	/// While above 0, the lower body is held on the ground (see Brace).
	float bracedSeconds = 0.0f;
};

} // namespace Rukkus
