// The match's screens lie over the player's own: a win with the pistol aimed
// leaves the aiming cross under the win screen, not drawn over its gold.

#include "GameRun.h"

#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

TEST(MatchScreens, TheWinScreenCoversTheAimingCross)
{
	const std::string prefs = support::TempPath("screens-prefs.json");
	const std::string dump = support::TempPath("screens-ui.json");
	std::ofstream(prefs) << R"({"ints": {"CHOOSENWEAPON": 6}})";
	// The pistol aimed from the start of a match that is won at once.
	const std::string data = gametest::DataWithDoomedEnemies("screens-data");
	const gametest::GameRun run = gametest::RunGame("--headless --scene \"3. Gameplay\" --no-ads --seconds 1 --data " +
	                                                data + " --prefs " + prefs + " --ui-dump " + dump + " --input " +
	                                                gametest::WriteScript("screens-aim.txt", "0.5 down MouseRight\n"));
	std::filesystem::remove_all(data);
	ASSERT_EQ(run.exitCode, 0) << run.output;
	const gametest::UiDump ui = gametest::ReadUiDump(dump);
	int cross = -1, win = -1, index = 0;
	for (const auto& element : ui.json["elements"])
	{
		const std::string path = element["path"].get<std::string>();
		if (path.ends_with("HUD/AimCross") && element["visible"].get<bool>())
			cross = index;
		if (path == "Screens/Win" && element["visible"].get<bool>())
			win = index;
		++index;
	}
	ASSERT_GE(cross, 0) << "the cross shows";
	ASSERT_GE(win, 0) << "the match is won";
	EXPECT_LT(cross, win) << "elements come back to front";
}

} // namespace
