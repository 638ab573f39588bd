// Joint motions, limits, breaking and run-time changes.

#include "eng/ConfigurableJoint.h"
#include "eng/FixedJoint.h"
#include "support/PhysicsTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace eng;

namespace
{

/// A 0.5 m rod of 4 kg held out horizontally (+z) from a pivot at (0, 2, 0).
RigidBody& CreateRod(support::PhysicsTestContext& context)
{
	SceneObject& object = context.GetScene().CreateObject("Rod");
	object.SetPosition({0, 2, 0});
	auto& capsule = object.AddComponent<CapsuleCollider>();
	capsule.radius = 0.05f;
	capsule.height = 0.5f;
	capsule.direction = 2;
	capsule.center = {0, 0, 0.25f};
	auto& body = object.AddComponent<RigidBody>();
	body.mass = 4;
	return body;
}

} // namespace

TEST(Joint, LockedAxesHoldAndLimitedTwistStopsAtItsLimit)
{
	support::PhysicsTestContext context;
	RigidBody& locked = CreateRod(context);
	auto& lockJoint = locked.GetSceneObject().AddComponent<ConfigurableJoint>();
	lockJoint.angularXMotion = lockJoint.angularYMotion = lockJoint.angularZMotion = EJointMotion::Locked;

	// Gravity swings this rod down about x; the twist limit stops it at 30°.
	RigidBody& limited = CreateRod(context);
	limited.GetSceneObject().SetPosition({2, 2, 0});
	auto& limitJoint = limited.GetSceneObject().AddComponent<ConfigurableJoint>();
	limitJoint.angularXMotion = EJointMotion::Limited;
	limitJoint.lowAngularXLimit.limit = -30;
	limitJoint.highAngularXLimit.limit = 30;
	limitJoint.angularYMotion = limitJoint.angularZMotion = EJointMotion::Locked;

	context.Simulate(2.0f);
	EXPECT_LT(AngleDegrees(locked.GetRotation(), Quat::Identity()), 0.5f);
	EXPECT_LT(Distance(locked.GetPosition(), {0, 2, 0}), 0.005f);
	const float swing = AngleDegrees(limited.GetRotation(), Quat::Identity());
	EXPECT_NEAR(swing, 30.0f, 1.5f);
	// Only about x: the rod stays in the y-z plane.
	EXPECT_NEAR((limited.GetRotation() * Vec3::Forward()).x, 0.0f, 0.01f);
	EXPECT_LT(Distance(limited.GetPosition(), {2, 2, 0}), 0.005f);
}

TEST(Joint, FreeLinearAxisSlidesWhileLockedOnesHold)
{
	support::PhysicsTestContext context;
	RigidBody& rod = CreateRod(context);
	auto& joint = rod.GetSceneObject().AddComponent<ConfigurableJoint>();
	joint.yMotion = EJointMotion::Free;
	joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = EJointMotion::Locked;
	context.Simulate(0.5f);
	const Vec3 p = rod.GetPosition();
	EXPECT_NEAR(p.y, 2.0f - 0.5f * 9.81f * 0.25f, 0.1f) << "falls freely along y";
	EXPECT_NEAR(p.x, 0.0f, 0.002f);
	EXPECT_NEAR(p.z, 0.0f, 0.002f);
}

TEST(Joint, BreakForceZeroRemovesTheJointAtTheNextStepAndTheBodyFallsFree)
{
	support::PhysicsTestContext context;
	RigidBody& rod = CreateRod(context);
	Ref<ConfigurableJoint> joint = &rod.GetSceneObject().AddComponent<ConfigurableJoint>();
	joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = EJointMotion::Locked;
	context.Simulate(0.2f);
	ASSERT_TRUE(joint);
	EXPECT_NEAR(rod.GetPosition().y, 2.0f, 0.005f);

	joint->breakForce = 0;
	context.Step();
	EXPECT_FALSE(joint) << "the joint component is destroyed";
	context.Simulate(0.5f);
	EXPECT_LT(rod.GetPosition().y, 1.0f);
}

