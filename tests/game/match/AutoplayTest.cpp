// --autoplay hands the player's fighter to the AI and ends the run with one
// "match:" line once the match is decided, its gold and level saved.

#include "GameRun.h"

#include "eng/PreferencesStore.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

/// The figures of a "match:" line.
struct MatchLine
{
	std::string outcome;
	double seconds = 0.0;
	int kills = -1, gold = -1, level = -1;
};

/// Reads output that must be exactly one "match:" line; false otherwise.
bool ReadMatchLine(const std::string& output, MatchLine& out)
{
	char outcome[16] = {};
	int consumed = 0;
	if (std::sscanf(output.c_str(), "match: %15s after %lf s, kills %d, gold %d, level %d\n%n", outcome, &out.seconds,
	                &out.kills, &out.gold, &out.level, &consumed) != 5)
		return false;
	out.outcome = outcome;
	return static_cast<size_t>(consumed) == output.size() && output.back() == '\n';
}

gametest::GameRun Rukkus(const std::string& arguments) { return gametest::RunGame(arguments); }

TEST(Autoplay, AWonMatchEndsTheRunWithItsLineAndSavesGoldAndLevel)
{
	const std::string prefs = support::TempPath("autoplay-won.json");
	std::remove(prefs.c_str());
	const std::string data = gametest::DataWithDoomedEnemies("autoplay-data");
	const gametest::GameRun run = Rukkus(
	    "--headless --scene \"3. Gameplay\" --autoplay --seconds 300 --seed 4 --prefs " + prefs + " --data " + data);
	std::filesystem::remove_all(data);
	ASSERT_EQ(run.exitCode, 0) << run.output;
	MatchLine line;
	ASSERT_TRUE(ReadMatchLine(run.output, line)) << run.output;
	EXPECT_EQ(line.outcome, "won");
	EXPECT_LT(line.seconds, 1.0) << "the run ends as soon as the match is won";
	EXPECT_GE(line.kills, 1);
	EXPECT_LE(line.kills, 3);
	EXPECT_GE(line.gold, 40 * line.kills);
	EXPECT_LE(line.gold, 100 * line.kills);
	EXPECT_EQ(line.level, 2);

	eng::PreferencesStore saved(prefs);
	EXPECT_EQ(saved.GetInt("OWNEDMONEYKEY"), 3000 + line.gold);
	EXPECT_EQ(saved.GetInt("CURRENTLEVELKEY"), 2);
}

// With ads allowed the self-playing match opens with no interstitial (nobody
// would close it); a script then presses the win screen's reward button, and
// once the 5 s video has run the match's gold has been paid twice.
TEST(Autoplay, AScriptCanTakeTheRewardOfAWonMatch)
{
	const std::string prefs = support::TempPath("autoplay-reward.json");
	std::remove(prefs.c_str());
	eng::PreferencesStore(prefs).SetInt("ADSCONSENT", 1);
	const std::string data = gametest::DataWithDoomedEnemies("autoplay-reward-data");
	const std::string dump = support::TempPath("autoplay-reward-ui.json");
	const std::string match = "--headless --scene \"3. Gameplay\" --autoplay --seed 4 --data " + data;
	const gametest::GameRun won =
	    Rukkus(match + " --seconds 300 --prefs " + support::TempPath("autoplay-scratch.json") + " --ui-dump " + dump);
	const auto reward = gametest::ReadUiDump(dump).Find("Screens/Win/Reward");
	ASSERT_TRUE(reward && reward->json.value("interactable", false)) << won.output;

	const gametest::GameRun run = Rukkus(match + " --seconds 8 --prefs " + prefs + " --input " +
	                                     gametest::WriteScript("reward.txt", reward->Click(1.5)));
	std::filesystem::remove_all(data);
	ASSERT_EQ(run.exitCode, 0) << run.output;
	MatchLine line;
	ASSERT_TRUE(ReadMatchLine(run.output, line)) << run.output;
	EXPECT_EQ(line.outcome, "won");
	EXPECT_EQ(eng::PreferencesStore(prefs).GetInt("OWNEDMONEYKEY"), 3000 + 2 * line.gold);
}

// The fighters spawn 4.5 m apart or more and a strike needs a wind-up of at
// least 0.5 s once within reach: a match cannot be decided in its first
// second (a sword may decide it in the next).
TEST(Autoplay, AMatchStillGoingWhenTheTimeRunsOutIsUnfinished)
{
	const std::string prefs = support::TempPath("autoplay-unfinished.json");
	std::remove(prefs.c_str());
	const gametest::GameRun run = Rukkus("--headless --scene \"3. Gameplay\" --autoplay --seconds 1 --prefs " + prefs);
	EXPECT_EQ(run.exitCode, 0) << run.output;
	EXPECT_EQ(run.output, "match: unfinished after 1.0 s, kills 0, gold 0, level 1\n");
}

TEST(Autoplay, ASceneWithoutAMatchIsRefused)
{
	const gametest::GameRun run = Rukkus("--headless --scene Sandbox --autoplay --seconds 1");
	EXPECT_NE(run.exitCode, 0);
	EXPECT_NE(run.output.find("--autoplay: scene 'Sandbox' has no enemy spawner"), std::string::npos) << run.output;
}

} // namespace
