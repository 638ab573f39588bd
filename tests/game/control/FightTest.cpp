// The player's fighter driven through the keyboard, as a player drives it,
// with the physics running: what a player sees of punches, the guard and kicks.

#include "AttackWorld.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/AttackTrace.h"
#include "control/RK_Controller.h"
#include "control/ShieldObject.h"
#include "damage/RK_Health.h"
#include "weapons/RK_Weapons.h"

#include "eng/Collider.h"
#include "eng/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace
{

using eng::EKey;
using Rukkus::EBodyPart;

constexpr int cStepsPerSecond = 50;

/// The sandbox, or a scene of its kind, with the keyboard in the test's hands.
class Fight
{
public:
	explicit Fight(const std::string& sceneText = {}, uint64_t seed = 1)
	{
		m_world.Fixture().GetEngine().GetRandom().Seed(seed);
		if (sceneText.empty())
			m_world.LoadFile("scenes/Sandbox.json");
		else
			m_world.LoadText(sceneText);
		m_world.Steps(cStepsPerSecond / 2);
	}

	gametest::FighterWorld& World() { return m_world; }
	Rukkus::RK_Dependencies& Player() { return m_world.Fighter("Player"); }
	void Hold(EKey key, int frames) { m_world.Hold(key, frames); }
	void Press(EKey key) { m_world.Fixture().GetTestEngine().Press(key); }
	void Release(EKey key) { m_world.Fixture().GetTestEngine().Release(key); }

private:
	gametest::FighterWorld m_world;
};

/// The bare-handed player close in front of an enemy that stands still,
/// facing it; the enemy registry knows the player, whose head tracks the enemy
/// in range.
std::string FaceToFace(float distance)
{
	const std::string registry = R"({"name": "Enemies", "components": [{"type": "EnemyManager", "player": "Player"}]})";
	const std::string player = R"({"template": "fighters/Fighter.json", "name": "Player", "tag": "Player",
		"position": [0, 0, 0], "overrides": {"": {"RK_Health": {"isEnemy": false}, "RK_Inputs": {"simpleAI": false},
		"RK_Weapons": {"weaponsHolder": []}}}})";
	return gametest::ArenaWith(registry + ",\n" + player + ",\n" +
	                           gametest::FighterAt("Enemy", 0.0f, distance, 180.0f));
}

// With nobody within head-tracking range the punch goes straight ahead.
TEST(Fight, AHalfSecondPunchThrowsTheRightHandForwardAndTheArmStandsAgain0_2sLater)
{
	Fight fight(FaceToFace(8.0f));
	ASSERT_FALSE(fight.Player().controller->headTracking);
	Rukkus::RK_Player& rig = *fight.Player().player;
	const eng::Vec3 forward = rig.rootPhysics->GetSceneObject().Forward();
	fight.Hold(EKey::E, cStepsPerSecond / 2);
	fight.World().Steps(1); // the release reaches the snapshot
	float fastest = 0.0f;
	eng::Vec3 flight;
	for (int step = 0; step < 3; ++step)
	{
		fight.World().Steps(1);
		const eng::Vec3 v = rig.handRightPhysics->GetVelocity();
		if (v.Length() > fastest)
			fastest = v.Length(), flight = v;
	}
	EXPECT_GT(fastest, 50.0f);
	EXPECT_GT(eng::Dot(flight.Normalized(), forward), 0.7f) << "thrown ahead";
	EXPECT_EQ(rig.armRightJoint->slerpDrive, rig.noJointDrive);

	fight.World().Steps(cStepsPerSecond * 18 / 100 - 3);
	EXPECT_EQ(rig.armRightJoint->slerpDrive, rig.noJointDrive) << "still limp at 0.18 s";
	fight.World().Steps(2);
	EXPECT_EQ(rig.armRightJoint->slerpDrive, rig.armRightJointDrive) << "standing again at 0.22 s";
	EXPECT_EQ(rig.handRightJoint->slerpDrive, rig.handRightJointDrive);
}