TEST(Joint, OverloadedFixedJointBreaksAndWeldsUntilThen)
{
	support::PhysicsTestContext context;
	RigidBody& strong = CreateRod(context);
	strong.GetSceneObject().AddComponent<FixedJoint>().breakForce = 1000;
	RigidBody& weak = CreateRod(context);
	weak.GetSceneObject().SetPosition({2, 2, 0});
	Ref<FixedJoint> weakJoint = &weak.GetSceneObject().AddComponent<FixedJoint>();
	weakJoint->breakForce = 10; // the rod weighs 39 N
	context.Simulate(1.0f);
	EXPECT_FALSE(weakJoint);
	EXPECT_LT(weak.GetPosition().y, 0.0f);
	EXPECT_LT(Distance(strong.GetPosition(), {0, 2, 0}), 0.005f);
	EXPECT_LT(AngleDegrees(strong.GetRotation(), Quat::Identity()), 0.5f);
}

TEST(Joint, ChangingTheConnectedBodyRebuildsFromThePosesOfThatMoment)
{
	support::PhysicsTestContext context;
	RigidBody& anchor = context.CreateBox({0, 3, 0}, {0.2f, 0.2f, 0.2f}, 1);
	anchor.isKinematic = true;
	RigidBody& rod = CreateRod(context);
	auto& joint = rod.GetSceneObject().AddComponent<ConfigurableJoint>();
	joint.xMotion = joint.yMotion = joint.zMotion = EJointMotion::Free;
	joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = EJointMotion::Free;
	context.Simulate(0.3f); // falls freely: every axis is free
	const Vec3 caught = rod.GetPosition();
	EXPECT_LT(caught.y, 1.8f);

	joint.connectedBody = &anchor;
	joint.xMotion = joint.yMotion = joint.zMotion = EJointMotion::Locked;
	context.Simulate(1.0f);
	EXPECT_LT(Distance(rod.GetPosition(), caught), 0.01f) << "held where it was when connected";
	// The anchor moved by code carries the connected rod.
	anchor.GetSceneObject().SetPosition({1, 3, 0});
	context.Simulate(1.0f);
	EXPECT_LT(Distance(rod.GetPosition(), caught + Vec3{1, 0, 0}), 0.02f);
}

// A body that holds another is carried 20 m by code (a fighter put back on
// the arena, still holding the one it grabbed): the held body and those
// jointed to it are brought along without being flung, where the gaps threw
// them at hundreds of metres per second.
TEST(Joint, AGapOpenedByCodeClosesWithoutFlingingTheBodies)
{
	support::PhysicsTestContext context{{Vec3{}, 2, 10}};
	RigidBody& carrier = context.CreateBox({0, 2, 0}, {0.2f, 0.2f, 0.2f}, 10);
	carrier.isKinematic = true;
	// A limp chain of four parts hangs from it, held by a joint on the carrier
	// as a grab makes it.
	std::vector<RigidBody*> chain;
	for (int i = 0; i < 4; ++i)
	{
		RigidBody& part =
		    context.CreateLimbPart({0, 1.9f - 0.4f * static_cast<float>(i), 0}, Vec3::Down(), 0.4f, 0.06f, 8);
		auto& joint = (i == 0 ? carrier : *chain.back()).GetSceneObject().AddComponent<ConfigurableJoint>();
		joint.connectedBody = &part;
		joint.anchor = i == 0 ? Vec3{0, -0.1f, 0} : Vec3{0, -0.4f, 0};
		joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = EJointMotion::Free;
		chain.push_back(&part);
	}
	context.Step(5);

	carrier.GetSceneObject().SetPosition({0, 22, 0});
	float fastest = 0;
	for (int step = 0; step < 25; ++step)
	{
		context.Step();
		for (const RigidBody* part : chain)
			fastest = std::max(fastest, part->GetVelocity().Length());
	}
	EXPECT_LT(fastest, 50.0f) << "hundreds of m/s if the gaps pulled at their size";
	EXPECT_LT(Distance(chain.front()->GetPosition(), {0, 21.9f, 0}), 0.05f) << "held where it hangs, 20 m up";
	EXPECT_LT(Distance(chain.back()->GetPosition(), {0, 20.7f, 0}), 0.1f);
}
