// The player's fighter driven by pad lines through the game's own run, and
// the controls it plays with when its bindings file is spoiled.

#include "GameRun.h"

#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace
{

using gametest::FighterRows;
using gametest::RunGame;

/// A headless Sandbox run of the script, traced.
support::CsvTable PlaySandbox(const std::string& script, const std::string& extra = "")
{
	const std::string trace = support::TempPath("pad.csv");
	const gametest::GameRun run =
	    RunGame("--headless --scene Sandbox --seconds 3.5 --input " + gametest::WriteTempFile("pad.txt", script) +
	            " --trace " + trace + " " + extra);
	EXPECT_EQ(run.exitCode, 0) << run.err;
	return support::ReadCsv(trace);
}

// Y puts down the club the fighter starts with, the left stick walks it up
// to the dummy ahead, the right trigger winds a punch up and throws it as it
// comes up, and the dummy goes down. As with the keyboard, the walk-ups end
// within punching reach of the dummy (1.2 to 0.6 m, hips to hips): shorter
// ones stop beyond it, longer ones body to body, where the fist meets the
// chest. Of three, at least two must.
TEST(PadPlay, AScriptOfPadLinesWalksPunchesAndKnocksOutTheDummy)
{
	int knockOuts = 0;
	for (const double walk : {0.3, 0.35, 0.4})
	{
		SCOPED_TRACE(walk);
		char script[256];
		std::snprintf(script, sizeof script,
		              "0.2 down PadY\n0.25 up PadY\n0.5 pad LeftY 1\n%.2f pad LeftY 0\n%.2f pad RightTrigger 1\n"
		              "%.2f pad RightTrigger 0\n",
		              0.5 + walk, 0.5 + walk, 1.5 + walk);
		const support::CsvTable trace = PlaySandbox(script);
		const auto player = FighterRows(trace, "Player");
		ASSERT_FALSE(player.empty());
		float walked = 0.0f;
		bool punched = false;
		EXPECT_EQ(trace.Cell(player.back(), "weapon_right"), "") << "bare-handed";
		for (const auto& row : player)
		{
			walked = std::max(walked, trace.Number(row, "root_z"));
			punched = punched || trace.Number(row, "punching") != 0.0f;
			EXPECT_EQ(trace.Number(row, "knocked_out"), 0.0f) << "the player stays up";
		}
		EXPECT_GT(walked, 0.25f);
		EXPECT_TRUE(punched);
		bool knockedOut = false;
		for (const auto& row : FighterRows(trace, "EnemyAhead"))
			knockedOut = knockedOut || trace.Number(row, "knocked_out") != 0.0f;
		knockOuts += knockedOut ? 1 : 0;
	}
	EXPECT_GE(knockOuts, 2);
}

// A bindings file with an unknown key or two actions on one key is refused
// with one line, and the fighter answers to the built-in controls (W walks)
// as if the file had never been there.
TEST(PadPlay, ASpoiledBindingsFileIsRefusedWithOneLineAndTheDefaultsPlay)
{
	const std::string shipped = gametest::ReadWholeFile(std::string(RK_DATA_DIR) + "/input/Bindings.json");
	struct Case
	{
		const char* from;
		const char* to;
		const char* message;
	};
	const Case cases[] = {
	    {R"("forward": "W")", R"("forward": "Up Arrow")", "keys: 'forward': unknown key 'Up Arrow'"},
	    {R"("jump": "Space")", R"("jump": "W")", "'W' is bound to both forward and jump"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.message);
		// A data folder of its own: the real one with the bindings spoiled.
		const std::filesystem::path data = support::TempPath("data");
		std::filesystem::remove_all(data);
		std::filesystem::create_directories(data / "input");
		for (const auto& entry : std::filesystem::directory_iterator(RK_DATA_DIR))
			if (entry.path().filename() != "input")
				std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
		std::string text = shipped;
		text.replace(text.find(c.from), std::string(c.from).size(), c.to);
		gametest::WriteTempFile("data/input/Bindings.json", text);

		const std::string trace = support::TempPath("spoiled.csv");
		const gametest::GameRun run =
		    RunGame("--headless --scene Sandbox --seconds 1.5 --data " + data.string() + " --trace " + trace +
		            " --input " + gametest::WriteTempFile("walk.txt", "0.3 down W\n1.2 up W\n"));
		EXPECT_EQ(run.exitCode, 0);
		EXPECT_EQ(run.err, "rukkus: " + (data / "input/Bindings.json").string() + ": " + c.message +
		                       "; playing with the built-in controls\n");
		const support::CsvTable table = support::ReadCsv(trace);
		const auto player = FighterRows(table, "Player");
		ASSERT_FALSE(player.empty());
		EXPECT_GT(table.Number(player.back(), "root_z"), 0.5f) << "W walks";
		std::filesystem::remove_all(data);
	}
}

} // namespace
