// Joints under violent impulses: a punch or a kick thrown through a limp
// limb must not tear the limb from its body.

#include "eng/ConfigurableJoint.h"
#include "support/PhysicsTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using namespace eng;

namespace
{

struct Link
{
	RigidBody* body;
	float length; ///< pivot to the far end, along the body's local −y
};

/// A capsule body reaching from pivot along direction, jointed at the pivot
/// to parent with free angular axes and no drive: a limp limb part.
Link AddLink(support::PhysicsTestContext& context, RigidBody* parent, Vec3 pivot, Vec3 direction, float length,
             float mass)
{
	RigidBody& body = context.CreateLimbPart(pivot, direction, length, 0.05f, mass);
	body.drag = 1;
	body.collisionDetection = ECollisionDetection::Continuous;
	if (parent != nullptr)
		body.GetSceneObject().AddComponent<ConfigurableJoint>().connectedBody = parent;
	return {&body, length};
}

struct ImpactCase
{
	const char* name;
	float trunkMass;
	Vec3 limbDirection; ///< the way the limb points when struck
	float upperLength, upperMass, lowerLength, lowerMass;
	EForceMode mode;
	Vec3 push; ///< given at the tip of the lower part
};

void PrintTo(const ImpactCase& c, std::ostream* os) { *os << c.name; }

class JointImpact : public testing::TestWithParam<ImpactCase>
{
};

/// Largest distance between a link's pivot and the end of the link above.
float WorstGap(const std::vector<Link>& chain)
{
	float gap = 0;
	for (size_t i = 1; i < chain.size(); ++i)
	{
		const Vec3 end = chain[i - 1].body->GetSceneObject().TransformPoint({0, -chain[i - 1].length, 0});
		gap = std::max(gap, Distance(chain[i].body->GetPosition(), end));
	}
	return gap;
}

} // namespace

TEST_P(JointImpact, LimpLimbStaysOnItsBody)
{
	const ImpactCase& c = GetParam();
	support::PhysicsTestContext context;
	// A trunk with a shoulder (or hip) at its side and a two-part limb.
	std::vector<Link> chain;
	chain.push_back(AddLink(context, nullptr, {0, 2, 0}, Vec3::Down(), 0.5f, c.trunkMass));
	chain.push_back(AddLink(context, chain.back().body, {0, 1.5f, 0}, c.limbDirection, c.upperLength, c.upperMass));
	chain.push_back(AddLink(context, chain.back().body, Vec3{0, 1.5f, 0} + c.limbDirection * c.upperLength,
	                        c.limbDirection, c.lowerLength, c.lowerMass));
	context.Step(1);
	RigidBody& tip = *chain.back().body;
	tip.AddForceAtPosition(c.push, tip.GetSceneObject().TransformPoint({0, -c.lowerLength, 0}), c.mode);
	const float pushed = c.mode == EForceMode::Impulse ? c.push.z : c.push.z * tip.mass;

	float worst = 0;
	for (int i = 0; i < 50; ++i)
	{
		context.Step();
		worst = std::max(worst, WorstGap(chain));
		if (i == 0)
		{
			// Holding the limb on must not eat the blow: it all goes into the body.
			float momentum = 0;
			for (const Link& link : chain)
				momentum += link.body->GetVelocity().z * link.body->mass;
			EXPECT_NEAR(momentum, pushed, 0.05f * pushed);
		}
	}
	EXPECT_LT(worst, 0.03f) << "the limb tears from its body";
}

INSTANTIATE_TEST_SUITE_P(
    Strikes, JointImpact,
    testing::Values(
        // A full punch thrown forward from an arm hanging at the side.
        ImpactCase{"PunchAcrossAHangingArm", 30, Vec3::Down(), 0.3f, 3, 0.28f, 4.5f, EForceMode::Impulse, {0, 0, 1400}},
        // The same punch along an arm already reaching forward.
        ImpactCase{
            "PunchAlongAReachingArm", 30, Vec3::Forward(), 0.3f, 3, 0.28f, 4.5f, EForceMode::Impulse, {0, 0, 1400}},
        // A kick: the foot of a hanging leg thrown forward at 60 m/s.
        ImpactCase{
            "KickFromAHangingLeg", 10, Vec3::Down(), 0.45f, 8, 0.44f, 5, EForceMode::VelocityChange, {0, 0, 60}}),
    [](const testing::TestParamInfo<ImpactCase>& param) { return std::string(param.param.name); });
