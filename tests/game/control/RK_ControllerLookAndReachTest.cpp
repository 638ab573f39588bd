// Head tracking picks the nearest target and turns the head to it; a held
// hand button raises that arm, and the pointer swings the reach.

#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "damage/RK_Health.h"
#include "input/RK_Inputs.h"
#include "match/EnemyManager.h"
#include "motion/RK_Procedural.h"
#include "weapons/RK_Weapons.h"

#include "eng/ConfigurableJoint.h"
#include "eng/Input.h"
#include "eng/Scene.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{

using eng::Quat;
using eng::Vec3;
using Rukkus::EBodyPart;
using Rukkus::RK_Controller;
using Rukkus::TargetList;

/// One settled fighter alone on the arena, and points to track around it.
class Tracking : public ::testing::Test
{
protected:
	explicit Tracking(bool isPlayer = true)
	{
		world.LoadArenaWithFighter(isPlayer);
		world.Steps(25);
	}

	Rukkus::RK_Dependencies& Hub() { return world.Fighter("Fighter"); }
	RK_Controller& Controller() { return *Hub().controller; }
	Vec3 Head() { return Hub().player->headPhysics->GetPosition(); }
	/// A point `distance` from the head, `degrees` to the right of the fighter's forward.
	eng::SceneObject& PointAt(float distance, float degrees)
	{
		eng::SceneObject& point = world.GetScene().CreateObject("Point");
		const Vec3 forward = Hub().player->rootPhysics->GetSceneObject().Forward();
		point.SetPosition(Head() + Quat::Euler(0.0f, degrees, 0.0f) * forward * distance);
		return point;
	}
	void Candidates(TargetList list) { Controller().headTrackContainer = std::make_shared<TargetList>(list); }

	gametest::FighterWorld world;
};

TEST_F(Tracking, TheNearestCandidateIsTrackedWhileItIsInRange)
{
	struct Case
	{
		float nearer, farther;
		bool inRange;
	};
	for (const Case& c : {Case{3.0f, 4.0f, true}, Case{6.0f, 7.0f, false}})
	{
		SCOPED_TRACE(c.nearer);
		eng::SceneObject& far = PointAt(c.farther, 20.0f);
		eng::SceneObject& near = PointAt(c.nearer, -20.0f);
		Candidates({&far, &near});
		world.Steps(1);
		EXPECT_EQ(Controller().trackObject.Get(), &near);
		EXPECT_EQ(Controller().headTracking, c.inRange);
	}
}

TEST_F(Tracking, AnEmptyListKeepsTheLastTargetButTracksNothing)
{
	eng::SceneObject& point = PointAt(2.0f, 0.0f);
	Candidates({&point});
	world.Steps(1);
	Candidates({});
	world.Steps(1);
	EXPECT_EQ(Controller().trackObject.Get(), &point);
	EXPECT_FALSE(Controller().headTracking);
}

// The player's fighter tracks the registry's own list: an inactive target is
// not tracked, a destroyed one is passed over, and both leave the registry,
// one per physics step.
TEST_F(Tracking, InactiveAndDestroyedTargetsLeaveTheRegistryOnePerStep)
{
	Rukkus::EnemyManager& registry = *Rukkus::EnemyManager::GetInstance();
	registry.player = &Hub();
	eng::SceneObject& inactive = PointAt(2.0f, 0.0f);
	eng::SceneObject& destroyed = PointAt(1.0f, 0.0f);
	eng::SceneObject& live = PointAt(3.0f, 0.0f);
	for (eng::SceneObject* enemy : {&inactive, &destroyed, &live})
		registry.RegisterEnemy(*enemy);
	inactive.SetActive(false);
	world.GetScene().Destroy(destroyed);

	world.Steps(1);
	EXPECT_EQ(Controller().trackObject.Get(), &inactive);
	EXPECT_FALSE(Controller().headTracking) << "in range but inactive";
	ASSERT_EQ(registry.m_enemyList->size(), 2u);
	EXPECT_TRUE(registry.m_enemyList->front() == nullptr) << "the destroyed one waits its turn";
	world.Steps(1);
	EXPECT_EQ(*registry.m_enemyList, (TargetList{&live}));
	world.Steps(1);
	EXPECT_EQ(Controller().trackObject.Get(), &live);
	EXPECT_TRUE(Controller().headTracking);
}

