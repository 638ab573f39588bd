// The trace of a headless run tells what every fighter holds: the player
// starts with the weapon its saved profile chose and drops it with H.

#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace
{

TEST(WeaponTrace, TheTraceTellsHealthTheWeaponInEachHandAndTheCutOffParts)
{
	const std::string prefs = support::TempPath("weapon-trace-prefs.json");
	const std::string script = support::TempPath("weapon-trace-input.txt");
	const std::string path = support::TempPath("weapon-trace.csv");
	std::ofstream(prefs) << R"({"ints": {"CHOOSENWEAPON": 2}})";
	std::ofstream(script) << "0.6 down H\n0.65 up H\n";
	const std::string command = std::string(RK_GAME_BINARY) +
	                            " --headless --scene Sandbox --seconds 1 --frame-dt 0.02" + " --prefs " + prefs +
	                            " --input " + script + " --trace " + path;
	ASSERT_EQ(std::system(command.c_str()), 0) << command;

	const support::CsvTable trace = support::ReadCsv(path);
	// Side by side, in this order, with only later columns after them.
	const std::string columns = ",health,weapon_left,weapon_right,severed_parts,shooting_left,shooting_right";
	const std::size_t at = trace.headerLine.find(columns);
	ASSERT_NE(at, std::string::npos) << trace.headerLine;
	EXPECT_EQ(trace.headerLine.substr(at + columns.size()), ",recovered_bodies,on_screen");
	std::string firstHeld;
	std::string lastHeld;
	for (const auto& cells : trace.rows)
	{
		EXPECT_EQ(trace.Number(cells, "health"), 100.0f);
		EXPECT_EQ(trace.Cell(cells, "weapon_left"), "");
		EXPECT_EQ(trace.Cell(cells, "severed_parts"), "0");
		if (trace.Cell(cells, "fighter") != "Player")
		{
			EXPECT_EQ(trace.Cell(cells, "weapon_right"), "") << "the dummies are unarmed";
			continue;
		}
		if (std::stof(trace.Cell(cells, "t")) > 0.2f && firstHeld.empty())
			firstHeld = trace.Cell(cells, "weapon_right");
		lastHeld = trace.Cell(cells, "weapon_right");
	}
	EXPECT_EQ(firstHeld, "Sword") << "the profile's weapon 2";
	EXPECT_EQ(lastHeld, "") << "dropped with H";
	std::remove(prefs.c_str());
	std::remove(script.c_str());
	std::remove(path.c_str());
}

} // namespace
