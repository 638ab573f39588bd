/*
 * Checks the sandbox scene as it is loaded from the data folder. One test runs it for a minute,
 * collecting each fighter's hip height and worst tilt and judging them at the end; the other takes
 * a single step and compares places, facings, tags and container links with the expected layout.
 */
#include "FighterWorld.h"
#include "body/RK_State.h"
#include "damage/RK_Dismemberment.h"

#include "eng/Layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

constexpr int cStepsPerSecond = 50;

// Every fighter of the sandbox stands on its own for a minute.
TEST(Sandbox, EveryFighterStandsForAMinute)
{
	gametest::FighterWorld world;
	world.LoadFile("scenes/Sandbox.json");
	const std::vector<std::string> names = {"Player", "EnemyAhead", "EnemyRight"};
	std::map<std::string, std::vector<float>> heights;
	std::map<std::string, float> worstUpright;

	// The first second is for settling and is not measured, which leaves 59 s, or 2950 samples per
	// fighter.
	world.Steps(cStepsPerSecond);
	for (int step = 0; step < 59 * cStepsPerSecond; ++step)
	{
		world.Steps(1);
		for (const std::string& name : names)
		{
			const Rukkus::FighterReading reading = world.Read(name);
			ASSERT_TRUE(reading.alive && reading.balanced && reading.active) << name << " at step " << step;
			heights[name].push_back(reading.Position(Rukkus::EBodyPart::Root).y);
			// A map entry starts at 0 when first used, so the first reading always counts.
			worstUpright[name] = std::max(worstUpright[name], reading.uprightDegrees);
		}
	}
	EXPECT_TRUE(world.Read("Player").isPlayer);
	EXPECT_FALSE(world.Read("EnemyAhead").isPlayer);
	for (const std::string& name : names)
	{
		std::vector<float> sorted = heights[name];
		std::sort(sorted.begin(), sorted.end());
		// Heights are judged against the median, so a steady offset of up to 0.1 m passes while a
		// single hop or sag of 0.05 m fails.
		const float median = sorted[sorted.size() / 2];
		EXPECT_NEAR(median, 1.05f, 0.1f) << name;
		EXPECT_LT(sorted.back() - median, 0.05f) << name;
		EXPECT_LT(median - sorted.front(), 0.05f) << name;
		EXPECT_LT(worstUpright[name], 10.0f) << name;
	}
}

struct Placement
{
	const char* name;
	eng::Vec3 position;
	eng::Vec3 facing;
};

// The player's fighter at the origin facing +z; the other two stand ahead of
// it, facing it; the shared containers are in place with the death screen hidden.
TEST(Sandbox, FightersStandWhereTheArenaPutsThem)
{
	gametest::FighterWorld world;
	world.LoadFile("scenes/Sandbox.json");
	world.Steps(1);
	// EnemyRight stands 4 m from the origin, and its facing normalizes to (-0.6, 0, -0.8),
	// straight back at the player.
	const Placement placements[] = {
	    {"Player", {0, 0, 0}, {0, 0, 1}},
	    {"EnemyAhead", {0, 0, 3}, {0, 0, -1}},
	    {"EnemyRight", {2.4f, 0, 3.2f}, eng::Vec3{-3, 0, -4}.Normalized()},
	};
	for (const Placement& placement : placements)
	{
		const eng::SceneObject& top = world.Fighter(placement.name).GetSceneObject();
		EXPECT_LT(eng::Distance(top.GetPosition(), placement.position), 1e-3f) << placement.name;
		EXPECT_LT(eng::AngleDegrees(top.Forward(), placement.facing), 0.5f) << placement.name;
		// Compares two yes-or-no answers, so it fails both for a player without the tag and for an
		// enemy with it.
		EXPECT_EQ(top.tag == "Player", std::string(placement.name) == "Player") << placement.name;
	}
	const Rukkus::RK_Dependencies& player = world.Fighter("Player");
	const eng::SceneObject* deathCanvas = world.Fixture().Find("Containers/DeathCanvas");
	ASSERT_NE(deathCanvas, nullptr);
	EXPECT_FALSE(deathCanvas->IsActiveSelf());
	EXPECT_EQ(player.state->deathScreen.Get(), deathCanvas);
	EXPECT_TRUE(world.Fighter("EnemyAhead").state->deathScreen == nullptr);
	EXPECT_EQ(player.dismember->dismemberContainer.Get(), world.Fixture().Find("Containers/Dismember_Container"));
	// An unknown layer name becomes -1 here, so the check can fail normally instead of reading an
	// empty optional.
	EXPECT_EQ(world.Fixture().Find("Ground")->layer, eng::Layers::NameToLayer("Ground").value_or(-1));
}

} // namespace