// The body stays put (no camera turns it), so only the neck turns.
TEST_F(Tracking, TheHeadTurnsToLookAtTheTarget)
{
	for (const float degrees : {-60.0f, 45.0f})
	{
		SCOPED_TRACE(degrees);
		eng::SceneObject& point = PointAt(2.0f, degrees);
		Candidates({&point});
		world.Steps(50);
		const Vec3 look = Hub().player->headPhysics->GetSceneObject().Forward();
		const Vec3 toPoint = (point.GetPosition() - Head()).Normalized();
		EXPECT_GT(eng::Dot(look, toPoint), std::cos(10.0f / 57.29578f)) << "looks within 10 degrees of it";
	}
}

// The player's fighter looks at the nearest enemy; each enemy at the player.
TEST(SandboxTracking, EveryFighterLooksAtItsFoe)
{
	gametest::FighterWorld world;
	world.LoadFile("scenes/Sandbox.json");
	world.Steps(25);
	const eng::SceneObject* ahead = world.Fighter("EnemyAhead").health->targetPos.Get();
	const eng::SceneObject* player = world.Fighter("Player").health->targetPos.Get();
	struct Case
	{
		const char* fighter;
		const eng::SceneObject* foe;
	};
	for (const Case& c : {Case{"Player", ahead}, Case{"EnemyAhead", player}, Case{"EnemyRight", player}})
	{
		const RK_Controller& controller = *world.Fighter(c.fighter).controller;
		EXPECT_TRUE(controller.headTracking) << c.fighter;
		EXPECT_EQ(controller.trackObject.Get(), c.foe) << c.fighter;
	}
}

// Turning goes by the world: a fighter placed facing any way turns its hips,
// not only its head, to the foe it tracks.
TEST(SandboxTracking, AFighterPlacedFacingAsideTurnsToItsFoe)
{
	for (const float yaw : {90.0f, 180.0f, -135.0f})
	{
		SCOPED_TRACE(yaw);
		const std::string player = R"({"template": "fighters/Fighter.json", "name": "Player", "tag": "Player",
			"overrides": {"": {"RK_Health": {"isEnemy": false}, "RK_Inputs": {"simpleAI": false, "isMobileMode": true}}}})";
		const std::string dummy = R"({"template": "fighters/Fighter.json", "name": "Dummy", "position": [0, 0, 3],
			"rotation": [0, )" + std::to_string(yaw) +
		                          R"(, 0], "overrides": {"": {"RK_Inputs": {"enabled": false}}}})";
		gametest::FighterWorld world;
		world.LoadText(gametest::ArenaWith(player + ",\n" + dummy));
		world.Steps(100);
		const eng::SceneObject& hips = world.Fighter("Dummy").player->rootPhysics->GetSceneObject();
		const Vec3 toPlayer = (world.Fighter("Player").player->rootPhysics->GetPosition() - hips.GetPosition());
		const Vec3 flat = Vec3{toPlayer.x, 0.0f, toPlayer.z}.Normalized();
		EXPECT_GT(eng::Dot(hips.Forward(), flat), std::cos(15.0f / 57.29578f));
		EXPECT_TRUE(world.Fighter("Dummy").state->balanced);
	}
}

/// An enemy's fighter, whose input snapshot no device overwrites.
class Reaching : public Tracking
{
protected:
	Reaching() : Tracking(false) {}
	Rukkus::RK_Inputs& Inputs() { return *Hub().inputs; }
	Rukkus::RK_Player& Rig() { return *Hub().player; }
};

TEST_F(Reaching, TheSwingFollowsThePointerScaledBySensitivityAndStep)
{
	Rukkus::RK_Procedural& procedural = *Hub().procedural;
	Inputs().mouseLeft_input = true;
	Inputs().mouse_Inputs = {0.0f, 5.0f};
	world.Steps(10);
	// 10 steps × 5 × 15 × 0.02 s = 15 degrees about x beyond the start.
	const Quat swing = Quat::Euler(15.0f, 0.0f, 0.0f);
	EXPECT_LT(eng::AngleDegrees(procedural.targetRotationLeft, eng::Inverse(Quat::Euler(-90.0f, 280.0f, 0.0f)) * swing),
	          0.01f);
	EXPECT_LT(eng::AngleDegrees(procedural.bendTargetRotation, procedural.bodyUpperTarget * swing), 0.01f);
	EXPECT_TRUE(Controller().reachingLeft);
	EXPECT_EQ(Rig().armLeftJoint->slerpDrive, Rig().armsPoseJointDrive);
	EXPECT_EQ(Rig().bodyUpperJoint->slerpDrive, Rig().bodyPoseJointDrive);
}

