#include "MovementWorld.h"
#include "body/RK_Player.h"
#include "camera/RK_Camera.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/Camera.h"
#include "eng/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using eng::EKey;
using eng::Vec3;
using gametest::Flat;
using gametest::MovementWorld;
using Rukkus::EBodyPart;
using Rukkus::FighterReading;

/// Average horizontal velocity of the hips over a run of steps.
struct Travel
{
	Vec3 start;
	Vec3 end;
	int steps = 0;

	void Add(const FighterReading& reading)
	{
		if (steps++ == 0)
			start = reading.Position(EBodyPart::Root);
		end = reading.Position(EBodyPart::Root);
	}
	Vec3 Velocity() const { return Flat(end - start) * (MovementWorld::cStepsPerSecond / float(steps - 1)); }
};

// W held with the orbiting camera: the hips travel along the camera's
// flattened forward on alternating feet, and the fighter stays up.
TEST(Locomotion, WalkingFollowsTheCamerasFlattenedForwardOnAlternatingFeet)
{
	MovementWorld world(true, true);
	const Rukkus::RK_Controller& controller = *world.Player().controller;
	world.ResetFeetPasses();
	world.Press({EKey::W});
	world.RunSeconds(2.0f);
	const Vec3 forward = Flat(world.Player().playerCamera->followCamera->GetSceneObject().Forward()).Normalized();
	Travel travel;
	world.RunSeconds(3.0f, [&](const FighterReading& reading) { travel.Add(reading); });

	const Vec3 velocity = travel.Velocity();
	const float along = eng::Dot(velocity, forward);
	EXPECT_LT(eng::AngleDegrees(velocity, forward), 5.0f);
	// Each step sets the hips' speed; the drag and the feet of the rest of the
	// body take a little of it back before the step ends.
	EXPECT_NEAR(along, controller.moveVelocity, 0.1f * controller.moveVelocity);
	// Each foot passes the other at least 8 times in the 5 s.
	EXPECT_GE(world.FeetPasses(), 16);
	EXPECT_FALSE(world.LostBalance());
	EXPECT_LT(world.WorstUpright(), 30.0f);
	EXPECT_FALSE(controller.running);
}

// Left Shift with W runs: faster strides, body bent forward, arms on the
// pose drive and swung back; letting go of both stops the fighter on its feet,
// and its arms get their standing drives back once it walks without the key.
TEST(Locomotion, RunningIsFasterAndStopsOnItsFeet)
{
	MovementWorld world(true, true);
	Rukkus::RK_Dependencies& hub = world.Player();
	const Rukkus::RK_Player& player = *hub.player;
	world.Press({EKey::W, EKey::LeftShift});
	world.RunSeconds(2.0f);
	Travel travel;
	world.RunSeconds(2.0f, [&](const FighterReading& reading) { travel.Add(reading); });
	EXPECT_NEAR(travel.Velocity().Length(), hub.controller->runVelocity, 0.1f * hub.controller->runVelocity);
	EXPECT_TRUE(hub.controller->running);
	EXPECT_FALSE(world.LostBalance());
	EXPECT_EQ(player.armLeftJoint->slerpDrive, player.armsPoseJointDrive);
	EXPECT_EQ(player.handRightJoint->slerpDrive, player.armsPoseJointDrive);
	// Hanging, a hand is level with the chest's centre; swung back 60 degrees it is 0.39 m behind it.
	const eng::SceneObject& chest = player.bodyUpperPhysics->GetSceneObject();
	for (const eng::RigidBody* hand : {player.handLeftPhysics.Get(), player.handRightPhysics.Get()})
		EXPECT_LT(chest.InverseTransformPoint(hand->GetPosition()).z, -0.25f) << "swung back";
	EXPECT_LT(eng::AngleDegrees(player.bodyUpperJoint->targetRotation, eng::Quat::Euler(-60, 0, 0)), 10.0f);

	world.Release({EKey::W, EKey::LeftShift});
	world.ResetFalls();
	world.RunSeconds(3.0f);
	EXPECT_LT(Flat(world.Read().rootVelocity).Length(), 0.5f);
	EXPECT_FALSE(world.LostBalance());
	EXPECT_LT(world.Read().uprightDegrees, 30.0f);
	EXPECT_FALSE(hub.controller->running);
	// It stopped with the run key still down in the last moving step, so the
	// arms keep the pose drive until it walks again without the key.
	EXPECT_EQ(player.armLeftJoint->slerpDrive, player.armsPoseJointDrive);
	world.Press({EKey::W});
	world.Run(2);
	EXPECT_EQ(player.armLeftJoint->slerpDrive, player.armLeftJointDrive);
	EXPECT_EQ(player.handRightJoint->slerpDrive, player.handRightJointDrive);
}

