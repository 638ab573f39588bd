#include "control/RK_Controller.h"

#include "body/RK_Player.h"
#include "camera/RK_Camera.h"

#include "eng/Camera.h"
#include "eng/SceneObject.h"
#include "game/motion/MovementWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

using eng::EKey;
using eng::Quat;
using eng::Vec3;
using gametest::MovementWorld;

struct DirectionCase
{
	const char* name;
	bool orbit;
	float offset;
	float cameraPitchDegrees;
	float cameraYawDegrees;
	std::initializer_list<EKey> keys;
	Vec3 expected;
};

// The move direction from the keys: world axes scaled by minus the fixed
// camera's offset, or the orbiting camera's flattened forward and right.
TEST(RK_Controller, DirectionFollowsTheCameraMode)
{
	const float h = std::sqrt(0.5f);
	const DirectionCase cases[] = {
	    {"fixed, camera behind", false, -2.6f, 20.0f, 0.0f, {EKey::W}, {0, 0, 1}},
	    {"fixed, positive offset turns forward round", false, 10.0f, 20.0f, 0.0f, {EKey::W}, {0, 0, -1}},
	    {"fixed, sideways", false, -2.6f, 20.0f, 0.0f, {EKey::D}, {1, 0, 0}},
	    {"orbit, forward and right together", true, -2.6f, 0.0f, 90.0f, {EKey::W, EKey::D}, {h, 0, -h}},
	    {"orbit, back, pitch flattened away", true, -2.6f, 30.0f, 90.0f, {EKey::S}, {-1, 0, 0}},
	};
	for (const DirectionCase& c : cases)
	{
		MovementWorld world(true, c.orbit);
		Rukkus::RK_Dependencies& hub = world.Player();
		Rukkus::RK_Camera& camera = *hub.playerCamera;
		camera.enabled = false; // holds the camera where the case puts it
		camera.offset = c.offset;
		camera.followCamera->GetSceneObject().SetRotation(Quat::Euler(c.cameraPitchDegrees, c.cameraYawDegrees, 0.0f));
		world.Press(c.keys);
		world.Run(2);
		const Vec3 d = hub.controller->moveDir;
		EXPECT_NEAR(d.x, c.expected.x, 1e-4f) << c.name;
		EXPECT_NEAR(d.y, 0.0f, 1e-6f) << c.name;
		EXPECT_NEAR(d.z, c.expected.z, 1e-4f) << c.name;
	}
}

// The smoothed direction follows the keys in about a second, shrinks at
// 0.5 per second once they are let go on the ground, and keeps its value in
// the air.
TEST(RK_Controller, SmoothedDirectionGrowsShrinksOnTheGroundAndHoldsInTheAir)
{
	MovementWorld world(true, false);
	Rukkus::RK_Controller& controller = *world.Player().controller;
	world.Press({EKey::W});
	world.RunSeconds(1.5f);
	EXPECT_GT(controller.moveDirAcceleration.Length(), 0.95f);

	world.Release({EKey::W});
	world.Run(1);
	const float released = controller.moveDirAcceleration.Length();
	world.RunSeconds(1.0f);
	EXPECT_TRUE(controller.moveDir.IsZero());
	// 50 frames of (1 - 0.5 x 0.02).
	EXPECT_NEAR(controller.moveDirAcceleration.Length() / released, std::pow(0.99f, 50.0f), 0.02f);

	// Carried 6 m up by its container, the fighter falls for about a second.
	eng::SceneObject& container = world.Player().player->playerContainer->GetSceneObject();
	container.SetPosition(container.GetPosition() + Vec3{0.0f, 6.0f, 0.0f});
	world.Run(3);
	ASSERT_FALSE(world.Read().grounded);
	const Vec3 airborne = controller.moveDirAcceleration;
	world.Run(10);
	ASSERT_FALSE(world.Read().grounded);
	EXPECT_EQ(controller.moveDirAcceleration, airborne);
}

// Reversing the walk turns the smoothed direction round through the ground's
// plane, with either camera: the fighter walks the other way on its feet
// instead of being pushed up into the air.
TEST(RK_Controller, ReversingTheWalkKeepsTheFighterOnTheGround)
{
	struct Case
	{
		bool orbit;
		EKey first, then;
	};
	for (const Case& c : {Case{false, EKey::D, EKey::A}, Case{false, EKey::A, EKey::D}, Case{true, EKey::D, EKey::A},
	                      Case{false, EKey::W, EKey::S}})
	{
		SCOPED_TRACE(static_cast<int>(c.first));
		MovementWorld world(true, c.orbit);
		world.Press({c.first});
		world.RunSeconds(1.0f);
		world.Release({c.first});
		const Vec3 before = world.Read().Position(Rukkus::EBodyPart::Root);
		const Vec3 away = gametest::Flat(world.Player().controller->moveDir);
		world.Press({c.then});
		float highest = 0.0f;
		world.RunSeconds(2.0f, [&](const Rukkus::FighterReading& r)
		                 { highest = std::max(highest, r.Position(Rukkus::EBodyPart::Root).y); });
		EXPECT_LT(highest, 1.3f) << "the hips stay at walking height";
		EXPECT_NEAR(world.Player().controller->moveDirAcceleration.y, 0.0f, 1e-6f);
		EXPECT_LT(eng::Dot(world.Read().Position(Rukkus::EBodyPart::Root) - before, away), -3.0f) << "walked back";
		EXPECT_FALSE(world.LostBalance());
	}
}

// A running speed above the limit is clipped to maximumVelocity.
TEST(RK_Controller, RunningIsClippedToTheMaximumVelocity)
{
	MovementWorld world(true, false);
	Rukkus::RK_Controller& controller = *world.Player().controller;
	controller.runVelocity = 20.0f;
	world.Press({EKey::W, EKey::LeftShift});
	world.RunSeconds(2.0f);
	const Vec3 start = world.Read().Position(Rukkus::EBodyPart::Root);
	world.RunSeconds(1.0f);
	const float speed = gametest::Flat(world.Read().Position(Rukkus::EBodyPart::Root) - start).Length();
	EXPECT_LT(speed, controller.maximumVelocity + 0.5f);
	EXPECT_GT(speed, 0.8f * controller.maximumVelocity);
}

// Held kneel drives the legs toward the kneeling targets; the fixed-camera
// turn faces the fighter the way it walks.
TEST(RK_Controller, KneelTargetsTheLegsAndWalkingTurnsTheFighter)
{
	MovementWorld world(true, false);
	const Rukkus::RK_Player& player = *world.Player().player;
	world.Press({EKey::LeftCtrl});
	world.RunSeconds(1.0f);
	EXPECT_LT(eng::AngleDegrees(player.legLeftJoint->targetRotation, Quat::Euler(100, 0, 0)), 1.0f);
	EXPECT_LT(eng::AngleDegrees(player.footRightJoint->targetRotation, Quat::Euler(-130, 0, 0)), 1.0f);
	world.Release({EKey::LeftCtrl});
	world.RunSeconds(2.0f);

	world.Press({EKey::D});
	world.RunSeconds(1.0f);
	// Facing +x: the root joint's target is the inverse of the look rotation.
	EXPECT_LT(eng::AngleDegrees(player.rootJoint->targetRotation, eng::Inverse(Quat::LookRotation({1, 0, 0}))), 1.0f);
	const Vec3 facing = player.rootPhysics->GetRotation() * Vec3::Forward();
	EXPECT_GT(facing.x, 0.9f);
}

} // namespace
