// The match's camera shows the fight: in self-played matches, whenever the
// player's fighter lives, at least one live enemy's hips are on the screen.
// With the camera following the fighter alone, the enemy was off screen in
// a quarter of the match (behind the fighter, or beside it after backing off).

#include "GameRun.h"

#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

TEST(MatchCamera, ALiveEnemyIsOnScreenWhileThePlayerLives)
{
	for (const int seed : {1, 2, 3})
	{
		SCOPED_TRACE(testing::Message() << "seed " << seed);
		const std::string trace = support::TempPath("match-camera-" + std::to_string(seed) + ".csv");
		const gametest::GameRun run = gametest::RunGame(
		    "--headless --scene \"3. Gameplay\" --autoplay --seconds 40 --seed " + std::to_string(seed) + " --prefs " +
		    support::TempPath("match-camera-prefs.json") + " --trace " + trace);
		ASSERT_EQ(run.exitCode, 0) << run.output;

		// Every half second (25 physics steps of 0.02 s): is the player alive,
		// and is a live enemy on screen?
		struct Sample
		{
			bool playerAlive = false;
			bool enemyShown = false;
		};
		std::map<int, Sample> samples;
		const support::CsvTable table = support::ReadCsv(trace);
		for (const auto& row : table.rows)
		{
			const int step = std::stoi(table.Cell(row, "step"));
			if (step % 25 != 0)
				continue;
			Sample& sample = samples[step];
			const bool alive = table.Cell(row, "alive") == "1";
			if (table.Cell(row, "is_player") == "1")
				sample.playerAlive = alive;
			else if (alive && table.Cell(row, "on_screen") == "1")
				sample.enemyShown = true;
		}
		int lived = 0;
		int shown = 0;
		for (const auto& [step, sample] : samples)
			if (sample.playerAlive)
			{
				++lived;
				shown += sample.enemyShown ? 1 : 0;
			}
		ASSERT_GT(lived, 20);
		// A glide of a tenth of a second after a sudden move may lose it for a sample.
		EXPECT_GE(shown, lived * 95 / 100) << shown << " of " << lived;
	}
}

} // namespace
