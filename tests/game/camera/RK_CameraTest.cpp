#include "camera/RK_Camera.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/Camera.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace Rukkus;
using eng::Vec2;
using eng::Vec3;

/// A camera and a bare fighter top object holding the hub, the input
/// snapshot (written by hand: mobile mode keeps device sampling out), the
/// follow camera and a disabled state and controller whose flags the camera
/// reads.
struct CameraRig
{
	support::TestEngine engine{{}, 0.02f};
	eng::SceneObject& cameraObject = engine.GetScene().CreateObject("Main Camera");
	eng::SceneObject& fighter = engine.GetScene().CreateObject("Fighter");
	eng::SceneObject& followPoint = engine.GetScene().CreateObject("FollowPoint", &fighter);
	RK_Inputs& inputs = fighter.AddComponent<RK_Inputs>();
	RK_State& state = fighter.AddComponent<RK_State>();
	RK_Controller& controller = fighter.AddComponent<RK_Controller>();
	RK_Camera* camera = nullptr;

	explicit CameraRig(Vec3 cameraStart, bool orbit = false, float offset = 10.0f)
	{
		cameraObject.tag = "MainCamera";
		cameraObject.AddComponent<eng::Camera>();
		cameraObject.SetPosition(cameraStart);
		state.enabled = false;
		controller.enabled = false;
		inputs.isMobileMode = true;
		auto& hub = fighter.AddComponent<RK_Dependencies>();
		hub.inputs = &inputs;
		hub.state = &state;
		hub.controller = &controller;
		camera = &fighter.AddComponent<RK_Camera>();
		camera->dependencies = &hub;
		camera->followPoint = &followPoint;
		camera->cameraRotation = orbit;
		camera->offset = offset;
		hub.playerCamera = camera;
	}

	Vec3 CameraPosition() const { return cameraObject.GetPosition(); }
	/// Elevation of the camera above the follow point, degrees.
	float Elevation() const
	{
		const Vec3 d = CameraPosition() - followPoint.GetPosition();
		return std::asin(d.y / d.Length()) * eng::cRadToDeg;
	}
};

TEST(RK_Camera, FixedAngleChasesEachFollowedAxisAndKeepsTheRest)
{
	struct Case
	{
		bool x, y, z;
	};
	for (const Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, false}})
	{
		SCOPED_TRACE(testing::Message() << "follow " << c.x << c.y << c.z);
		const Vec3 start{1.0f, 4.0f, -3.0f};
		CameraRig rig(start, false, -8.0f);
		rig.camera->followX = c.x;
		rig.camera->followY = c.y;
		rig.camera->followZ = c.z;
		const eng::Quat startRotation = eng::Quat::Euler(20.0f, 0.0f, 0.0f);
		rig.cameraObject.SetRotation(startRotation);
		rig.followPoint.SetPosition({5.0f, 1.0f, 20.0f});

		rig.engine.Step(1);
		const Vec3 first = rig.CameraPosition();
		rig.engine.Simulate(3.0f);
		const Vec3 end = rig.CameraPosition();

		// A followed axis closes 0.28 of the gap in the first step, then arrives.
		if (c.x)
		{
			EXPECT_NEAR(first.x, 1.0f + 0.28f * (6.0f - 1.0f), 1e-3f);
			EXPECT_NEAR(end.x, 5.0f + start.x, 1e-3f);
		}
		else
			EXPECT_FLOAT_EQ(end.x, start.x);
		EXPECT_NEAR(end.y, c.y ? 1.0f + start.y : start.y, 1e-3f);
		EXPECT_NEAR(end.z, c.z ? 20.0f - 8.0f : -8.0f, 1e-3f);
		EXPECT_EQ(rig.cameraObject.GetRotation(), startRotation) << "fixed angle never turns the camera";
	}
}

TEST(RK_Camera, StopsWhenTheFighterIsDead)
{
	CameraRig rig({0.0f, 3.0f, -10.0f});
	rig.engine.Step(1);
	rig.state.Die();
	const Vec3 before = rig.CameraPosition();
	rig.followPoint.SetPosition({10.0f, 0.0f, 10.0f});
	rig.engine.Simulate(1.0f);
	EXPECT_EQ(rig.CameraPosition(), before);
}

