/*
 * Poses joints by moving their target rotations a little each step and leaving the physics drive
 * to follow. EasePose and EaseStep both end in Ease, which holds the null check for them.
 */
#include "motion/JointPose.h"

#include "core/StepSeconds.h"

#include "eng/ConfigurableJoint.h"

namespace Rukkus::JointPose
{

void Ease(eng::ConfigurableJoint* joint, eng::Quat to, float rate, float stepSeconds)
{
	if (joint == nullptr)
		return;
	// The fraction is of the way still left, so the motion slows as it nears the target: rate 8
	// over a 0.02 s step covers 0.16 of it.
	joint->targetRotation = eng::Slerp(joint->targetRotation, to, eng::Clamp01(rate * stepSeconds));
}

void EasePose(const RK_Player& player, std::span<const PartPose> pose, float stepSeconds)
{
	for (const PartPose& joint : pose)
		Ease(player.Joint(joint.part), eng::Quat::Euler(joint.degrees), joint.rate, stepSeconds);
}

void EaseStep(const eng::Ref<eng::ConfigurableJoint>& joint, eng::Quat to, float rate)
{
	Ease(joint.Get(), to, rate, StepSeconds());
}

void Lift(eng::ConfigurableJoint* joint, float amount)
{
	if (joint == nullptr)
		return;
	joint->targetRotation.x += amount;
}

bool IsConnected(const eng::Ref<eng::ConfigurableJoint>& joint)
{
	return joint != nullptr && joint->connectedBody != nullptr;
}

void ApplyDrive(const eng::Ref<eng::ConfigurableJoint>& joint, const eng::JointDrive& drive)
{
	if (eng::ConfigurableJoint* target = joint.Get())
		target->slerpDrive = drive;
}

// With the offset on the right, its turn is made in the rest pose's own axes.
eng::Quat OnRest(eng::Quat rest, eng::Quat offset) { return rest.Normalized() * offset; }

} // namespace Rukkus::JointPose