// A full punch knocks the enemy out; it lies about 2 s, and 2 s of getting
// up later it stands again. A tap only pushes.
TEST(Fight, AFullPunchToTheHeadKnocksTheEnemyOutForAWhileAndATapDoesNot)
{
	struct Case
	{
		const char* name;
		int holdFrames;
		bool knocksOut;
	};
	for (const Case& c : {Case{"held 1 s", cStepsPerSecond, true}, Case{"tapped for 0.05 s", 3, false}})
	{
		SCOPED_TRACE(c.name);
		// The limp arm swings the hand on an arc about the shoulder, so
		// whether a punch aimed at the head meets it depends on the wind-up and
		// the distance: at 0.8 m the wind-up this seed draws lands on it.
		Fight fight(FaceToFace(0.8f));
		Rukkus::RK_Dependencies& enemy = fight.World().Fighter("Enemy");
		ASSERT_TRUE(fight.Player().controller->headTracking);
		fight.Hold(EKey::E, c.holdFrames);
		float hardest = 0.0f;
		int firstKnockOut = -1;
		int gettingUp = -1;
		int standing = -1;
		for (int step = 0; step < 6 * cStepsPerSecond && standing < 0; ++step)
		{
			fight.World().Steps(1);
			hardest = std::max(hardest, Rukkus::LargestContactSpeed(enemy));
			const Rukkus::RK_State& state = *enemy.state;
			if (state.isKnockedOut && firstKnockOut < 0)
				firstKnockOut = step;
			if (firstKnockOut >= 0 && state.active && gettingUp < 0)
				gettingUp = step;
			if (firstKnockOut >= 0 && !state.isKnockedOut)
				standing = step;
		}
		EXPECT_EQ(firstKnockOut >= 0, c.knocksOut) << "hardest contact " << hardest;
		if (c.knocksOut)
		{
			EXPECT_GE(hardest, enemy.state->impactRequiredKo);
			EXPECT_LT(firstKnockOut, 5) << "at the blow";
			EXPECT_NEAR(static_cast<float>(gettingUp - firstKnockOut) / cStepsPerSecond, 2.0f, 0.2f) << "lies limp";
			EXPECT_NEAR(static_cast<float>(standing - gettingUp) / cStepsPerSecond, 2.0f, 0.1f) << "gets up";
			EXPECT_TRUE(enemy.state->balanced);
		}
		else
			EXPECT_LT(hardest, enemy.state->impactRequiredKo);
		EXPECT_TRUE(fight.Player().state->isAlive);
	}
}

/// The sandbox loaded with the first seed from which the player's fighter
/// draws that wind-up for its first punch.
std::unique_ptr<Fight> SandboxWithWindUp(int windUp)
{
	for (uint64_t seed = 1; seed < 100; ++seed)
	{
		auto fight = std::make_unique<Fight>(std::string{}, seed);
		if (fight->Player().controller->GetRandomizeAtk() == windUp)
			return fight;
	}
	ADD_FAILURE() << "no seed draws wind-up " << windUp;
	return nullptr;
}

// What a player does in the sandbox: put down the weapon it starts with, walk
// up to the fighter ahead and throw a full punch. The head tracks the nearest enemy and the punch goes at its
// head, and it lands from every wind-up, whether the walk-up ends close
// (0.65 m, hips to hips), midway (0.85 m) or at the edge of reach (1.2 m).
// The puncher is carried into the blow but keeps its feet on the ground.
TEST(Fight, WalkingUpToTheFighterAheadAndPunchingKnocksItOut)
{
	struct Case
	{
		int walkFrames;
		float endsNear; ///< metres between the hips when the punch goes
	};
	for (const Case& c : {Case{21, 0.65f}, Case{18, 0.85f}, Case{16, 1.2f}})
		for (int windUp = 0; windUp < 3; ++windUp)
		{
			SCOPED_TRACE(testing::Message() << "walked " << c.walkFrames << " frames, wind-up " << windUp);
			std::unique_ptr<Fight> fight = SandboxWithWindUp(windUp);
			ASSERT_NE(fight, nullptr);
			fight->Hold(EKey::H, 1);
			ASSERT_FALSE(fight->Player().weapons->weaponAssignedRight);
			Rukkus::RK_Dependencies& enemy = fight->World().Fighter("EnemyAhead");
			Rukkus::RK_Player& rig = *fight->Player().player;
			fight->Hold(EKey::W, c.walkFrames);
			EXPECT_EQ(fight->Player().controller->trackObject.Get(), enemy.health->targetPos.Get());
			fight->Press(EKey::E);
			fight->World().Steps(cStepsPerSecond);
			const eng::Vec3 gap = enemy.player->rootPhysics->GetPosition() - rig.rootPhysics->GetPosition();
			EXPECT_NEAR(std::hypot(gap.x, gap.z), c.endsNear, 0.1f) << "the approach";
			const float feet = std::min(rig.footLeftPhysics->GetPosition().y, rig.footRightPhysics->GetPosition().y);
			fight->Release(EKey::E);
			bool knockedOut = false;
			float feetRise = 0.0f;
			for (int step = 0; step < cStepsPerSecond; ++step)
			{
				fight->World().Steps(1);
				knockedOut = knockedOut || enemy.state->isKnockedOut;
				feetRise = std::max(
				    feetRise,
				    std::min(rig.footLeftPhysics->GetPosition().y, rig.footRightPhysics->GetPosition().y) - feet);
				ASSERT_TRUE(fight->Player().state->balanced) << "at step " << step;
			}
			EXPECT_TRUE(knockedOut);
			EXPECT_LT(feetRise, 0.3f) << "the puncher's feet";
			EXPECT_FALSE(fight->World().Fighter("EnemyRight").state->isKnockedOut);
		}
}

