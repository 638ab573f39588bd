// The match's line of key hints names the bound keys for what the player's
// fighter holds: the club it starts with, nothing once the club is put down
// (and then the key that picks it up again), or a gun and its aim button.

#include "GameRun.h"

#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

struct Case
{
	const char* what;
	/// The shop's choice of weapon: 0 the club, 6 the pistol.
	int weapon;
	const char* script;
	std::vector<std::string> shown, notShown;
};

TEST(KeyHints, TheHintsNameTheKeysForWhatTheFighterHolds)
{
	const Case cases[] = {
	    {"the club", 0, "", {"E swing", "H drop", "Q guard", "Esc pause"}, {"punch", "kick", "pick up", "aim"}},
	    {"the club put down", 0, "0.3 down H\n0.35 up H\n", {"E punch", "Z/C kick", "H pick up"}, {"swing", "drop"}},
	    {"the pistol", 6, "", {"hold Right mouse aim and fire", "E swing", "H drop"}, {"punch"}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		const std::string prefs = support::TempPath("hints-prefs.json");
		const std::string dump = support::TempPath("hints-ui.json");
		std::ofstream(prefs) << R"({"ints": {"CHOOSENWEAPON": )" << c.weapon << "}}";
		const gametest::GameRun run =
		    gametest::RunGame("--headless --scene \"3. Gameplay\" --no-ads --seconds 1 --prefs " + prefs +
		                      " --ui-dump " + dump + " --input " + gametest::WriteScript("hints.txt", c.script));
		ASSERT_EQ(run.exitCode, 0) << run.output;
		const std::optional<gametest::DumpedElement> keys = gametest::ReadUiDump(dump).Find("Screens/Hud/Keys");
		ASSERT_TRUE(keys.has_value());
		const std::string text = keys->json["text"].get<std::string>();
		for (const std::string& hint : c.shown)
			EXPECT_NE(text.find(hint), std::string::npos) << hint << " missing from: " << text;
		for (const std::string& hint : c.notShown)
			EXPECT_EQ(text.find(hint), std::string::npos) << hint << " wrongly in: " << text;
		std::remove(prefs.c_str());
	}
}

// Rebound in the bindings file, the hints name the new keys.
TEST(KeyHints, ReboundControlsShowTheirNewKeys)
{
	const std::string data = gametest::CopyOfData("hints-data");
	ASSERT_TRUE(gametest::EditFile(data + "/input/Bindings.json", R"("equip": "H")", R"("equip": "G")"));
	ASSERT_TRUE(gametest::EditFile(data + "/input/Bindings.json", R"("run": "LeftShift")", R"("run": "RightCtrl")"));
	const std::string dump = support::TempPath("hints-rebound.json");
	const gametest::GameRun run =
	    gametest::RunGame("--headless --scene \"3. Gameplay\" --no-ads --seconds 0.5 --prefs " +
	                      support::TempPath("hints-rebound-prefs.json") + " --data " + data + " --ui-dump " + dump);
	ASSERT_EQ(run.exitCode, 0) << run.output;
	const std::string text = gametest::ReadUiDump(dump).Find("Screens/Hud/Keys")->json["text"].get<std::string>();
	EXPECT_NE(text.find("G drop"), std::string::npos) << text;
	EXPECT_NE(text.find("Ctrl run"), std::string::npos) << text;
	std::filesystem::remove_all(data);
}

} // namespace
