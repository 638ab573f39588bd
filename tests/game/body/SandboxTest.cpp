#include "FighterWorld.h"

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

	world.Steps(cStepsPerSecond);
	for (int step = 0; step < 59 * cStepsPerSecond; ++step)
	{
		world.Steps(1);
		for (const std::string& name : names)
		{
			const Rukkus::FighterReading reading = world.Read(name);
			ASSERT_TRUE(reading.alive && reading.balanced && reading.active) << name << " at step " << step;
			heights[name].push_back(reading.Position(Rukkus::EBodyPart::Root).y);
			worstUpright[name] = std::max(worstUpright[name], reading.uprightDegrees);
		}
	}
	EXPECT_TRUE(world.Read("Player").isPlayer);
	EXPECT_FALSE(world.Read("EnemyAhead").isPlayer);
	for (const std::string& name : names)
	{
		std::vector<float> sorted = heights[name];
		std::sort(sorted.begin(), sorted.end());
		const float median = sorted[sorted.size() / 2];
		EXPECT_NEAR(median, 1.05f, 0.1f) << name;
		EXPECT_LT(sorted.back() - median, 0.05f) << name;
		EXPECT_LT(median - sorted.front(), 0.05f) << name;
		EXPECT_LT(worstUpright[name], 10.0f) << name;
	}
}

} // namespace