TEST_F(Reaching, AHandHoldingAWeaponDoesNotReach)
{
	Hub().weapons->weaponAssignedLeft = true;
	Inputs().mouseLeft_input = true;
	world.Steps(5);
	EXPECT_FALSE(Controller().reachingLeft);
	EXPECT_FALSE(Controller().reaching);
	EXPECT_EQ(Rig().armLeftJoint->slerpDrive, Rig().armLeftJointDrive);
}

TEST_F(Reaching, ReleasingOneHandStandsTheTorsoUpAndTheOtherArmReachesOn)
{
	Inputs().mouseLeft_input = true;
	Inputs().mouseRight_input = true;
	world.Steps(5);
	Inputs().mouseLeft_input = false;
	world.Steps(1);
	EXPECT_FALSE(Controller().reaching);
	EXPECT_FALSE(Controller().reachingLeft);
	EXPECT_TRUE(Controller().reachingRight);
	EXPECT_EQ(Rig().bodyUpperJoint->slerpDrive, Rig().bodyUpperJointDrive);
	EXPECT_EQ(Rig().bodyLowerJoint->slerpDrive, Rig().bodyLowerJointDrive);
	// The let-go arm comes down slack, then stands stiff again.
	EXPECT_EQ(Rig().armLeftJoint->slerpDrive, Rig().armsRelaxJointDrive);
	EXPECT_EQ(Rig().armRightJoint->slerpDrive, Rig().armsPoseJointDrive);
	world.Steps(25);
	EXPECT_EQ(Rig().armLeftJoint->slerpDrive, Rig().armLeftJointDrive);
	EXPECT_EQ(Rig().armRightJoint->slerpDrive, Rig().armsPoseJointDrive);
}

// Through the mouse, as a player reaches: both arms come up from hanging and
// point ahead, and the pointer raises and lowers them.
TEST(Reach, BothButtonsHeldPointTheArmsAheadAndThePointerRaisesAndLowersThem)
{
	gametest::FighterWorld world;
	world.LoadArenaWithFighter(true);
	world.Steps(25);
	support::TestEngine& devices = world.Fixture().GetTestEngine();
	Rukkus::RK_Player& rig = *world.Fighter("Fighter").player;
	auto handsHeight = [&]
	{ return (rig.handLeftPhysics->GetPosition().y + rig.handRightPhysics->GetPosition().y) / 2; };
	const float hanging = handsHeight();
	devices.Press(eng::EKey::MouseLeft);
	devices.Press(eng::EKey::MouseRight);
	world.Steps(50);

	const Vec3 chest = rig.bodyUpperPhysics->GetPosition();
	for (const eng::Ref<eng::RigidBody>* hand : {&rig.handLeftPhysics, &rig.handRightPhysics})
		EXPECT_GT((*hand)->GetPosition().z - chest.z, 0.3f) << "ahead of the upper body";
	const float level = handsHeight();
	EXPECT_GT(level, hanging + 0.3f) << "raised from hanging";

	// 10 frames of 4 pixels: 10 × 4 × 15 × 0.02 s = 12 degrees, for the arms
	// and for each of the two torso joints, which lean back with them.
	auto swing = [&](float pixels)
	{
		for (int frame = 0; frame < 10; ++frame)
		{
			devices.MoveMouse({0.0f, pixels});
			world.Steps(1);
		}
		world.Steps(25);
		return handsHeight();
	};
	const float up = swing(4.0f);
	EXPECT_GT(up, level + 0.2f) << "the pointer up raises the reach";
	const float down = swing(-4.0f);
	EXPECT_LT(down, up - 0.2f) << "and down lowers it again";
	EXPECT_NEAR(down, level, 0.05f);
	EXPECT_TRUE(world.Fighter("Fighter").controller->reachingLeft);
	EXPECT_TRUE(world.Fighter("Fighter").controller->reachingRight);
}

} // namespace
