/*
 * Exercises the joint-pose helpers on bare joints, without a scene: easing a target toward a pose,
 * adding lifts to it, and setting an offset on a rest pose. Eased and composed rotations are
 * compared by angle, lifts by raw components.
 */
#include "motion/JointPose.h"

#include "eng/ConfigurableJoint.h"
#include "eng/Math.h"

#include <gtest/gtest.h>

namespace
{

using eng::Quat;

float AngleBetween(Quat a, Quat b) { return eng::AngleDegrees(a.Normalized(), b.Normalized()); }

TEST(JointPose, EaseMovesTheTargetByTheClampedFraction)
{
	struct Case
	{
		float rate;
		float expectedDegreesLeft; ///< of a 90° turn, after one 0.02 s step
	};
	// rate 20 moves 40 % of the way; 50 and more reach the pose in one step; a
	// negative rate clamps to no move at all.
	for (const Case& c : {Case{20.0f, 54.0f}, Case{50.0f, 0.0f}, Case{500.0f, 0.0f}, Case{-5.0f, 90.0f}})
	{
		// A new joint per case starts 90° from the pose again. Rate 20 gives 20 * 0.02 = 0.4,
		// leaving 90 * 0.6 = 54°; rate 500 gives 10, clamped to 1.
		eng::ConfigurableJoint joint;
		const Quat to = Quat::Euler(90.0f, 0.0f, 0.0f);
		Rukkus::JointPose::Ease(&joint, to, c.rate, 0.02f);
		EXPECT_NEAR(AngleBetween(joint.targetRotation, to), c.expectedDegreesLeft, 0.05f) << "rate " << c.rate;
	}
}

TEST(JointPose, LiftsAccumulateUnnormalisedAndMissingJointsAreIgnored)
{
	eng::ConfigurableJoint joint;
	for (int i = 0; i < 14; ++i)
		Rukkus::JointPose::Lift(&joint, 0.18f * 0.09f);
	// Fourteen lifts of 0.0162 add up to 0.2268 in x while w stays 1, so the length grows to about
	// 1.025.
	EXPECT_NEAR(joint.targetRotation.x, 14 * 0.18f * 0.09f, 1e-6f);
	EXPECT_FLOAT_EQ(joint.targetRotation.w, 1.0f);
	EXPECT_GT(joint.targetRotation.Length(), 1.0f);

	Rukkus::JointPose::Lift(nullptr, 1.0f);
	Rukkus::JointPose::Ease(nullptr, Quat::Identity(), 10.0f, 0.02f);
}

TEST(JointPose, OnRestNormalisesTheRestAndTreatsADegenerateOneAsIdentity)
{
	const Quat offset = Quat::Euler(-20.0f, 0.0f, 10.0f);
	const Quat rest = Quat::Euler(0.0f, 30.0f, 0.0f);
	const Quat scaledRest{rest.x * 3.0f, rest.y * 3.0f, rest.z * 3.0f, rest.w * 3.0f};
	// Order matters here, as the two rotations turn about different axes.
	EXPECT_LT(AngleBetween(Rukkus::JointPose::OnRest(scaledRest, offset), rest * offset), 0.01f);
	EXPECT_LT(AngleBetween(Rukkus::JointPose::OnRest(Quat{0, 0, 0, 0}, offset), offset), 0.01f);
}

} // namespace