TEST(RK_Camera, OrbitPitchStaysWithinItsLimitsForEitherOffsetSign)
{
	// Looking down (negative y input) lifts the camera until 70 degrees above
	// the fighter; looking up lowers it to 5 degrees below, whatever the sign
	// of the orbit distance.
	for (const float offset : {10.0f, -10.0f})
	{
		SCOPED_TRACE(offset);
		CameraRig rig({0.0f, 2.0f, -10.0f}, true, offset);
		rig.followPoint.SetPosition({0.0f, 1.0f, 0.0f});
		rig.inputs.mouse_Inputs = Vec2{0.0f, -500.0f};
		rig.engine.Simulate(3.0f);
		EXPECT_NEAR(rig.Elevation(), 70.0f, 0.1f);
		EXPECT_NEAR(Distance(rig.CameraPosition(), rig.followPoint.GetPosition()), std::fabs(offset), 1e-2f);

		rig.inputs.mouse_Inputs = Vec2{0.0f, 500.0f};
		rig.engine.Simulate(3.0f);
		EXPECT_NEAR(rig.Elevation(), -5.0f, 0.1f);
	}
}

TEST(RK_Camera, OrbitYawIsUnboundedAndTheCameraLooksAtTheFighter)
{
	CameraRig rig({0.0f, 2.0f, -10.0f}, true, -10.0f);
	rig.followPoint.SetPosition({2.0f, 1.0f, 3.0f});
	const float frame = rig.engine.GetFrameSeconds();
	// 450 degrees of yaw over one second of look input.
	rig.inputs.mouse_Inputs = Vec2{450.0f / 12.0f, 0.0f};
	rig.engine.Simulate(1.0f);
	rig.inputs.mouse_Inputs = Vec2{};
	rig.engine.Simulate(3.0f);

	// 450 = 90 degrees past one turn: from behind (-z) the camera is now at -x.
	const Vec3 d = rig.CameraPosition() - rig.followPoint.GetPosition();
	EXPECT_NEAR(d.x, -10.0f, 0.05f) << "frame " << frame;
	EXPECT_NEAR(d.z, 0.0f, 0.05f);
	const Vec3 toFighter = (rig.followPoint.GetPosition() - rig.CameraPosition()).Normalized();
	EXPECT_GT(Dot(rig.cameraObject.Forward(), toFighter), 0.9999f);
}

TEST(RK_Camera, ReachingIgnoresVerticalLookButStillTurns)
{
	CameraRig rig({0.0f, 2.0f, -10.0f}, true, -10.0f);
	rig.engine.Simulate(2.0f);
	const float elevation = rig.Elevation();
	rig.controller.reachingRight = true;
	rig.inputs.mouse_Inputs = Vec2{10.0f, -300.0f};
	rig.engine.Simulate(0.5f);
	EXPECT_NEAR(rig.Elevation(), elevation, 1e-3f);
	EXPECT_GT(std::fabs(rig.CameraPosition().x), 1.0f) << "yaw still turns the orbit";
}

TEST(RK_Camera, StabilizerNodeFollowsTheFilteredTarget)
{
	CameraRig rig({0.0f, 2.0f, -10.0f});
	auto& target = rig.engine.GetScene().CreateObject("Chest", &rig.fighter);
	auto& node = rig.engine.GetScene().CreateObject("Stabilizer");
	target.SetPosition({0.0f, 1.5f, 4.0f});
	rig.camera->stabilizer = &node;
	rig.camera->stabilizeTarget = &target;
	rig.camera->stabilizeFrequency = 1.0f;

	rig.engine.Step(1);
	const float firstGap = Distance(node.GetPosition(), target.GetPosition());
	EXPECT_GT(firstGap, 0.0f) << "the filter starts at the origin";
	rig.engine.Simulate(5.0f);
	EXPECT_LT(Distance(node.GetPosition(), target.GetPosition()), 0.1f * firstGap);
}

} // namespace
