#include "support/CsvTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace
{

// A headless sandbox run with W held from a script: the movement columns
// follow the fighter's own, right after its root velocity, and the player's
// rows show it heading forward on stepping legs while the others stand.
TEST(MovementTrace, ScriptedWalkShowsInTheMovementColumns)
{
	const std::string dir = ::testing::TempDir();
	const std::string script = dir + "movement-walk.txt";
	const std::string trace = dir + "movement-trace.csv";
	std::ofstream(script) << "0.5 down W\n1.5 up W\n";
	const std::string command = std::string(RK_GAME_BINARY) + " --headless --scene Sandbox --seconds 1.2 --input " +
	                            script + " --trace " + trace;
	ASSERT_EQ(std::system(command.c_str()), 0) << command;

	const support::CsvTable table = support::ReadCsv(trace);
	ASSERT_FALSE(table.header.empty());
	const std::string tail = ",moveDir_x,moveDir_z,running,jumping,kneeling,walk,offBalance";
	ASSERT_GE(table.headerLine.size(), tail.size());
	EXPECT_NE(table.headerLine.find(",root_vz" + tail + ","), std::string::npos) << table.headerLine;

	std::map<std::string, int> walkingRows;
	for (const auto& cells : table.rows)
	{
		ASSERT_EQ(cells.size(), table.header.size());
		const std::string& fighter = table.Cell(cells, "fighter");
		if (table.Cell(cells, "walk") == "1")
		{
			++walkingRows[fighter];
			EXPECT_EQ(table.Cell(cells, "moveDir_z"), "1") << "step " << table.Cell(cells, "step");
			EXPECT_EQ(table.Cell(cells, "running"), "0") << "step " << table.Cell(cells, "step");
		}
	}
	EXPECT_GT(walkingRows["Player"], 20);
	EXPECT_EQ(walkingRows.count("EnemyAhead"), 0u);
}

} // namespace
