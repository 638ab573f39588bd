#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> SplitCsv(const std::string& line)
{
	std::vector<std::string> cells;
	std::stringstream stream(line);
	for (std::string cell; std::getline(stream, cell, ',');)
		cells.push_back(cell);
	return cells;
}

// The headless runner writes one row per fighter and physics step.
TEST(FighterTrace, HeadlessSandboxRunWritesARowPerFighterAndStep)
{
	const std::string path = ::testing::TempDir() + "fighter-trace.csv";
	const std::string command = std::string(RK_GAME_BINARY) + " --headless --scene Sandbox --seconds 1 --trace " + path;
	ASSERT_EQ(std::system(command.c_str()), 0) << command;

	std::ifstream file(path);
	std::string line;
	ASSERT_TRUE(std::getline(file, line));
	const std::string leading = "step,t,fighter,is_player,alive,knocked_out,active,balanced,grounded,upright_deg,"
	                            "root_x,root_y,root_z,bodyLower_x,";
	EXPECT_EQ(line.rfind(leading, 0), 0u) << line;
	const std::vector<std::string> header = SplitCsv(line);
	std::map<std::string, size_t> column;
	for (size_t i = 0; i < header.size(); ++i)
		column[header[i]] = i;
	ASSERT_EQ(column.at("footRight_z"), 10u + 35u);
	ASSERT_EQ(column.at("root_vz"), 48u);

	std::map<std::string, int> rows;
	int lastStep = 0;
	while (std::getline(file, line))
	{
		const std::vector<std::string> cells = SplitCsv(line);
		ASSERT_EQ(cells.size(), header.size()) << line;
		const std::string& fighter = cells[column.at("fighter")];
		++rows[fighter];
		lastStep = std::stoi(cells[column.at("step")]);
		EXPECT_EQ(cells[column.at("is_player")], fighter == "Player" ? "1" : "0");
		EXPECT_EQ(cells[column.at("alive")], "1");
		EXPECT_EQ(cells[column.at("balanced")], "1") << line;
		EXPECT_LT(std::stof(cells[column.at("upright_deg")]), 10.0f);
		EXPECT_NEAR(std::stof(cells[column.at("root_y")]), 1.05f, 0.05f);
	}
	EXPECT_EQ(lastStep, 50);
	EXPECT_EQ(rows.size(), 3u);
	for (const auto& [fighter, count] : rows)
		EXPECT_EQ(count, lastStep) << fighter;
}

} // namespace
