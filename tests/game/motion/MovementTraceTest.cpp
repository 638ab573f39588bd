#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> Cells(const std::string& line)
{
	std::vector<std::string> cells;
	std::stringstream stream(line);
	for (std::string cell; std::getline(stream, cell, ',');)
		cells.push_back(cell);
	return cells;
}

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

	std::ifstream file(trace);
	std::string line;
	ASSERT_TRUE(std::getline(file, line));
	const std::string tail = ",moveDir_x,moveDir_z,running,jumping,kneeling,walk,offBalance";
	ASSERT_GE(line.size(), tail.size());
	EXPECT_NE(line.find(",root_vz" + tail + ","), std::string::npos) << line;
	const std::vector<std::string> header = Cells(line);
	std::map<std::string, size_t> column;
	for (size_t i = 0; i < header.size(); ++i)
		column[header[i]] = i;

	std::map<std::string, int> walkingRows;
	while (std::getline(file, line))
	{
		const std::vector<std::string> cells = Cells(line);
		ASSERT_EQ(cells.size(), header.size()) << line;
		const std::string& fighter = cells[column.at("fighter")];
		if (cells[column.at("walk")] == "1")
		{
			++walkingRows[fighter];
			EXPECT_EQ(cells[column.at("moveDir_z")], "1") << line;
			EXPECT_EQ(cells[column.at("running")], "0") << line;
		}
	}
	EXPECT_GT(walkingRows["Player"], 20);
	EXPECT_EQ(walkingRows.count("EnemyAhead"), 0u);
}

} // namespace
