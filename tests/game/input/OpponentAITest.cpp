// The opponent AI with the physics running: an enemy fighter driven by it
// against the player's fighter, whose snapshot no device writes here.

#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "damage/RK_Health.h"
#include "input/RK_Inputs.h"

#include "eng/Engine.h"
#include "eng/Random.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace
{

using Rukkus::RK_Dependencies;
using Rukkus::RK_Inputs;

constexpr int cStepsPerSecond = 50;
/// Hips to hips: the player's target point is then 1.65 m from the enemy's
/// hips, within the template's attack range.
constexpr float cWithinReach = 1.4f;

/// The player at the origin facing +z and an AI enemy `distance` ahead, facing
/// it (or turned by enemyYawDegrees); one frame has run (the AI's first move is
/// chosen) unless told not to.
class Duel
{
public:
	explicit Duel(float distance, const std::string& enemyOverrides = "", bool runFirstFrame = true,
	              float enemyYawDegrees = 180.0f)
	{
		char enemy[512];
		std::snprintf(enemy, sizeof enemy,
		              R"({"template": "fighters/Fighter.json", "name": "Enemy", "position": [0, 0, %g],
		                  "rotation": [0, %g, 0], "overrides": {"": {%s}}})",
		              static_cast<double>(distance), static_cast<double>(enemyYawDegrees), enemyOverrides.c_str());
		const std::string player = R"({"template": "fighters/Fighter.json", "name": "Player", "tag": "Player",
			"overrides": {"": {"RK_Health": {"isEnemy": false},
			                   "RK_Inputs": {"simpleAI": false, "isMobileMode": true}}}})";
		world.LoadText(gametest::ArenaWith(player + ",\n" + enemy));
		if (runFirstFrame)
			world.Steps(1);
	}

	RK_Dependencies& Enemy() { return world.Fighter("Enemy"); }
	RK_Inputs& AI() { return *Enemy().inputs; }
	RK_Dependencies& Player() { return world.Fighter("Player"); }
	/// What the AI measures: the enemy's hips to the player's target point.
	float Distance()
	{
		return eng::Distance(Enemy().player->rootPhysics->GetPosition(), Player().health->targetPos->GetPosition());
	}
	eng::Vec3 EnemyHips() { return Enemy().player->rootPhysics->GetPosition(); }
	/// Sets the movement mode, as if the AI had chosen it.
	void Mode(RK_Inputs::EMove mode) { AI().SetMove(mode); }

	gametest::FighterWorld world;
};

// An attack starts as soon as the target is within the attack range, holds
// its input for 0.5 to 1.5 s, and blocks the next one as long again.
TEST(OpponentAI, WithinReachItAttacksHoldsAndCoolsDown)
{
	Duel duel(cWithinReach);
	ASSERT_LT(duel.Distance(), duel.AI().attackRange);
	RK_Inputs& ai = duel.AI();
	duel.world.Steps(1);
	ASSERT_TRUE(ai.keyPunchLeft_Input || ai.keyPunchRight_Input) << "attacks in its first decision";
	ASSERT_TRUE(ai.actionPerform);
	const bool guard = ai.keyPunchLeft_Input;
	const float hold = ai.actionTime;
	EXPECT_GE(hold, 0.5f);
	EXPECT_LE(hold, 1.5f);

	int held = 0;
	while ((guard ? ai.keyPunchLeft_Input : ai.keyPunchRight_Input) && held < 2 * cStepsPerSecond)
		duel.world.Steps(1), ++held;
	EXPECT_NEAR(static_cast<float>(held) / cStepsPerSecond, hold, 0.05f);
	int cooling = 0;
	while (ai.actionPerform && cooling < 2 * cStepsPerSecond)
		duel.world.Steps(1), ++cooling;
	EXPECT_NEAR(static_cast<float>(cooling) / cStepsPerSecond, hold, 0.05f) << "the cooldown lasts as long";
	EXPECT_TRUE(ai.GetMove() == RK_Inputs::EMove::Forward || ai.GetMove() == RK_Inputs::EMove::Backward)
	    << "then it approaches or retreats";
}

TEST(OpponentAI, ItApproachesToWithinReachOnItsOwnLegs)
{
	Duel duel(4.5f);
	duel.Mode(RK_Inputs::EMove::Forward);
	bool walkedIn = false;
	for (int step = 0; step < 3 * cStepsPerSecond && !walkedIn; ++step)
	{
		duel.world.Steps(1);
		walkedIn = duel.Distance() < duel.AI().attackRange;
		ASSERT_FALSE(duel.Enemy().state->isKnockedOut);
	}
	EXPECT_TRUE(walkedIn);
	EXPECT_TRUE(duel.Enemy().state->balanced);
}

