#pragma once

#include "body/RK_Player.h"

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class SceneObject;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// Poses a living, conscious fighter by code: tracks its centre of mass,
/// decides when the legs must step, bends the body to catch a lean, moves the
/// legs, leans into a run, tucks on a jump and returns idle limbs to the rest
/// pose recorded at the first frame. It only ever writes joint targets; the
/// joint drives pull the body after them.
class RK_Procedural : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;

	/// Duration of one step in seconds, default 0.27; the lean reaction
	/// rewrites it at run time, through SetGait only.
	float stepDuration = 0.27f;
	/// Lift of one step in quaternion units (added to the x component of the
	/// leg targets), default 0.18; rewritten through SetGait only.
	float stepHeight = 0.18f;
	/// stepDuration and stepHeight as found at the first frame.
	float stepDurationRecord = 0.0f;
	float stepHeightRecord = 0.0f;

	/// Tracks the centre of mass and lets a lean start steps; switched off for
	/// good once a leg or foot is lost.
	bool enableStepPrediction = false;
	/// Lean distance in metres from which the fighter counts as leaning, default 0.25.
	float offBalanceLeanDistance = 0.25f;
	/// Lean distance in metres beyond which the fighter is off balance, default 0.3.
	float pushUpLeanDistance = 0.3f;
	/// Marker moved to the centre of mass; shares its parent with centerCheckPoint,
	/// whose local z axis must point to the fighter's front.
	eng::Ref<eng::SceneObject> centerMassPoint;
	/// Marker moved to the midpoint between hips and head.
	eng::Ref<eng::SceneObject> centerCheckPoint;
	/// Rate (1/s) at which idle limbs return to the rest pose, default 20.
	float restorePoseSpeed = 20.0f;
	/// Rate (1/s) at which idle legs return to the rest pose while the fighter
	/// stands crouched (after a kneel or getting up), default 2: the hips
	/// rise about 0.5 m in half a second and stop at standing height.
	float standUpSpeed = 2.0f;

	// Rest targets: each joint's target rotation as found at the first frame.
	eng::Quat rootTarget;
	eng::Quat headTarget;
	eng::Quat bodyLowerTarget;
	eng::Quat bodyUpperTarget;
	eng::Quat armRightTarget;
	eng::Quat handRightTarget;
	eng::Quat armLeftTarget;
	eng::Quat handLeftTarget;
	eng::Quat legRightTarget;
	eng::Quat footRightTarget;
	eng::Quat legLeftTarget;
	eng::Quat footLeftTarget;
	/// Working rotations of the bent torso and the reaching arms.
	eng::Quat bendTargetRotation;
	eng::Quat targetRotationLeft;
	eng::Quat targetRotationRight;

	/// Sets the gait timing as multiples of the one found at the first frame
	/// (1 and 1 is that gait): stepDuration and stepHeight have no other writer.
	void SetGait(float durationScale, float heightScale);

	/// The rest target of a body part.
	eng::Quat& RestTarget(EBodyPart part);
	eng::Quat RestTarget(EBodyPart part) const;

	/// The legs step in this physics step.
	bool IsWalking() const { return walk; }
	/// The lean reaction is in force.
	bool IsOffBalance() const { return offBalance; }

	void OnStart() override;
	void OnUpdate() override;
	void OnFixedUpdate() override;

private:
	/// The hub and the rig parts every step needs are all there.
	bool IsWired() const;
	void Records();
	/// Height of the hips over the lower foot, metres.
	float HipsOverFeet() const;
	void CenterOfMass();
	void StepPrediction();
	void Balance();
	void Walk();
	void Run();
	void Jumping();
	void InAir();
	void RestorePlayerPose();

	/// Distance between the centre-of-mass marker and the check marker.
	float LeanDistance() const;
	/// Local z of the centre-of-mass marker minus that of the check marker.
	float LeanAhead() const;
	/// One leg of the gait: its step while stepping, its stance otherwise.
	void StepLeg(bool right);
	void ArmsForRun(bool left);
	/// One arm and its hand eased toward their targets, unless that hand shoots.
	void EaseArm(bool left, eng::Quat arm, float armRate, eng::Quat hand, float handRate);

	float stepLeftTimer = 0.0f;
	float stepRightTimer = 0.0f;
	bool walk = false;
	bool StepRight = false;
	bool StepLeft = false;
	bool stoppedRunning = false;
	eng::Vec3 centerOfMassPoint;
	bool offBalance = false;
	/// The ground probe of this physics step: every operation of one step sees
	/// the same physics state, so one probe serves them all.
	bool m_grounded = false;
	/// Height of the hips over the lower foot at the first frame, metres.
	float standingHipsOverFeet = 0.0f;
};

} // namespace Rukkus
