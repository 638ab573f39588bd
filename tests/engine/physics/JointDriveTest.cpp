// Slerp drives: stiff drives at a 0.02 s step hold a pose without sag
// drift or jitter, settle after a shove, and turn toward target rotations
// the way the fighters' poses are written.

#include "eng/ConfigurableJoint.h"
#include "support/PhysicsTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace eng;

namespace
{

struct Segment
{
	RigidBody* body;
	ConfigurableJoint* joint;
};

/// A capsule body reaching from pivot along direction, jointed at the pivot
/// to parent (the world when nullptr), driven by spring / damper.
Segment AddSegment(support::PhysicsTestContext& context, RigidBody* parent, Vec3 pivot, Vec3 direction, float length,
                   float mass, float spring, float damper)
{
	RigidBody& body = context.CreateLimbPart(pivot, direction, length, 0.06f, mass);
	auto& joint = body.GetSceneObject().AddComponent<ConfigurableJoint>();
	joint.connectedBody = parent;
	joint.slerpDrive = {spring, damper, std::numeric_limits<float>::infinity()};
	return {&body, &joint};
}

/// The three-part chain of a leg-sized limb: 10, 8 and 4 kg held out
/// horizontally from a fixed pivot, so gravity pulls across every joint.
std::vector<Segment> BuildChain(support::PhysicsTestContext& context)
{
	const Vec3 forward{0, 0, 1};
	std::vector<Segment> chain;
	chain.push_back(AddSegment(context, nullptr, {0, 2, 0}, forward, 0.45f, 10, 60000, 1000));
	chain.push_back(AddSegment(context, chain.back().body, {0, 2, 0.45f}, forward, 0.4f, 8, 15000, 1000));
	chain.push_back(AddSegment(context, chain.back().body, {0, 2, 0.85f}, forward, 0.3f, 4, 500, 100));
	return chain;
}

float MaxAngularSpeed(const std::vector<Segment>& chain)
{
	float speed = 0;
	for (const Segment& s : chain)
		speed = std::max(speed, s.body->GetAngularVelocity().Length());
	return speed;
}

std::vector<Quat> Rotations(const std::vector<Segment>& chain)
{
	std::vector<Quat> result;
	for (const Segment& s : chain)
		result.push_back(s.body->GetRotation());
	return result;
}

float MaxAngleBetween(const std::vector<Quat>& a, const std::vector<Quat>& b)
{
	float angle = 0;
	for (size_t i = 0; i < a.size(); ++i)
		angle = std::max(angle, AngleDegrees(a[i], b[i]));
	return angle;
}

} // namespace

TEST(JointDrive, StiffChainHoldsItsPoseWithoutDriftOrJitter)
{
	support::PhysicsTestContext context;
	std::vector<Segment> chain = BuildChain(context);
	context.Step(1);
	const std::vector<Quat> start = Rotations(chain);

	context.Simulate(2.0f);
	const std::vector<Quat> held = Rotations(chain);
	// Static sag of the stiff drives is a fraction of a degree.
	EXPECT_LT(MaxAngleBetween(start, held), 1.5f);
	EXPECT_LT(MaxAngularSpeed(chain), 1e-3f);

	context.Simulate(4.0f);
	EXPECT_LT(MaxAngleBetween(held, Rotations(chain)), 0.01f) << "the held pose drifts";
	float worst = 0;
	for (int i = 0; i < 50; ++i)
	{
		context.Step();
		worst = std::max(worst, MaxAngularSpeed(chain));
	}
	EXPECT_LT(worst, 1e-3f) << "the held pose jitters";
	for (size_t i = 1; i < chain.size(); ++i)
		EXPECT_LT(Distance(chain[i].body->GetPosition(),
		                   chain[i - 1].body->GetSceneObject().TransformPoint({0, -(i == 1 ? 0.45f : 0.4f), 0})),
		          0.005f)
		    << "joint " << i << " opens";
}

TEST(JointDrive, ChainSettlesWithinHalfASecondAfterAShove)
{
	support::PhysicsTestContext context;
	std::vector<Segment> chain = BuildChain(context);
	context.Simulate(1.0f);
	const std::vector<Quat> rest = Rotations(chain);

	chain.back().body->AddForce({0, 30, 0}, EForceMode::Impulse);
	chain[1].body->AddForce({20, 0, 0}, EForceMode::Impulse);
	context.Step(3);
	EXPECT_GT(MaxAngleBetween(rest, Rotations(chain)), 2.0f) << "the shove should move the chain";

	context.Simulate(0.5f);
	EXPECT_LT(MaxAngleBetween(rest, Rotations(chain)), 0.5f);
	EXPECT_LT(MaxAngularSpeed(chain), 0.05f);
}

namespace
{

struct TargetCase
{
	const char* name;
	Vec3 targetEuler;
	bool underKinematicParent; ///< knee: the thigh above is held still
	Vec3 expectedDirection;    ///< where the hanging segment points once there
};

class JointTarget : public testing::TestWithParam<TargetCase>
{
};

} // namespace

TEST_P(JointTarget, TurnsAHangingSegmentTheWayPosesAreWritten)
{
	const TargetCase& c = GetParam();
	support::PhysicsTestContext context;
	RigidBody* parent = nullptr;
	if (c.underKinematicParent)
	{
		parent = &context.CreateCapsule({0, 1.2f, 0}, 0.06f, 0.4f, 8);
		parent->isKinematic = true;
	}
	Segment segment = AddSegment(context, parent, {0, 1, 0}, Vec3::Down(), 0.4f, 4, 30000, 1000);
	segment.joint->axis = {1, 0, 0};
	segment.joint->secondaryAxis = {0, 1, 0};
	context.Step();
	segment.joint->targetRotation = Quat::Euler(c.targetEuler);
	context.Simulate(1.5f);

	const Vec3 direction = segment.body->GetRotation() * Vec3::Down();
	EXPECT_LT(AngleDegrees(direction, c.expectedDirection), 2.0f)
	    << "points at " << direction.x << ", " << direction.y << ", " << direction.z;
}

INSTANTIATE_TEST_SUITE_P(Poses, JointTarget,
                         testing::Values(
                             // Rx(-100) turns -y to (0, sin 10°, cos 10°): forward and a little up.
                             TargetCase{"HipRaisesThighForward", {100, 0, 0}, false, {0, 0.17365f, 0.98481f}},
                             // Rx(130) turns -y to (0, -cos 130°, -sin 130°): back and up.
                             TargetCase{"KneeFoldsShinBack", {-130, 0, 0}, true, {0, 0.64279f, -0.76604f}}),
                         [](const testing::TestParamInfo<TargetCase>& p) { return std::string(p.param.name); });
