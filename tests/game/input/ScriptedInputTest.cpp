/*
 * Plays a timed script of key and pointer events into the game binary and checks the trace it
 * writes. RunSandbox saves the script, runs the game to its end and turns each CSV line into a
 * Row, whichever fighter it belongs to. The test then reads the rows in two ways: held keys are
 * compared with the state expected at chosen times, while one-frame inputs are counted over the
 * whole run.
 */
#include "support/CsvTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{

/// One traced row of a fighter's snapshot.
struct Row
{
	double t = 0.0;
	bool player = false;
	float moveX = 0, moveY = 0, mouseX = 0, mouseY = 0;
	bool jump = false, run = false, equipRight = false;
};

/// A headless sandbox run replaying a script, one physics step per frame,
/// traced; the rows of every fighter.
std::vector<Row> RunSandbox(const std::string& script)
{
	const std::string dir = ::testing::TempDir();
	const std::string scriptPath = dir + "scripted-input.txt";
	const std::string tracePath = dir + "scripted-input.csv";
	// The temporary stream closes at the end of this statement, so the script is complete on disk
	// before the game opens it.
	std::ofstream(scriptPath) << script;
	const std::string command = std::string(RK_GAME_BINARY) +
	                            " --headless --scene Sandbox --seconds 2.6 --frame-dt 0.02 --input " + scriptPath +
	                            " --trace " + tracePath;
	EXPECT_EQ(std::system(command.c_str()), 0) << command;

	const support::CsvTable trace = support::ReadCsv(tracePath);
	std::vector<Row> rows;
	for (const auto& cells : trace.rows)
	{
		auto number = [&](const char* name) { return trace.Number(cells, name); };
		Row row;
		row.t = number("t");
		row.player = number("is_player") != 0.0f;
		row.moveX = number("move_x");
		row.moveY = number("move_y");
		row.mouseX = number("mouse_x");
		row.mouseY = number("mouse_y");
		row.jump = number("jump_input") != 0.0f;
		row.run = number("run_input") != 0.0f;
		row.equipRight = number("equip_right_input") != 0.0f;
		rows.push_back(row);
	}
	return rows;
}

// The same device layer a player's keyboard feeds: held keys, both direction
// pairs, the Space and H edges and the pointer reach the player's snapshot;
// no other fighter's snapshot is touched.
TEST(ScriptedInput, ReachesThePlayersSnapshotThroughTheHeadlessRunner)
{
	const auto rows = RunSandbox(R"(0.2 down W
0.4 down S
0.6 up W
0.8 up S
0.8 down A
1.0 down D
1.2 up A
1.4 up D
1.5 down Space
1.9 up Space
2.0 down H
2.005 up H
2.1 down LeftShift
2.3 up LeftShift
2.4 move 30 -10
)");
	ASSERT_FALSE(rows.empty());

	struct Window
	{
		double from, to;
		float moveX, moveY;
		bool run;
	};
	// Each window keeps about 0.06 s, three frames, clear of the script's key events. W and S held
	// together from 0.4 to 0.6 give 1, and only lifting W turns it to -1; A and D together give -1
	// until A lifts at 1.2.
	const Window windows[] = {
	    {0.05, 0.14, 0, 0, false},  {0.26, 0.34, 0, 1, false}, {0.46, 0.54, 0, 1, false}, {0.66, 0.74, 0, -1, false},
	    {1.06, 1.14, -1, 0, false}, {1.26, 1.34, 1, 0, false}, {2.16, 2.24, 0, 0, true},
	};
	int jumps = 0, equips = 0, mouseRows = 0, playerRows = 0;
	for (const Row& row : rows)
	{
		if (!row.player)
		{
			EXPECT_TRUE(row.moveX == 0 && row.moveY == 0 && !row.jump && !row.run && !row.equipRight)
			    << "an enemy's snapshot changed at " << row.t;
			continue;
		}
		++playerRows;
		for (const Window& w : windows)
			if (row.t >= w.from && row.t <= w.to)
			{
				EXPECT_EQ(row.moveX, w.moveX) << "at " << row.t;
				EXPECT_EQ(row.moveY, w.moveY) << "at " << row.t;
				EXPECT_EQ(row.run, w.run) << "at " << row.t;
			}
		// Adds one for each row with the flag set, so a press reported in two frames would make 2
		// and fail the count below.
		jumps += row.jump;
		equips += row.equipRight;
		if (row.mouseX != 0 || row.mouseY != 0)
		{
			++mouseRows;
			EXPECT_EQ(row.mouseX, 30.0f);
			EXPECT_EQ(row.mouseY, -10.0f);
		}
	}
	// 2.6 s in steps of 0.02 s makes about 130 player rows; a run cut short falls below 120.
	EXPECT_GT(playerRows, 120);
	EXPECT_EQ(jumps, 1) << "Space held for 0.4 s is one press";
	EXPECT_EQ(equips, 1) << "a tap within one frame is still one press";
	EXPECT_EQ(mouseRows, 1) << "pointer motion lasts one frame";
}

} // namespace
