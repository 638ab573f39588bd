#pragma once

#include "core/TargetList.h"

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng
{
class ComponentRegistry;
class ConfigurableJoint;
class RigidBody;
class SceneObject;
} // namespace eng

namespace Rukkus
{

enum class EBodyPart : uint8_t;
class EnemyManager;
class RK_Dependencies;
class RK_GrabDetector;
class ShieldObject;

/// Turns a fighter's input snapshot into physical action: pushes the hips
/// across the ground, turns the fighter by its root joint's target, jumps and
/// kneels; the head, arm and leg actions hang off the same physics step.
/// The same component drives the player's fighter and every enemy.
class RK_Controller : public eng::Component
{
public:
	/// Makes the controller known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;

	// --- Movement ------------------------------------------------------------------
	/// Movement pushes on; cleared for good when both legs are gone.
	bool enableMove = true;
	/// true: movement sets the hips' horizontal velocity; false: it accelerates them.
	bool velocityMode = true;
	/// Walking speed, m/s, default 5.5.
	float moveVelocity = 5.5f;
	/// Running speed, m/s, default 10.
	float runVelocity = 10.0f;
	/// Limit of the walking and running vectors, m/s, default 10.
	float maximumVelocity = 10.0f;
	/// Rate (1/s) at which the smoothed direction follows the move direction, default 3.
	float accelerationSmoothness = 3.0f;
	/// Rate (1/s) at which the smoothed direction shrinks when there is no move direction, default 0.5.
	float deccelerationSmoothness = 0.5f;
	/// Horizontal unit vector or zero; the AI writes it for enemies.
	eng::Vec3 moveDir;
	/// Smoothed move direction, length up to 1.
	eng::Vec3 moveDirAcceleration;
	/// Camera forward with its vertical component removed (not normalised).
	eng::Vec3 camDir;
	/// The fighter is running (only in physics steps that push at running speed).
	bool running = false;

	// --- Turning -------------------------------------------------------------------
	bool enableRotate = true;
	/// Turning rate, 1/s, default 15.
	float turnSmoothness = 15.0f;

	// --- Jumping and kneeling ---------------------------------------------------------
	/// Jumping on; cleared for good when both legs are gone.
	bool enableJump = true;
	/// Upward velocity change per physics step while the push lasts, m/s, default 5.
	float jumpVelocity = 5.0f;
	/// Cap on the hips' upward velocity while jumping, m/s, default 8.
	float maximumJumpVelocity = 8.0f;
	/// Length of a jump's push, seconds, default 0.2.
	float jumpDuration = 0.2f;
	/// A jump's push is under way.
	bool jumping = false;
	bool jumped = false;
	bool enableKneel = true;
	/// Kneel is held.
	bool kneeling = false;

	// --- Head tracking and reaching -------------------------------------------------
	bool enableHeadTracking = true;
	/// Node kept at the head and turned toward the tracked target. A child of
	/// the upper body, whose frame the head joint turns in: at rest it faces
	/// the fighter's forward.
	eng::Ref<eng::SceneObject> headTracker;
	/// Range of head tracking in metres, default 5; also the AI's engagement range.
	float headTrackDistance = 5.0f;
	/// Head turning rate (× 10), default 15.
	float lookAtSpeed = 15.0f;
	/// Candidate targets of head tracking. The player's fighter shares the
	/// enemy registry's list; an AI fighter has its own, with the player's
	/// target point in it.
	SharedTargetList headTrackContainer = std::make_shared<TargetList>();
	/// The nearest candidate is in range and active.
	bool headTracking = false;
	/// Nearest candidate target; kept while the list is empty.
	eng::Ref<eng::SceneObject> trackObject;
	bool enableReach = true;
	/// Gain of the reach angle per unit of vertical pointer movement, default 15.
	float reachSensitivity = 15.0f;
	bool reachingLeft = false;
	bool reachingRight = false;
	/// At least one arm is reaching and the torso is bent.
	bool reaching = false;

	// --- Grabbing --------------------------------------------------------------------
	bool enableGrab = true;
	/// Lift strength while holding a fighter, default 0.25.
	float grabForce = 0.25f;
	/// The hands' contact detectors, which also keep the hold joints.
	eng::Ref<RK_GrabDetector> grabDetectLeft;
	eng::Ref<RK_GrabDetector> grabDetectRight;
	/// Unused; kept for scene data that names them.
	eng::Ref<eng::ConfigurableJoint> grabLeft;
	eng::Ref<eng::ConfigurableJoint> grabRight;

	// --- Punching and kicking ----------------------------------------------------------
	bool enablePunch = true;
	/// Bare-hand attack force, default 14.
	float punchForce = 14.0f;
	bool punchingRight = false;
	bool punchingLeft = false;
	/// A punch is held.
	bool punching = false;
	bool enableKick = true;
	/// Kick strength (× 100 when charged), default 20.
	float kickForce = 20.0f;
	/// Upward support on the hips while a kick is held (× 100), default 30.
	float supportForce = 30.0f;
	eng::Ref<eng::RigidBody> leftShoe;
	eng::Ref<eng::RigidBody> rightShoe;
	bool kickingRight = false;
	bool kickingLeft = false;
	/// A kick is held; it blocks movement.
	bool kicking = false;
	eng::Ref<ShieldObject> shieldObject;