// A full punch at a fighter out of reach carries the puncher after its fist
// about a metre, on its feet, instead of flinging it five metres.
TEST(Fight, AFullPunchThatMeetsNothingCarriesThePuncherAboutAStep)
{
	for (const float distance : {2.5f, 4.5f})
	{
		SCOPED_TRACE(distance);
		Fight fight(FaceToFace(distance));
		ASSERT_TRUE(fight.Player().controller->headTracking);
		const eng::RigidBody& hips = *fight.Player().player->rootPhysics;
		const eng::Vec3 start = hips.GetPosition();
		fight.Hold(EKey::E, cStepsPerSecond);
		for (int step = 0; step < 2 * cStepsPerSecond; ++step)
		{
			fight.World().Steps(1);
			ASSERT_TRUE(fight.Player().state->balanced) << "at step " << step;
		}
		const eng::Vec3 moved = hips.GetPosition() - start;
		EXPECT_LT(std::hypot(moved.x, moved.z), 1.5f);
		EXPECT_NEAR(hips.GetPosition().y, 1.05f, 0.1f) << "standing";
		EXPECT_FALSE(fight.World().Fighter("Enemy").state->isKnockedOut);
	}
}

TEST(Fight, TheGuardRaisesTheLeftArmAndTheShieldIsOnFrom0_4sUntil0_2sAfterIt)
{
	Fight fight;
	Rukkus::RK_Dependencies& player = fight.Player();
	const eng::BoxCollider& shield = *player.controller->shieldObject->shieldCollider;
	const float handHeight = player.player->handLeftPhysics->GetPosition().y;

	fight.Press(EKey::Q);
	fight.World().Steps(1 + 19); // the snapshot sees Q from the second frame on: 0.38 s of guard
	EXPECT_FALSE(shield.enabled);
	fight.World().Steps(2);
	EXPECT_TRUE(shield.enabled);
	fight.World().Steps(cStepsPerSecond / 2);
	EXPECT_TRUE(player.controller->punching);
	EXPECT_GT(player.player->handLeftPhysics->GetPosition().y, handHeight + 0.2f) << "the forearm is up";

	fight.Release(EKey::Q);
	fight.World().Steps(1 + 9);
	EXPECT_TRUE(shield.enabled) << "0.18 s after the guard";
	fight.World().Steps(2);
	EXPECT_FALSE(shield.enabled) << "0.22 s after the guard";
}

TEST(Fight, KicksThrowTheShoeForwardAndTheKickerStaysUp)
{
	struct Case
	{
		EKey key;
		EBodyPart foot;
	};
	for (const Case& c : {Case{EKey::Z, EBodyPart::FootLeft}, Case{EKey::C, EBodyPart::FootRight}})
	{
		SCOPED_TRACE(c.key == EKey::Z ? "Z" : "C");
		Fight fight;
		Rukkus::RK_Dependencies& player = fight.Player();
		const eng::Vec3 forward = player.player->rootPhysics->GetSceneObject().Forward();
		const eng::Vec3 footStart = player.player->Physics(c.foot)->GetPosition();
		fight.Hold(EKey(c.key), cStepsPerSecond / 2);
		fight.World().Steps(1);
		float furthest = 0.0f;
		float fastest = 0.0f;
		float worstUpright = 0.0f;
		for (int step = 0; step < 3 * cStepsPerSecond; ++step)
		{
			fight.World().Steps(1);
			const Rukkus::FighterReading reading = fight.World().Read("Player");
			if (step < 10)
			{
				furthest = std::max(furthest, eng::Dot(reading.Position(c.foot) - footStart, forward));
				fastest = std::max(fastest, player.player->Physics(c.foot)->GetVelocity().Length());
			}
			worstUpright = std::max(worstUpright, reading.uprightDegrees);
			ASSERT_FALSE(reading.knockedOut);
			ASSERT_GT(reading.Position(EBodyPart::Head).y, 1.2f) << "at step " << step;
		}
		EXPECT_GT(furthest, 0.4f) << "the shoe went ahead";
		EXPECT_GE(fastest, player.state->reactRequiredForce) << "fast enough to push what it meets";
		EXPECT_LT(worstUpright, 60.0f);
		EXPECT_TRUE(fight.World().Read("Player").balanced);
	}
}

TEST(Fight, OnTheGroundOneKickAtATime)
{
	Fight fight;
	const Rukkus::RK_Controller& controller = *fight.Player().controller;
	fight.Press(EKey::C);
	fight.World().Steps(5);
	fight.Press(EKey::Z);
	fight.World().Steps(5);
	EXPECT_TRUE(controller.kickingRight);
	EXPECT_FALSE(controller.kickingLeft);
	fight.Release(EKey::C);
	fight.World().Steps(3);
	EXPECT_TRUE(controller.kickingLeft);
	fight.Release(EKey::Z);
	fight.World().Steps(2);
	EXPECT_FALSE(controller.kicking);
}

} // namespace
