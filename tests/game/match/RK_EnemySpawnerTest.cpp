// The spawner's draws and placement, on small stand-in templates: the wave
// size, the spawn area, the spawn effects and the spawn sound.

#include "match/RK_EnemySpawner.h"

#include "GameRegistry.h"

#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using Rukkus::RK_EnemySpawner;

/// A spawner whose enemies are a helmet with no fighter in it, on a spawn
/// point at (10, 1, -4), with the given scene-data fields added.
class Spawner : public ::testing::Test
{
protected:
	// Clips end in game time through the audio system.
	Spawner() { fixture.GetScene().AddSystem<eng::AudioSystem>(fixture.GetScene()); }

	void Load(const std::string& fields, uint64_t seed = 1)
	{
		fixture.GetEngine().GetRandom().Seed(seed);
		ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [
			{"name": "Effects"},
			{"name": "Spawner", "components": [
				{"type": "RK_EnemySpawner", "enemies": ["armour/Helmet.json"], "spawnPoint": "Spawner/Enemies",
				 "spawnPointPlayer": "Spawner/Start", "playerObj": "armour/Bandana.json",
				 "spawnParticle": "effects/Spawn.json", "particleContainer": "Effects", "spawnAudioSource": "Spawner")" +
		                                  fields + R"(},
				{"type": "SoundEmitter", "clip": "spawn"}],
			 "children": [{"name": "Enemies", "position": [10, 1, -4]}, {"name": "Start", "position": [0, 0, -6]}]}]})"))
		    << fixture.GetError();
		fixture.Step();
		spawner = fixture.Get<RK_EnemySpawner>("Spawner");
	}
	/// The enemies created so far, in creation order.
	std::vector<eng::SceneObject*> Enemies()
	{
		std::vector<eng::SceneObject*> enemies;
		for (eng::SceneObject* object : fixture.GetScene().GetRootObjects())
			if (object->name.rfind("Helmet ", 0) == 0)
				enemies.push_back(object);
		return enemies;
	}

	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
	RK_EnemySpawner* spawner = nullptr;
};

// Whatever the scene data says, each match draws a wave of 1, 2 or 3.
TEST_F(Spawner, WavesHoldOneToThreeEnemiesEquallyOften)
{
	constexpr int cMatches = 600;
	std::map<int, int> waves;
	for (int seed = 1; seed <= cMatches; ++seed)
	{
		Load(R"(, "totalEnemy": 7)", static_cast<uint64_t>(seed));
		ASSERT_EQ(static_cast<int>(Enemies().size()), spawner->totalEnemy) << "seed " << seed;
		++waves[spawner->totalEnemy];
	}
	ASSERT_EQ(waves.size(), 3u);
	for (const auto& [size, count] : waves)
	{
		EXPECT_GE(size, 1);
		EXPECT_LE(size, 3);
		// 200 expected; 50 is more than four standard deviations.
		EXPECT_NEAR(count, cMatches / 3, 50) << size << " enemies";
	}
}

TEST_F(Spawner, EnemiesAppearBesideTheSpawnPointFacingTheWorld)
{
	Load(R"(, "posRandomX": 3, "posRandomZ": 0)");
	std::set<int> offsets;
	for (int wave = 0; wave < 60; ++wave)
		spawner->Spawn();
	for (const eng::SceneObject* enemy : Enemies())
	{
		const eng::Vec3 offset = enemy->GetPosition() - eng::Vec3{10, 1, -4};
		const int x = static_cast<int>(std::lround(offset.x));
		EXPECT_NEAR(offset.x, static_cast<float>(x), 1e-4f) << "whole metres";
		EXPECT_GE(x, 2);
		EXPECT_LE(x, 7);
		offsets.insert(x);
		EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
		EXPECT_NEAR(offset.z, 5.0f, 1e-4f);
		EXPECT_LT(eng::AngleDegrees(enemy->GetRotation(), eng::Quat::Identity()), 1e-3f);
	}
	EXPECT_EQ(offsets.size(), 6u) << "every offset from +2 to +7 comes up";

	// The player's fighter appears on its own point, with its own effect.
	ASSERT_NE(spawner->player.Get(), nullptr);
	EXPECT_LT(eng::Distance(spawner->player->GetPosition(), {0, 0, -6}), 1e-5f);
}