	/// Charges of the right punch and of the kicks: the impulse or throw speed a release gives.
	float GetPunchRightRamp() const { return punchRightRamp; }
	float GetKickLeftRamp() const { return kickLeftRamp; }
	float GetKickRightRamp() const { return kickRightRamp; }
	/// Wind-up pose of the next right punch, 0 to 2; drawn again at every release.
	int32_t GetRandomizeAtk() const { return randomizeAtk; }
	/// That hand holds something.
	bool IsGrabbingLeft() const { return grabbingLeft; }
	bool IsGrabbingRight() const { return grabbingRight; }

	/// Takes the enemy registry's list as the candidates: the player list for an
	/// AI fighter, the enemy list for the player's (also when the AI plays it).
	void UpdateHeadTrackTarget();

	void OnStart() override;
	void OnUpdate() override;
	void OnFixedUpdate() override;
	void OnDestroy() override;

private:
	/// The hub and the rig parts every step needs are all there.
	bool IsWired() const;
	void Direction();
	void Move();
	void Rotate();
	void Jump();
	void Kneel();
	/// A random jump sound at the head, when the fighter has a sound source.
	void PlayJumpSound();
	void SetupHeadTrack();
	/// The player's target point joins an AI fighter's candidates.
	void TrackThePlayer();
	/// An AI fighter hunts the player's fighter; the player's own fighter
	/// hunts the enemies, even when the AI plays it (a self-playing match).
	bool HuntsThePlayer() const;
	void HeadTracking();
	/// The nearest live candidate to the head; none when there is none.
	eng::SceneObject* NearestCandidate(eng::Vec3 head) const;
	/// Removes the first inactive or destroyed candidate, if any.
	void DropOneInactiveCandidate();
	void Reach();
	/// One arm's reach for this step: `held` is its hand button, `turn` the
	/// swing of this step and `start` the arm's target when a reach begins.
	void ReachArm(bool held, bool& reachingArm, eng::Quat& armTarget, eng::Quat start, eng::Quat turn, EBodyPart arm,
	              EBodyPart hand);
	/// Timed after a reach is let go: the slack trunk and arm take their
	/// standing drives back, unless they are busy again or the fighter fell.
	void SettleArm(bool left);
	void Punch();
	/// The fighter's ground check for the limbs of one step: the probe is a
	/// sweep, so it is made once, and only when a limb first asks.
	std::function<bool()> GroundedOnce() const;
	void Kick();
	/// One leg's kick for this step: wind-up and charge while held, the throw
	/// on release. `grounded` probes the ground the first time it is asked.
	void KickWith(bool left, const std::function<bool()>& grounded);
	/// Timed after a guard, a right punch or a kick ends: the limb's standing drive back.
	void ResetPunchLeft();
	void ResetPunchRight();
	void ResetKickLeft();
	void ResetKickRight();
	/// The arm's and hand's standing drives back, unless its control is held
	/// again; whether they came back.
	bool ResetArm(bool left);
	/// The leg's and foot's standing drives and rest targets back.
	void ResetLeg(EBodyPart leg, EBodyPart foot);
	/// Raises the shield a moment after a guard starts.
	eng::Sequence StartActivateShield();
	/// Both hands' holds, then the mark of a fighter held in both.
	void Grab();
	/// One hand's hold for this step: form, lift, release and drop.
	/// `grounded` probes the ground the first time it is asked.
	void GrabWith(bool left, const std::function<bool()>& grounded);
	/// A new hold joint on the detector's hand, on the body it touched.
	eng::ConfigurableJoint& TakeHold(RK_GrabDetector& detector) const;
	/// Marks the fighter as picked up and lets its hips go limp.
	void Pick(RK_Dependencies& fighter) const;
	/// One step's lift of a held fighter, against this fighter's feet.
	void Lift(eng::RigidBody& heldPart, const std::vector<eng::Ref<eng::RigidBody>>& heldBodies) const;

	/// Sets the facing and eases the root joint toward it.
	void TurnToward(eng::Quat facing);
	/// Notes the frame the root joint's target is measured in: the hips' and
	/// their anchor's rotations as the fighter was placed.
	void RecordRootFrame();
	/// The root joint target that faces the hips along a world rotation.
	eng::Quat RootTargetFacing(eng::Quat facing) const;
	/// Look rotation along the head tracker's flattened forward.
	eng::Quat TrackerFacing() const;
	/// Distance from the hips to the tracked target; 0 when there is none.
	float DistanceToTarget() const;

	eng::Quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
	float jumpTimer = 0.0f;
	eng::Quat headTrackInversedRot{0.0f, 0.0f, 0.0f, 0.0f};
	eng::Quat rootRestRotation = eng::Quat::Identity();
	eng::Quat anchorRestRotation = eng::Quat::Identity();
	bool grabbingLeft = false;
	bool grabbingRight = false;
	eng::Ref<eng::RigidBody> otherPlayerPartGrabLeft;
	eng::Ref<eng::RigidBody> otherPlayerPartGrabRight;
	std::vector<eng::Ref<eng::RigidBody>> grabLeftOtherPlayerPhysics;
	std::vector<eng::Ref<eng::RigidBody>> grabRightOtherPlayerPhysics;
	/// The fighter each hand took hold of, whose mark its drop clears.
	eng::Ref<RK_Dependencies> heldFighterLeft;
	eng::Ref<RK_Dependencies> heldFighterRight;
	float punchRightRamp = 0.0f;
	float kickRightRamp = 0.0f;
	float kickLeftRamp = 0.0f;
	eng::Ref<EnemyManager> enemyManager;
	int32_t randomizeAtk = 0;
};

} // namespace Rukkus
