// The game in a real window (SDL's offscreen driver: no display needed): a
// pad plugged into SDL drives the fighter, and the UI is laid out again
// whenever the window changes size or goes fullscreen.

#include "SplitRun.h"

#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <cstdio>

namespace
{

using gametest::RunGame;

// The software GL driver is unloaded before exit and leaves a few hundred
// bytes the leak checker cannot attribute; our own code is leak-checked by
// the headless tests.
const char* const cWindow = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0";

// The script's pad lines go to a game controller made in software, so they
// take the way a real pad's take: SDL's controller events, the window's
// event pump, the device layer.
TEST(DesktopWindow, AVirtualPadDrivesTheFighter)
{
	const std::string trace = support::TempPath("window_pad.csv");
	const gametest::SplitRun run =
	    RunGame("--scene Sandbox --seconds 2.5 --size 480x270 --virtual-pad --trace " + trace + " --input " +
	                gametest::WriteTempFile("window_pad.txt", "0.3 pad LeftY 1\n0.8 pad LeftY 0\n"
	                                                          "0.8 pad RightTrigger 1\n1.6 pad RightTrigger 0\n"
	                                                          "1.9 down PadA\n2.0 up PadA\n"),
	            cWindow);
	ASSERT_EQ(run.exitCode, 0) << run.err;
	const support::CsvTable table = support::ReadCsv(trace);
	const auto player = gametest::FighterRows(table, "Player");
	ASSERT_FALSE(player.empty());
	float walked = 0.0f;
	bool punched = false, jumped = false;
	for (const auto& row : player)
	{
		walked = std::max(walked, table.Number(row, "root_z"));
		punched = punched || table.Number(row, "punching") != 0.0f;
		jumped = jumped || table.Number(row, "jump_input") != 0.0f;
	}
	EXPECT_GT(walked, 0.5f);
	EXPECT_TRUE(punched);
	EXPECT_EQ(table.Number(player.back(), "punching"), 0.0f) << "letting the trigger go threw the punch";
	EXPECT_TRUE(jumped);
	EXPECT_EQ(gametest::RunGame("--headless --virtual-pad --seconds 0.1").exitCode, 1) << "a pad needs a window";
}

struct Layout
{
	int width = 0;
	int height = 0;
	nlohmann::json ui;
};

/// A window run of the consent question with the script: its screenshot's
/// size (when one is taken) and the UI as it was laid out at the end.
Layout RunWithConsent(const std::string& script, const std::string& prefs, bool screenshot = true)
{
	const std::string shot = support::TempPath("layout.png");
	const std::string dump = support::TempPath("layout.json");
	std::remove(shot.c_str());
	const gametest::SplitRun run =
	    RunGame("--scene Sandbox --seconds 0.7 --size 640x360 --show-ad consent --prefs " + prefs +
	                (screenshot ? " --screenshot " + shot : std::string()) + " --ui-dump " + dump + " --input " +
	                gametest::WriteTempFile("layout.txt", script),
	            cWindow);
	EXPECT_EQ(run.exitCode, 0) << run.err;
	Layout layout;
	int channels = 0;
	if (unsigned char* pixels = stbi_load(shot.c_str(), &layout.width, &layout.height, &channels, 3))
		stbi_image_free(pixels);
	layout.ui = nlohmann::json::parse(gametest::ReadWholeFile(dump), nullptr, false);
	return layout;
}

/// The rect of the UI element at that path, [x, y, w, h].
std::vector<float> RectOf(const nlohmann::json& ui, const std::string& path)
{
	if (ui.is_object())
		for (const auto& element : ui["elements"])
			if (element["path"] == path)
				return element["rect"].get<std::vector<float>>();
	return {};
}

// Dragged to a new size, then switched to fullscreen by F11 (the offscreen
// driver's screen is 1024 x 768): the picture takes the window's size and the
// consent question fills it again, its box in the middle. The choice of
// fullscreen is kept in the preferences, and the next window opens with it.
TEST(DesktopWindow, ResizingAndFullscreenLayTheUiOutAgain)
{
	const std::string prefs = support::TempPath("window_prefs.json");
	std::remove(prefs.c_str());
	struct Case
	{
		const char* script;
		float width, height;
	};
	const Case cases[] = {
	    {"0.3 resize 900 600\n", 900, 600},
	    {"0.3 resize 900 600\n0.5 down F11\n0.55 up F11\n", 1024, 768},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.script);
		const Layout layout = RunWithConsent(c.script, prefs);
		EXPECT_EQ(static_cast<float>(layout.width), c.width);
		EXPECT_EQ(static_cast<float>(layout.height), c.height);
		const auto cover = RectOf(layout.ui, "HouseAds/ConsentSlot/Consent");
		const auto box = RectOf(layout.ui, "HouseAds/ConsentSlot/Consent/Window");
		ASSERT_EQ(cover.size(), 4u);
		ASSERT_EQ(box.size(), 4u);
		EXPECT_EQ(cover, (std::vector<float>{0, 0, c.width, c.height}));
		EXPECT_NEAR(box[0] + box[2] / 2, c.width / 2.0f, 1.0f);
		EXPECT_NEAR(box[1] + box[3] / 2, c.height / 2.0f, 1.0f);
		EXPECT_LE(box[2], c.width);
	}
	EXPECT_NE(gametest::ReadWholeFile(prefs).find("\"FULLSCREEN\": 1"), std::string::npos);
	const Layout reopened = RunWithConsent("", prefs, false);
	EXPECT_EQ(RectOf(reopened.ui, "HouseAds/ConsentSlot/Consent"), (std::vector<float>{0, 0, 1024, 768}));
	EXPECT_EQ(RunWithConsent("", prefs).width, 640) << "a screenshot is taken at the size asked for";
}

} // namespace
