/*
 * Checks the fighter trace by reading its CSV back: twice from a run of the game binary, once from
 * a trace made directly on a test world. The rows are grouped by fighter name, so a fighter that
 * is missing, extra or skipped in some steps shows up in the counts.
 */
#include "body/FighterTrace.h"

#include "FighterWorld.h"
#include "body/RK_Dependencies.h"
#include "damage/RK_Dismemberment.h"

#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace
{

// The headless runner writes one row per fighter and physics step.
TEST(FighterTrace, HeadlessSandboxRunWritesARowPerFighterAndStep)
{
	const std::string path = ::testing::TempDir() + "fighter-trace.csv";
	const std::string command = std::string(RK_GAME_BINARY) + " --headless --scene Sandbox --seconds 1 --trace " + path;
	// The call blocks until the game has exited, so the file is complete when it is read.
	ASSERT_EQ(std::system(command.c_str()), 0) << command;

	const support::CsvTable trace = support::ReadCsv(path);
	ASSERT_FALSE(trace.header.empty());
	const std::string leading = "step,t,fighter,is_player,alive,knocked_out,active,balanced,grounded,upright_deg,"
	                            "root_x,root_y,root_z,bodyLower_x,";
	// Searching backwards from position 0 can only match at the very start, which makes this a
	// prefix test.
	EXPECT_EQ(trace.headerLine.rfind(leading, 0), 0u) << trace.headerLine;
	// Ten columns, 0 to 9, come before root_x. Twelve points of three coordinates fill 10 to 45,
	// and root_vz closes the next three at 48. A column added or dropped in between breaks these
	// numbers.
	ASSERT_EQ(trace.Column("footRight_z"), 10u + 35u);
	ASSERT_EQ(trace.Column("root_vz"), 48u);

	std::map<std::string, int> rows;
	int lastStep = 0;
	for (const auto& cells : trace.rows)
	{
		ASSERT_EQ(cells.size(), trace.header.size());
		const std::string& fighter = trace.Cell(cells, "fighter");
		++rows[fighter];
		lastStep = std::stoi(trace.Cell(cells, "step"));
		EXPECT_EQ(trace.Cell(cells, "is_player"), fighter == "Player" ? "1" : "0");
		EXPECT_EQ(trace.Cell(cells, "alive"), "1");
		EXPECT_EQ(trace.Cell(cells, "balanced"), "1") << "step " << lastStep << " " << fighter;
		EXPECT_LT(trace.Number(cells, "upright_deg"), 10.0f);
		EXPECT_NEAR(trace.Number(cells, "root_y"), 1.05f, 0.05f);
		EXPECT_EQ(trace.Cell(cells, "recovered_bodies"), "0") << "nothing blew up";
	}
	// One second makes 50 physics steps of 0.02 s. Steps count from 1, so the last step number is
	// also the number of rows each fighter must have.
	EXPECT_EQ(lastStep, 50);
	EXPECT_EQ(rows.size(), 3u);
	for (const auto& [fighter, count] : rows)
		EXPECT_EQ(count, lastStep) << fighter;
}

// Fighters a match creates are traced like placed ones, each under its own name.
TEST(FighterTrace, TheFightersAMatchSpawnsAreTraced)
{
	const std::string path = support::TempPath("match-trace.csv");
	// The scene name holds a space, so it is quoted for the shell.
	const std::string command = std::string(RK_GAME_BINARY) +
	                            " --headless --scene \"3. Gameplay\" --seconds 0.5 --prefs " +
	                            support::TempPath("match-trace-prefs.json") + " --trace " + path;
	ASSERT_EQ(std::system(command.c_str()), 0) << command;

	const support::CsvTable trace = support::ReadCsv(path);
	std::map<std::string, int> rows;
	for (const auto& cells : trace.rows)
	{
		const std::string& fighter = trace.Cell(cells, "fighter");
		++rows[fighter];
		EXPECT_EQ(trace.Cell(cells, "is_player"), fighter == "Player" ? "1" : "0");
	}
	ASSERT_GE(rows.size(), 2u);
	ASSERT_LE(rows.size(), 4u) << "the player and a wave of one to three";
	EXPECT_EQ(rows.count("Player"), 1u);
	for (const auto& [fighter, count] : rows)
	{
		// The player is there from the first step to the last, so its row count stands for the
		// number of steps.
		EXPECT_EQ(count, rows["Player"]) << fighter << " has a row every step";
		if (fighter == "Player")
			continue;
		// A copy of an enemy template, numbered in the order of creation.
		const size_t space = fighter.find(' ');
		// A name such as "Brawler 2" splits at the space into the template's name and the number.
		const std::set<std::string> enemies{"Brawler", "Scrapper", "Boss"};
		EXPECT_TRUE(space != std::string::npos && enemies.contains(fighter.substr(0, space))) << fighter;
		EXPECT_TRUE(fighter.substr(space + 1) >= "1" && fighter.substr(space + 1) <= "3") << fighter;
	}
}

} // namespace

// A cut takes the part's contact readings with it; the trace still shows it.
TEST(FighterTrace, PartsCutOffAreCounted)
{
	gametest::FighterWorld world;
	world.LoadFile("scenes/Sandbox.json");
	world.Steps(5);
	const std::string path = support::TempPath("cut-trace.csv");
	world.Fighter("EnemyAhead").dismember->ArmLeftSever();
	// This step runs before the trace exists, so the single PhysicsStep call below supplies the
	// one row per fighter.
	world.Steps(1);
	{
		// The trace is destroyed at the end of this block, before the file is read. Reading while
		// it still lived could miss rows not yet written out.
		Rukkus::FighterTrace trace(world.GetScene(), path);
		trace.PhysicsStep(0.02f);
	}

	const support::CsvTable table = support::ReadCsv(path);
	std::map<std::string, std::string> cut;
	for (const auto& cells : table.rows)
		cut[table.Cell(cells, "fighter")] = table.Cell(cells, "severed_parts");
	EXPECT_EQ(cut["EnemyAhead"], "2") << "the arm and the hand on it";
	EXPECT_EQ(cut["Player"], "0");
}
