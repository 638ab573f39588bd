/*
 * Follows damage from SetDamage to its results: lost health, a falling bar and, for an enemy, one
 * removal from EnemyManager's list and one reward in GameManager's score. Health and bar change
 * within the call, but death is only handled when the world steps, so the tests read playerHealth
 * at once and isAlive after Steps. The first step after loading also matters, as it registers the
 * enemy and fills the bar.
 */
#include "damage/RK_Health.h"

#include "body/RK_State.h"
#include "damage/RK_Dismemberment.h"
#include "match/EnemyManager.h"
#include "match/GameManager.h"

#include "eng/HealthBar.h"
#include "eng/Scene.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Rukkus::EnemyManager;
using Rukkus::RK_Health;

long Registrations(eng::SceneObject* target)
{
	// Entries are counted, not just looked for, because the list can hold the same target more
	// than once.
	const Rukkus::TargetList& enemies = *EnemyManager::GetInstance()->m_enemyList;
	return std::count(enemies.begin(), enemies.end(), eng::Ref<eng::SceneObject>(target));
}

TEST(RK_Health, AnEnemyIsRegisteredByItsTargetPointAndThePlayerIsNot)
{
	for (const bool isPlayer : {false, true})
	{
		SCOPED_TRACE(isPlayer ? "player" : "enemy");
		gametest::FighterWorld world;
		world.LoadArenaWithFighter(isPlayer);
		world.Steps(1);
		const RK_Health& health = *world.Fighter("Fighter").health;
		ASSERT_NE(health.targetPos.Get(), nullptr);
		EXPECT_EQ(Registrations(health.targetPos.Get()), isPlayer ? 0 : 1);
	}
}

TEST(RK_Health, AShieldTakesAFifthOffInWholePoints)
{
	struct Case
	{
		bool shielded;
		float damage;
		float lost;
	};
	// The shield leaves four fifths and drops the fraction: 12 becomes 9.6 and costs 9, 5 becomes
	// exactly 4, and 0.5 becomes 0.4 and costs nothing. Without a shield fractions count, so 0.5
	// costs 0.5.
	for (const Case& c : {Case{true, 12.0f, 9.0f}, Case{true, 5.0f, 4.0f}, Case{true, 0.5f, 0.0f},
	                      Case{false, 12.0f, 12.0f}, Case{false, 0.5f, 0.5f}})
	{
		// Used on its own, with no fighter or scene around it and no bar assigned. It starts at
		// 100, from which the loss is worked out.
		RK_Health health;
		health.isShieldActive = c.shielded;
		health.SetDamage(c.damage);
		EXPECT_FLOAT_EQ(100.0f - health.playerHealth, c.lost) << c.damage << (c.shielded ? " shielded" : "");
	}
}

TEST(RK_Health, TheBarStartsFullAndShowsEachLoss)
{
	gametest::FighterWorld world;
	world.LoadArenaWithFighter(false);
	RK_Health& health = *world.Fighter("Fighter").health;
	eng::HealthBar& bar = world.GetScene().CreateObject("Bar").AddComponent<eng::HealthBar>();
	health.healtBar = &bar;
	// Set before the first step, which takes the bar's maximum from it; 80 differs from the
	// default of 100, so a fixed maximum would show.
	health.playerHealth = 80.0f;
	world.Steps(1);
	EXPECT_FLOAT_EQ(bar.GetMax(), 80.0f);
	EXPECT_FLOAT_EQ(bar.GetValue(), 80.0f);
	health.SetDamage(30.0f);
	// No step in between: SetDamage itself updates the bar, 80 - 30 = 50.
	EXPECT_FLOAT_EQ(bar.GetValue(), 50.0f);
}

// Health of 5 hit for 10 ends at -5: the fighter dies in that frame's late
// update and leaves the registry once, even while it stays at -5.
TEST(RK_Health, UsedUpHealthKillsInTheSameFrameAndUnregistersOnce)
{
	gametest::FighterWorld world;
	world.LoadArenaWithFighter(false);
	world.Steps(1);
	Rukkus::RK_Dependencies& fighter = world.Fighter("Fighter");
	RK_Health& health = *fighter.health;
	// With two entries the count shows how often the fighter unregisters: one removal leaves 1, a
	// repeated one would leave 0.
	EnemyManager::GetInstance()->RegisterEnemy(*health.targetPos); // a second registration of the same point
	health.playerHealth = 5.0f;
	health.SetDamage(10.0f);
	EXPECT_FLOAT_EQ(health.playerHealth, -5.0f);

	world.Steps(1);
	EXPECT_FALSE(fighter.state->isAlive);
	EXPECT_FALSE(health.isEnemy);
	EXPECT_EQ(Registrations(health.targetPos.Get()), 1) << "one of the two registrations left";
	world.Steps(5);
	EXPECT_EQ(Registrations(health.targetPos.Get()), 1);
	EXPECT_FALSE(fighter.state->isAlive);
}

// Every way an enemy can die is one kill: it leaves the registry and pays one
// reward, and blows to the dead body afterwards pay nothing more.
struct DeathCause
{
	// Becomes part of the test's name, so it must be unique and made of letters, digits or
	// underscores.
	const char* label;
	// A plain function pointer, so the lambdas given for it cannot capture anything.
	void (*kill)(Rukkus::RK_Dependencies& fighter);
};

class EnemyDeath : public ::testing::TestWithParam<DeathCause>
{
};

TEST_P(EnemyDeath, LeavesTheRegistryOnceAndPaysOnce)
{
	gametest::FighterWorld world;
	world.LoadArenaWithFighter(false);
	world.Steps(1);
	Rukkus::RK_Dependencies& fighter = world.Fighter("Fighter");
	eng::SceneObject* target = fighter.health->targetPos.Get();
	ASSERT_EQ(Registrations(target), 1);
	Rukkus::GameManager& match = *Rukkus::GameManager::GetInstance();

	GetParam().kill(fighter);
	world.Steps(2);
	EXPECT_FALSE(fighter.state->isAlive);
	EXPECT_EQ(Registrations(target), 0);
	// The reward may lie anywhere from 40 to 100, so the amount actually paid is kept for the
	// exact comparison below. The score is read without a baseline and so has to be 0 before the
	// kill.
	const int paid = match.score;
	EXPECT_GE(paid, 40);
	EXPECT_LE(paid, 100);

	// Uses up the health of a fighter that died by a cut as well, giving it a second reason to
	// die.
	fighter.health->SetDamage(500.0f);
	world.Steps(3);
	EXPECT_EQ(match.score, paid) << "a death by health after the first death pays nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, EnemyDeath,
    ::testing::Values(DeathCause{"HealthUsedUp", [](Rukkus::RK_Dependencies& f) { f.health->SetDamage(100.0f); }},
                      DeathCause{"Beheaded", [](Rukkus::RK_Dependencies& f) { f.dismember->HeadSever(); }},
                      DeathCause{"TrunkCut", [](Rukkus::RK_Dependencies& f) { f.dismember->BodyUpperSever(); }},
                      DeathCause{"LegsAndArmsCut",
                                 [](Rukkus::RK_Dependencies& f)
                                 {
	                                 // All four cuts are needed, since a fighter that has lost
	                                 // only its legs stays alive.
	                                 f.dismember->LegLeftSever();
	                                 f.dismember->LegRightSever();
	                                 f.dismember->ArmLeftSever();
	                                 f.dismember->ArmRightSever();
                                 }}),
    [](const ::testing::TestParamInfo<DeathCause>& param) { return param.param.label; });

} // namespace
