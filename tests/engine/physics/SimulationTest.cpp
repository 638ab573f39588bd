// Bodies and the scene tree: code moves carry bodies, the four pushes,
// and determinism.

#include "support/PhysicsTestContext.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace eng;

namespace
{

std::vector<Vec3> Positions(support::PhysicsTestContext& context)
{
	std::vector<Vec3> result;
	for (RigidBody* body : context.GetScene().FindComponents<RigidBody>())
		result.push_back(body->GetPosition());
	return result;
}

/// A run of the same scene with the same pushes.
std::vector<Vec3> RunScene()
{
	support::PhysicsTestContext context;
	context.CreateFloor();
	context.CreateFigure({0, 0, 0});
	for (int i = 0; i < 5; ++i)
		context.CreateBox({0.3f * static_cast<float>(i), 3.0f + static_cast<float>(i), 0.2f}, {0.3f, 0.3f, 0.3f}, 2);
	for (int step = 0; step < 1000; ++step)
	{
		if (step % 100 == 0)
			context.GetScene().FindComponents<RigidBody>()[3]->AddForce({40, 0, 10}, EForceMode::Impulse);
		context.Step();
	}
	return Positions(context);
}

} // namespace

TEST(Simulation, TwoRunsOfAThousandStepsEndIdentical)
{
	const std::vector<Vec3> first = RunScene();
	ASSERT_GT(first.size(), 12u);
	const std::vector<Vec3> second = RunScene();
	ASSERT_EQ(first.size(), second.size());
	for (size_t i = 0; i < first.size(); ++i)
		EXPECT_EQ(first[i], second[i]) << "body " << i;
}

TEST(Simulation, MovingAnAncestorByCodeCarriesEveryBodyBeneathIt)
{
	support::PhysicsTestContext context{{Vec3{}, 2, 10}};
	SceneObject& container = context.CreateFigure({0, 0, 0});
	context.Simulate(0.5f);
	const std::vector<Vec3> before = Positions(context);
	container.SetPosition({10, 0, 5});
	context.Step();
	const std::vector<Vec3> after = Positions(context);
	for (size_t i = 0; i < before.size(); ++i)
		EXPECT_LT(Distance(after[i], before[i] + Vec3{10, 0, 5}), 0.01f) << "body " << i;
}

TEST(Simulation, PushesOfEachKindChangeVelocityAsTheirModeSays)
{
	struct Case
	{
		EForceMode mode;
		float expectedSpeed; ///< m/s after one 0.02 s step of a push of 10 on 2 kg
	};
	const Case cases[] = {{EForceMode::Force, 10.0f / 2 * 0.02f},
	                      {EForceMode::Acceleration, 10.0f * 0.02f},
	                      {EForceMode::Impulse, 10.0f / 2},
	                      {EForceMode::VelocityChange, 10.0f}};
	for (const Case& c : cases)
	{
		support::PhysicsTestContext context{{Vec3{}, 2, 10}};
		RigidBody& body = context.CreateSphere({0, 0, 0}, 0.2f, 2);
		context.Step();
		body.AddForce({10, 0, 0}, c.mode);
		context.Step();
		EXPECT_NEAR(body.GetVelocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode);
		context.Step();
		EXPECT_NEAR(body.GetVelocity().x, c.expectedSpeed, 1e-4f) << "a push lasts one step";
	}
}

TEST(Simulation, ImpulseAtAPointSpinsTheBody)
{
	support::PhysicsTestContext context{{Vec3{}, 2, 10}};
	RigidBody& body = context.CreateBox({0, 0, 0}, {1, 1, 1}, 6);
	context.Step();
	body.AddForceAtPosition({0, 0, 6}, {0.5f, 0, 0}, EForceMode::Impulse);
	context.Step();
	EXPECT_NEAR(body.GetVelocity().z, 1.0f, 1e-3f);
	// Box inertia m(1² + 1²)/12 = 1: an angular impulse of 3 about -y.
	EXPECT_NEAR(body.GetAngularVelocity().y, -3.0f, 1e-2f);
}

// A body whose pose or velocity goes non-finite or beyond the bounds is put
// back where it last was sane, at rest, and counted; the bodies about it go on.
TEST(Simulation, ABodyThatBlowsUpIsPutBackAtItsLastGoodPoseAtRest)
{
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const float inf = std::numeric_limits<float>::infinity();
	struct Case
	{
		const char* name;
		Vec3 velocity; ///< set on the body before a step
		Vec3 position; ///< moved to by code before a step, unless zero
	};
	const Case cases[] = {
	    {"a NaN velocity", {nan, 0, 0}, {}},
	    {"an infinite velocity", {0, -inf, 0}, {}},
	    {"faster than the bound", {0, 0, 2.0f * PhysicsWorld::cMostBodySpeed}, {}},
	    {"a NaN position", {}, {0, nan, 0}},
	    {"beyond the distance bound", {}, {2.0f * PhysicsWorld::cMostBodyDistance, 1, 0}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		support::PhysicsTestContext context;
		context.CreateFloor();
		RigidBody& wild = context.CreateBox({0, 2, 0}, {0.3f, 0.3f, 0.3f}, 2);
		RigidBody& calm = context.CreateBox({2, 2, 0}, {0.3f, 0.3f, 0.3f}, 2);
		context.Simulate(0.1f);
		const Vec3 sane = wild.GetPosition();
		wild.SetVelocity(c.velocity);
		if (c.position != Vec3{})
			wild.SetPosition(c.position);
		context.Step();
		EXPECT_EQ(context.GetWorld().GetRecoveredBodyCount(), 1);
		EXPECT_LT(Distance(wild.GetPosition(), sane), 0.01f) << "back where it was";
		EXPECT_LT(wild.GetVelocity().Length(), 0.5f) << "at rest, give or take a step of gravity";
		context.Simulate(1.0f);
		EXPECT_EQ(context.GetWorld().GetRecoveredBodyCount(), 1) << "and it stays sane";
		EXPECT_NEAR(wild.GetPosition().y, 0.15f, 0.02f) << "it falls and lands as before";
		EXPECT_NEAR(calm.GetPosition().y, 0.15f, 0.02f);
	}
}