// An approach heads straight for the target whichever way the hips face: an
// enemy standing side-on to the player walks at it from its first step. Two
// fighters that each walked along their hips' forward axis, turning toward
// the other as they went, circled each other at 2.5 m for minutes.
TEST(OpponentAI, AnApproachHeadsStraightForTheTarget)
{
	for (const float yaw : {90.0f, 270.0f})
	{
		SCOPED_TRACE(yaw);
		Duel duel(4.0f, "", true, yaw);
		duel.Mode(RK_Inputs::EMove::Forward);
		duel.world.Steps(1);
		const eng::Vec3 hips = duel.EnemyHips();
		const eng::Vec3 target = duel.Player().health->targetPos->GetPosition();
		const eng::Vec3 toTarget = eng::Vec3{target.x - hips.x, 0.0f, target.z - hips.z}.Normalized();
		EXPECT_GT(eng::Dot(duel.Enemy().controller->moveDir, toTarget), 0.99f);
		bool walkedIn = false;
		for (int step = 0; step < 2 * cStepsPerSecond && !walkedIn; ++step)
		{
			duel.world.Steps(1);
			walkedIn = duel.Distance() < duel.AI().attackRange;
		}
		EXPECT_TRUE(walkedIn);
	}
}

// A target beyond tracking range is not approached, and once it is in range
// again the enemy comes for it: the approach that lost its target waits and
// looks again (it used to stand for the rest of the match).
TEST(OpponentAI, ATargetBeyondTrackingRangeIsNotApproachedUntilItIsInRangeAgain)
{
	Duel duel(6.0f);
	duel.Mode(RK_Inputs::EMove::Forward);
	const eng::Vec3 start = duel.EnemyHips();
	duel.world.Steps(cStepsPerSecond);
	EXPECT_NE(duel.AI().GetMove(), RK_Inputs::EMove::Forward);
	EXPECT_TRUE(duel.Enemy().controller->moveDir.IsZero());
	EXPECT_LT(eng::Distance(duel.EnemyHips(), start), 0.1f);

	duel.Enemy().controller->headTrackDistance = 10.0f;
	bool walkedIn = false;
	for (int step = 0; step < 8 * cStepsPerSecond && !walkedIn; ++step)
	{
		duel.world.Steps(1);
		walkedIn = duel.Distance() < duel.AI().attackRange;
	}
	EXPECT_TRUE(walkedIn) << "came for it again";
}

// A target fallen from the ground they shared (here the enemy stands on a
// 3 m ledge above it) is not followed over the edge.
TEST(OpponentAI, ATargetFallenBelowIsNotFollowedOverTheEdge)
{
	const std::string player = R"({"template": "fighters/Fighter.json", "name": "Player", "tag": "Player",
		"overrides": {"": {"RK_Health": {"isEnemy": false}, "RK_Inputs": {"simpleAI": false, "isMobileMode": true}}}})";
	const std::string enemy = R"({"template": "fighters/Fighter.json", "name": "Enemy", "position": [0, 3, 4.5],
		"rotation": [0, 180, 0], "overrides": {"": {"RK_Controller": {"headTrackDistance": 10}}}},
		{"name": "Ledge", "layer": "Ground", "position": [0, 1.5, 5], "components": [{"type": "BoxCollider", "size": [3, 3, 3]}]})";
	gametest::FighterWorld world;
	world.LoadText(gametest::ArenaWith(player + ",\n" + enemy));
	world.Steps(1);
	RK_Dependencies& ai = world.Fighter("Enemy");
	ai.inputs->SetMove(RK_Inputs::EMove::Forward);
	for (int step = 0; step < 6 * cStepsPerSecond; ++step)
	{
		world.Steps(1);
		ASSERT_GT(ai.player->rootPhysics->GetPosition().y, 3.5f) << "stays on the ledge, step " << step;
	}
	EXPECT_TRUE(ai.state->balanced);
}

// A strafe keeps the sideways line of its first frame for 3 s, cannot attack
// meanwhile, stops, and 3 or 4 s later the AI picks its next move.
TEST(OpponentAI, AStrafeRunsSidewaysForThreeSecondsThenWaits)
{
	Duel duel(4.0f);
	duel.Mode(RK_Inputs::EMove::StrafeRight);
	const eng::Vec3 start = duel.EnemyHips();
	const eng::Vec3 right = duel.Enemy().player->rootPhysics->GetSceneObject().Right();
	duel.world.Steps(1);
	const eng::Vec3 line = duel.Enemy().controller->moveDir;
	EXPECT_GT(eng::Dot(line, right), 0.99f);
	for (int step = 0; step < 3 * cStepsPerSecond - 3; ++step)
	{
		duel.world.Steps(1);
		EXPECT_EQ(duel.Enemy().controller->moveDir, line);
		EXPECT_FALSE(duel.AI().keyPunchLeft_Input || duel.AI().keyPunchRight_Input);
	}
	EXPECT_GT(eng::Dot(duel.EnemyHips() - start, right), 2.0f) << "went to its right";
	duel.world.Steps(4);
	EXPECT_TRUE(duel.AI().endOfStrafe);
	EXPECT_FALSE(duel.AI().actionPerform);
	EXPECT_TRUE(duel.Enemy().controller->moveDir.IsZero());

	int waited = 0;
	while (duel.AI().endOfStrafe && waited < 5 * cStepsPerSecond)
		duel.world.Steps(1), ++waited;
	const float seconds = static_cast<float>(waited) / cStepsPerSecond;
	EXPECT_TRUE(std::fabs(seconds - 3.0f) < 0.05f || std::fabs(seconds - 4.0f) < 0.05f) << seconds;
}