// Two enemies of a wave never appear at one spot (they stood inside one
// another): a drawn spot already taken gives way to the next free one of the
// area. An area of one spot still holds the whole wave.
TEST_F(Spawner, EnemiesOfAWaveAppearAtSpotsOfTheirOwn)
{
	struct Case
	{
		const char* fields;
		size_t spotsPerWave;
	};
	for (const Case c : {Case{R"(, "posRandomX": 1, "posRandomZ": 1)", 3}, Case{"", 1}})
	{
		SCOPED_TRACE(c.fields);
		Load(c.fields);
		const size_t firstWave = Enemies().size();
		spawner->totalEnemy = 3;
		for (int wave = 0; wave < 30; ++wave)
		{
			spawner->Spawn();
			const std::vector<eng::SceneObject*> enemies = Enemies();
			std::set<std::pair<long, long>> spots;
			for (size_t i = enemies.size() - 3; i < enemies.size(); ++i)
			{
				const eng::Vec3 offset = enemies[i]->GetPosition() - eng::Vec3{15, 1, 1};
				EXPECT_LE(std::abs(offset.x + 0.5f), 0.51f) << "within the area";
				EXPECT_LE(std::abs(offset.z + 0.5f), 0.51f);
				spots.insert({std::lround(offset.x), std::lround(offset.z)});
			}
			EXPECT_EQ(spots.size(), c.spotsPerWave) << "wave " << wave;
		}
		EXPECT_EQ(Enemies().size(), firstWave + 90);
	}
}

TEST_F(Spawner, AWaveShowsOneEffectPerEnemyAtTheSpawnPointAndPlaysItsSound)
{
	Load("");
	const size_t firstEffects = fixture.Find("Effects")->GetChildren().size();
	EXPECT_EQ(firstEffects, static_cast<size_t>(1 + spawner->totalEnemy)) << "the player's, then one per enemy";

	fixture.Step(80); // the first wave's sound and effects are over
	auto* sound = fixture.Get<eng::SoundEmitter>("Spawner");
	ASSERT_FALSE(sound->IsPlaying());
	const size_t before = fixture.Find("Effects")->GetChildren().size();
	spawner->totalEnemy = 3;
	spawner->Spawn();
	const std::vector<eng::SceneObject*>& effects = fixture.Find("Effects")->GetChildren();
	ASSERT_EQ(effects.size(), before + 3);
	for (size_t i = before; i < effects.size(); ++i)
		EXPECT_LT(eng::Distance(effects[i]->GetPosition(), {10, 1, -4}), 1e-5f) << "on the spawn point itself";
	EXPECT_TRUE(sound->IsPlaying());

	// An empty wave shows nothing but still plays the sound.
	fixture.Step(100);
	ASSERT_FALSE(sound->IsPlaying());
	const size_t settled = fixture.Find("Effects")->GetChildren().size();
	spawner->totalEnemy = 0;
	spawner->Spawn();
	EXPECT_EQ(fixture.Find("Effects")->GetChildren().size(), settled);
	EXPECT_TRUE(sound->IsPlaying());
}

// Bad data makes an empty wave, never a crash.
TEST_F(Spawner, NoEnemyTemplatesMakeAnEmptyWave)
{
	Load("");
	const size_t first = Enemies().size();
	spawner->enemies.clear();
	spawner->Spawn();
	spawner->enemies = {eng::TemplateRef{}};
	spawner->Spawn();
	EXPECT_EQ(Enemies().size(), first);
}

} // namespace
