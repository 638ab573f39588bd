// --autoplay hands the player's fighter to the AI and ends the run with one
// "match:" line once the match is decided, its gold and level saved.

#include "eng/PreferencesStore.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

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

struct GameRun
{
	int exitCode = -1;
	std::string output;
};

GameRun Rukkus(const std::string& arguments)
{
	const std::string command = std::string(RK_GAME_BINARY) + " " + arguments + " 2>&1";
	GameRun run;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return run;
	char buffer[512];
	while (fgets(buffer, sizeof buffer, pipe) != nullptr)
		run.output += buffer;
	const int status = pclose(pipe);
	run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return run;
}

// The data folder with a wave of enemies that drop dead at their first
// frame, so that the match is won at once.
std::string DataWithDoomedEnemies(const std::string& name)
{
	namespace fs = std::filesystem;
	const fs::path data = support::TempPath(name);
	fs::remove_all(data);
	fs::copy(RK_DATA_DIR, data, fs::copy_options::recursive);
	std::ofstream(data / "fighters/Doomed.json") << R"({"template": "fighters/Brawler.json", "name": "Doomed",
	          "overrides": {"": {"RK_Health": {"playerHealth": 0}}}})";
	const fs::path scene = data / "scenes/Gameplay.json";
	std::ifstream in(scene);
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	in.close();
	const std::string enemies = R"("enemies": [)";
	const size_t at = text.find(enemies);
	EXPECT_NE(at, std::string::npos);
	text.replace(at, text.find(']', at) - at, enemies + R"("fighters/Doomed.json")");
	std::ofstream(scene) << text;
	return data.string();
}

TEST(Autoplay, AWonMatchEndsTheRunWithItsLineAndSavesGoldAndLevel)
{
	const std::string prefs = support::TempPath("autoplay-won.json");
	std::remove(prefs.c_str());
	const std::string data = DataWithDoomedEnemies("autoplay-data");
	const GameRun run = Rukkus("--headless --scene \"3. Gameplay\" --autoplay --seconds 300 --seed 4 --prefs " + prefs +
	                           " --data " + data);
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

// The fighters spawn 4.5 m apart or more and a strike needs a wind-up of at
// least 0.5 s once within reach: a match cannot be decided in its first
// second (a sword may decide it in the next).
TEST(Autoplay, AMatchStillGoingWhenTheTimeRunsOutIsUnfinished)
{
	const std::string prefs = support::TempPath("autoplay-unfinished.json");
	std::remove(prefs.c_str());
	const GameRun run = Rukkus("--headless --scene \"3. Gameplay\" --autoplay --seconds 1 --prefs " + prefs);
	EXPECT_EQ(run.exitCode, 0) << run.output;
	EXPECT_EQ(run.output, "match: unfinished after 1.0 s, kills 0, gold 0, level 1\n");
}

TEST(Autoplay, ASceneWithoutAMatchIsRefused)
{
	const GameRun run = Rukkus("--headless --scene Sandbox --autoplay --seconds 1");
	EXPECT_NE(run.exitCode, 0);
	EXPECT_NE(run.output.find("--autoplay: scene 'Sandbox' has no enemy spawner"), std::string::npos) << run.output;
}

} // namespace