// A walk around a square with the fixed camera ends upright near its start.
TEST(Locomotion, SquareWalkEndsUprightNearItsStart)
{
	MovementWorld world(true, false);
	const Vec3 start = world.Read().Position(EBodyPart::Root);
	for (EKey key : {EKey::W, EKey::D, EKey::S, EKey::A})
	{
		world.Press({key});
		world.RunSeconds(1.1f);
		world.Release({key});
	}
	world.RunSeconds(2.0f);
	const FighterReading end = world.Read();
	EXPECT_LT(Flat(end.Position(EBodyPart::Root) - start).Length(), 1.5f);
	EXPECT_FALSE(world.LostBalance());
	EXPECT_LT(end.uprightDegrees, 30.0f);
}

// Space lifts the hips well above their standing height; the legs tuck while
// the push lasts and the fighter lands on its feet.
TEST(Locomotion, JumpLiftsTheHipsAndLandsBalanced)
{
	MovementWorld world;
	Rukkus::RK_Dependencies& hub = world.Player();
	const float standing = world.Read().Position(EBodyPart::Root).y;
	float highest = standing;
	int pushSteps = 0;
	world.Press({EKey::Space});
	world.RunSeconds(3.0f,
	                 [&](const FighterReading& reading)
	                 {
		                 highest = std::max(highest, reading.Position(EBodyPart::Root).y);
		                 pushSteps += hub.controller->jumping ? 1 : 0;
	                 });
	EXPECT_GE(highest - standing, 0.4f);
	// One jump only: the key is an edge, and its push lasts just over 0.2 s.
	EXPECT_GE(pushSteps, 10);
	EXPECT_LE(pushSteps, 12);
	const FighterReading landed = world.Read();
	EXPECT_TRUE(landed.balanced && landed.grounded);
	EXPECT_LT(landed.uprightDegrees, 30.0f);
	EXPECT_NEAR(landed.Position(EBodyPart::Root).y, standing, 0.1f);
}

// A jump input that stays set (touch controls, the AI) jumps again each time
// the fighter is back on the ground.
TEST(Locomotion, HeldJumpInputRepeats)
{
	MovementWorld world;
	Rukkus::RK_Dependencies& hub = world.Player();
	hub.inputs->isMobileMode = true;
	hub.inputs->keyJump_Input = true;
	int starts = 0;
	bool wasJumping = false;
	world.RunSeconds(4.0f,
	                 [&](const FighterReading&)
	                 {
		                 starts += hub.controller->jumping && !wasJumping ? 1 : 0;
		                 wasJumping = hub.controller->jumping;
	                 });
	EXPECT_GE(starts, 2);
}

// Left Ctrl kneels the fighter down; letting go stands it up again.
TEST(Locomotion, KneelLowersTheHipsAndStandsBackUp)
{
	MovementWorld world;
	Rukkus::RK_Dependencies& hub = world.Player();
	const float standing = world.Read().Position(EBodyPart::Root).y;
	float lowest = standing;
	world.Press({EKey::LeftCtrl});
	world.RunSeconds(1.5f, [&](const FighterReading& reading)
	                 { lowest = std::min(lowest, reading.Position(EBodyPart::Root).y); });
	EXPECT_TRUE(hub.controller->kneeling);
	EXPECT_LE(lowest, standing - 0.3f);

	world.Release({EKey::LeftCtrl});
	world.Run(2);
	EXPECT_FALSE(hub.controller->kneeling);
	world.RunSeconds(3.0f);
	const FighterReading up = world.Read();
	EXPECT_TRUE(up.balanced);
	EXPECT_NEAR(up.Position(EBodyPart::Root).y, standing, 0.1f);
	EXPECT_LT(up.uprightDegrees, 30.0f);
}

// A shove on the upper body worth 1.5 m/s for the whole fighter is caught.
TEST(Locomotion, ShoveOnTheUpperBodyIsCaught)
{
	MovementWorld world;
	Rukkus::RK_Player& player = *world.Player().player;
	float mass = 0.0f;
	for (const Rukkus::RK_Player::PartFields& part : Rukkus::RK_Player::Parts())
		mass += (player.*part.physics)->mass;
	player.bodyUpperPhysics->AddForce({0.0f, 0.0f, -1.5f * mass}, eng::EForceMode::Impulse);
	world.RunSeconds(3.0f);
	world.ResetFalls();
	world.RunSeconds(0.5f);
	EXPECT_FALSE(world.LostBalance());
	EXPECT_LT(world.WorstUpright(), 30.0f);
}

} // namespace
