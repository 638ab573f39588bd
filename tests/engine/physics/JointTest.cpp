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

// A 1.6 kg sword welded to the end of a 1.5 kg forearm held by a stiff drive:
// about the forearm's axis the sword weighs a hundred times what the forearm
// does. Solved through joint rows the pair rang at tens of rad/s; as one rigid
// body it comes to rest, and the weld keeps the sword where it was put.
TEST(Joint, AHeavyWeaponWeldedToALightDrivenForearmComesToRest)
{
	support::PhysicsTestContext context;
	RigidBody& shoulder = context.CreateBox({0, 2, 0}, {0.1f, 0.1f, 0.1f}, 1);
	shoulder.isKinematic = true;
	RigidBody& forearm = context.CreateCapsule({0, 1.8f, 0}, 0.05f, 0.26f, 1.5f);
	auto& elbow = forearm.GetSceneObject().AddComponent<ConfigurableJoint>();
	elbow.connectedBody = &shoulder;
	elbow.anchor = {0, 0.13f, 0};
	elbow.slerpDrive = {30000, 1000};
	// Held out at the start so that the drive has to turn the pair.
	elbow.targetRotation = Quat::Euler(30, 20, 0);

	SceneObject& sword = context.GetScene().CreateObject("Sword");
	sword.SetPose(forearm.GetPosition(), forearm.GetRotation());
	SceneObject& blade = context.GetScene().CreateObject("Blade", &sword);
	blade.SetLocalPosition({0, -0.15f, 0.5f});
	blade.AddComponent<BoxCollider>().size = {0.012f, 0.06f, 0.78f};
	auto& swordBody = sword.AddComponent<RigidBody>();
	swordBody.mass = 1.6f;
	auto& grip = sword.AddComponent<ConfigurableJoint>();
	grip.connectedBody = &forearm;
	grip.angularXMotion = grip.angularYMotion = grip.angularZMotion = EJointMotion::Locked;

	context.Simulate(1.0f);
	float fastest = 0.0f;
	for (int step = 0; step < 50; ++step)
	{
		context.Step();
		fastest = std::max(fastest, forearm.GetAngularVelocity().Length());
	}
	EXPECT_LT(fastest, 0.2f) << "rad/s";
	EXPECT_LT(Distance(sword.GetPosition(), forearm.GetPosition()), 0.005f);
	EXPECT_LT(AngleDegrees(sword.GetRotation(), forearm.GetRotation()), 0.5f);
}

// A weld between two moving bodies reports the force it carries, so that a
// spear stuck in a fighter tears out only under a pull above its break force.
TEST(Joint, AWeldBetweenTwoBodiesBreaksOnlyUnderAPullAboveItsBreakForce)
{
	for (const float pull : {800.0f, 1200.0f})
	{
		SCOPED_TRACE(pull);
		support::PhysicsTestContext context{{Vec3{}, 2, 10}};
		RigidBody& body = context.CreateBox({0, 1, 0}, {0.3f, 0.3f, 0.3f}, 10);
		RigidBody& spear = CreateRod(context);
		spear.GetSceneObject().SetPosition({0, 1, 0.2f});
		Ref<FixedJoint> stuck = &spear.GetSceneObject().AddComponent<FixedJoint>();
		stuck->connectedBody = &body;
		stuck->breakForce = 1000;
		context.Step();
		// A force of 1.4 × pull on the 4 kg spear moves the 14 kg pair; the weld
		// carries what moves the 10 kg body: 10 / 14 of it, the pull itself.
		for (int step = 0; step < 10; ++step)
		{
			spear.AddForce({0, 0, pull * 1.4f});
			context.Step();
		}
		EXPECT_EQ(stuck == nullptr, pull > 1000.0f);
	}
}
