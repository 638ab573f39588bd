// The game as a player meets it, through the real binary and scripted clicks
// found in its UI dumps: the loading screen, the menu with the consent
// question on a first start, Play through the loading panel into the match,
// and settings that are still there on the next run.

#include "GameRun.h"

#include "eng/PreferencesStore.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

using gametest::DumpedElement;
using gametest::UiDump;

class GameFlow : public ::testing::Test
{
protected:
	/// A headless run without --scene over this test's profile, its UI
	/// dumped at the end.
	UiDump Run(double seconds, const std::string& script = "")
	{
		return gametest::RunDumpingUi("--headless --seconds " + std::to_string(seconds) + " --prefs " + prefs, dump,
		                              script, "flow-script.txt");
	}
	static DumpedElement Element(const UiDump& ui, const std::string& path)
	{
		const auto element = ui.Find(path);
		EXPECT_TRUE(element) << path;
		return element.value_or(DumpedElement{nlohmann::json{{"rect", {0, 0, 0, 0}}}});
	}

	std::string prefs = []
	{
		const std::string path = support::TempPath("flow-prefs.json");
		std::remove(path.c_str());
		return path;
	}();
	std::string dump = support::TempPath("flow-ui.json");
};

constexpr const char* cAccept = "HouseAds/ConsentSlot/Consent/Window/Accept";

TEST_F(GameFlow, AFirstStartAsksForConsentInTheMenuAndPlayLeadsThroughTheLoadingPanel)
{
	const UiDump loading = Run(3.9);
	EXPECT_EQ(loading.Scene(), "1. Loading");
	EXPECT_NEAR(Element(loading, "Screen/Loading/Bar").json.value("value", 0.0f), 0.975f, 0.01f);

	const UiDump menu = Run(4.3);
	ASSERT_EQ(menu.Scene(), "2. MainMenu") << "after about 4 s";
	ASSERT_TRUE(menu.TakesClicks(cAccept)) << "the consent question on a first start";
	std::string script = Element(menu, cAccept).Click(4.4) + Element(menu, "Menu/Main/Play").Click(4.8);

	const UiDump panel = Run(5.0, script);
	EXPECT_EQ(eng::PreferencesStore(prefs).GetInt("ADSCONSENT", -1), 1);
	EXPECT_FALSE(panel.TakesClicks(cAccept));
	EXPECT_TRUE(panel.TakesClicks("Menu/Loading")) << "the loading panel at once";
	EXPECT_EQ(Element(panel, "Menu/Loading/Message").json.value("text", ""), "LOADING...");

	const UiDump ready = Run(6.0, script);
	EXPECT_EQ(ready.Scene(), "2. MainMenu") << "the match waits for a click";
	EXPECT_EQ(Element(ready, "Menu/Loading/Message").json.value("text", ""), "CLICK ANYWHERE TO CONTINUE");

	script += "6.1 click 200 600\n";
	const UiDump match = Run(6.5, script);
	EXPECT_EQ(match.Scene(), "3. Gameplay");
	EXPECT_TRUE(match.TakesClicks("HouseAds/BannerSlot/Banner")) << "consent given: the banner";
}

// The music slider and the high graphics toggle, set by clicks, are stored
// and shown again on the next run.
TEST_F(GameFlow, SettingsSetByClicksAreThereOnTheNextRun)
{
	eng::PreferencesStore(prefs).SetInt("ADSCONSENT", 0);
	const UiDump menu = Run(4.3);
	ASSERT_EQ(menu.Scene(), "2. MainMenu");
	ASSERT_FALSE(menu.TakesClicks(cAccept)) << "asked once";

	// A quarter along the music slider's track (its knob's half height in
	// from each end).
	const DumpedElement music = Element(menu, "Menu/Settings/Music");
	const nlohmann::json& rect = music.json["rect"];
	const float knob = rect[3].get<float>() * 0.5f;
	const float quarter = rect[0].get<float>() + knob + (rect[2].get<float>() - 2.0f * knob) * 0.25f;
	const std::string script = Element(menu, "Menu/Main/Settings").Click(4.4) + "4.8 click " + std::to_string(quarter) +
	                           " " + std::to_string(music.CenterY()) + "\n" +
	                           Element(menu, "Menu/Settings/High").Click(5.2);
	Run(5.5, script);
	eng::PreferencesStore stored(prefs);
	EXPECT_NEAR(stored.GetFloat("CURRENTVOLUMEMUSIC", -1.0f), 0.25f, 0.01f);
	EXPECT_EQ(stored.GetInt("SELECTEDGRAPHICSKEY", -1), 2);

	const UiDump again = Run(4.3);
	EXPECT_NEAR(Element(again, "Menu/Settings/Music").json.value("value", -1.0f), 0.25f, 0.01f);
	EXPECT_EQ(Element(again, "Menu/Settings/High").json.value("value", -1.0f), 1.0f);
	EXPECT_EQ(Element(again, "Menu/Settings/Low").json.value("value", -1.0f), 0.0f);
	EXPECT_EQ(Element(again, "Menu/Settings/Effects").json.value("value", -1.0f), 1.0f);
}

} // namespace