TEST(OpponentAI, ARetreatBacksAwayToItsRetreatRange)
{
	Duel duel(4.0f);
	duel.Mode(RK_Inputs::EMove::Backward);
	int steps = 0;
	while (duel.AI().GetMove() == RK_Inputs::EMove::Backward && steps < 5 * cStepsPerSecond)
	{
		duel.world.Steps(1), ++steps;
		if (duel.AI().GetMove() == RK_Inputs::EMove::Backward)
		{
			EXPECT_EQ(duel.AI().key_Inputs, (eng::Vec2{0.0f, -1.0f}));
		}
	}
	EXPECT_NE(duel.AI().GetMove(), RK_Inputs::EMove::Backward);
	EXPECT_GE(duel.Distance(), duel.AI().retreatRange);
	EXPECT_TRUE(duel.Enemy().state->balanced);
}

TEST(OpponentAI, ADeadTargetIsLeftAlone)
{
	Duel duel(4.5f);
	duel.Mode(RK_Inputs::EMove::Forward);
	duel.world.Steps(5);
	duel.Player().state->Die();
	duel.world.Steps(2);
	EXPECT_TRUE(duel.Enemy().controller->moveDir.IsZero());
	EXPECT_EQ(duel.AI().key_Inputs.y, 0.0f);
}

// A boss's third draw of the special option is a jump held 0.5 s; 0.5 s after
// it the landing costs the player, standing on the ground, 15 health. Other
// fighters guard instead. Each seed is one first attack, with two special
// draws already counted; a third of them draw the special option again. The
// enemy is bare-handed, so that a punch within reach takes no health.
TEST(OpponentAI, OnlyABossStompsAndAStompCosts15)
{
	for (const bool boss : {true, false})
	{
		SCOPED_TRACE(boss ? "boss" : "not a boss");
		int jumps = 0;
		for (uint64_t seed = 1; seed <= 15; ++seed)
		{
			const std::string bareHanded = R"("RK_Weapons": {"weaponsHolder": []})";
			Duel duel(cWithinReach, (boss ? R"("RK_Inputs": {"isBoss": true}, )" : "") + bareHanded, false);
			duel.world.GetScene().GetEngine().GetRandom() = eng::Random(seed);
			duel.AI().canDoUltCount = 2;
			// The first decision comes once head tracking has found the player.
			duel.world.Steps(2);
			ASSERT_TRUE(duel.AI().actionPerform);
			const bool jumped = duel.AI().keyJump_Input;
			jumps += jumped ? 1 : 0;
			duel.world.Steps(cStepsPerSecond + 2);
			EXPECT_FLOAT_EQ(duel.Player().health->playerHealth, jumped ? 85.0f : 100.0f) << "seed " << seed;
			if (jumped)
			{
				EXPECT_EQ(duel.AI().canDoUltCount, 0);
			}
		}
		if (boss)
		{
			EXPECT_GT(jumps, 0);
		}
		else
		{
			EXPECT_EQ(jumps, 0);
		}
	}
}

// The arena scene: its two enemies are driven by the AI and get moving.
TEST(OpponentAI, TheArenasEnemiesComeForThePlayer)
{
	gametest::FighterWorld world;
	world.LoadFile("scenes/Arena.json");
	world.Steps(1);
	const eng::Vec3 brawler = world.Fighter("Brawler").player->rootPhysics->GetPosition();
	const eng::Vec3 bruiser = world.Fighter("Bruiser").player->rootPhysics->GetPosition();
	world.Steps(3 * cStepsPerSecond);
	const float moved = std::max(eng::Distance(world.Fighter("Brawler").player->rootPhysics->GetPosition(), brawler),
	                             eng::Distance(world.Fighter("Bruiser").player->rootPhysics->GetPosition(), bruiser));
	EXPECT_GT(moved, 1.0f);
	for (const char* name : {"Brawler", "Bruiser"})
		EXPECT_TRUE(world.Fighter(name).state->isAlive) << name;
}

} // namespace
