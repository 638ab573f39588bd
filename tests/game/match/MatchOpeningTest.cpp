// A match's first seconds, headless with the physics running: the wave comes
// at the player at once, but a player who stands and looks keeps all its
// health for the first two seconds, and one who walks into the fight (the
// self-playing match) loses at most one enemy blow's worth at the first
// clash. Before one swing counted once, a hammer's swing took the head, the
// chest and an arm at once: 40 to 60 of 100 within two seconds.

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "damage/RK_Health.h"
#include "match/RK_EnemySpawner.h"

#include "eng/PreferencesStore.h"
#include "eng/Random.h"
#include "eng/RigidBody.h"
#include "eng/SceneList.h"
#include "eng/SceneManager.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using namespace Rukkus;

constexpr double cStep = 0.02;

/// The player's health and the nearest enemy's distance at the times that matter.
struct Opening
{
	float healthAt2 = 0.0f, healthAt3 = 0.0f;
	/// Seconds until an enemy's hips came within 2.5 m of the player's; -1 never.
	double enemyArrived = -1.0;
};

Opening PlayOpening(uint64_t seed, bool autoplay)
{
	eng::PreferencesStore store;
	gametest::FighterWorld world;
	world.Fixture().GetEngine().GetRandom().Seed(seed);
	eng::SceneList scenes;
	std::string error;
	EXPECT_TRUE(scenes.Load(std::string(RK_DATA_DIR) + "/scenes.json", error)) << error;
	eng::SceneManager manager{world.Fixture().GetEngine(), world.Fixture().GetLoader(), scenes};
	Opening opening;
	if (!manager.LoadScene("3. Gameplay"))
	{
		ADD_FAILURE() << manager.GetLastError();
		return opening;
	}
	RK_EnemySpawner& spawner = *world.GetScene().FindComponent<RK_EnemySpawner>();
	spawner.playerAI = autoplay;
	world.Steps(1);
	const RK_Dependencies& player = *spawner.player->GetComponent<RK_Dependencies>();
	for (double t = cStep; t <= 3.0 + 1e-9; t += cStep)
	{
		world.Steps(1);
		const eng::Vec3 hips = player.player->rootPhysics->GetPosition();
		float nearest = 1e9f;
		for (const RK_Dependencies* fighter : world.GetScene().FindComponents<RK_Dependencies>())
			if (fighter != &player)
				nearest = std::min(nearest, eng::Distance(fighter->player->rootPhysics->GetPosition(), hips));
		if (opening.enemyArrived < 0.0 && nearest < 2.5f)
			opening.enemyArrived = t;
		if (t <= 2.0 + 1e-9)
			opening.healthAt2 = player.health->playerHealth;
		opening.healthAt3 = player.health->playerHealth;
	}
	return opening;
}

// The seeds whose standing player was hit soonest over 100 matches (2.3 to
// 2.6 s), and self-played seeds whose first clash took 40 to 60 in one swing.
TEST(MatchOpening, TheWaveComesAtOnceButGivesThePlayerAMomentAndOneBlowAtATime)
{
	for (const uint64_t seed : {13, 29, 57})
	{
		SCOPED_TRACE("standing, seed " + std::to_string(seed));
		const Opening opening = PlayOpening(seed, false);
		EXPECT_EQ(opening.healthAt2, 100.0f) << "hurt in the first two seconds";
		EXPECT_GT(opening.enemyArrived, 0.0) << "no enemy came within 2.5 m in 3 s";
	}
	for (const uint64_t seed : {1, 8, 9})
	{
		SCOPED_TRACE("self-played, seed " + std::to_string(seed));
		const Opening opening = PlayOpening(seed, true);
		// The hardest enemy blow, a hammer on the head, takes 30.
		EXPECT_GE(opening.healthAt3, 70.0f);
		EXPECT_LT(opening.healthAt3, 100.0f) << "the player walked into the fight and was struck";
	}
}

} // namespace
