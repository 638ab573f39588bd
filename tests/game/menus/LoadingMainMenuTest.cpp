// The loading scene fills its bar for its loading time, then loads the menu
// at once; a loading time of 0 loads it on the first frame.

#include "GameRegistry.h"
#include "menus/CaptureMe.h"

#include "eng/SceneList.h"
#include "eng/SceneManager.h"
#include "eng/UiControls.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct LoadingCase
{
	const char* name;
	float loadingTime;
	int framesBeforeTheMenu; ///< frames that fill the bar, at 0.02 s each
	float barAtTheEnd;
};

class LoadingScene : public ::testing::TestWithParam<LoadingCase>
{
};

TEST_P(LoadingScene, FillsTheBarForItsTimeThenLoadsTheMenu)
{
	const LoadingCase& c = GetParam();
	support::SceneFixture fixture(gametest::GameRegistry(), RK_DATA_DIR);
	fixture.GetTestEngine().SetFrameSeconds(0.02f);
	eng::SceneList scenes;
	scenes.Add("2. MainMenu", "scenes/Empty.json");
	eng::SceneManager manager(fixture.GetEngine(), fixture.GetLoader(), scenes);
	ASSERT_TRUE(fixture.LoadSceneText(
	    R"({"objects": [{"name": "Managers", "components": [{"type": "LoadScene"},
		{"type": "LoadingMainMenu", "loadingSlider": "Bar", "loadingTime": )" +
	    std::to_string(c.loadingTime) +
	    R"(}]}, {"name": "Bar", "components": [{"type": "FilledImage", "fillAmount": 0}]}]})"))
	    << fixture.GetError();

	// Frames run until the menu replaces the scene; the bar is read before each.
	int frames = 0;
	float bar = 0.0f;
	for (; frames < c.framesBeforeTheMenu + 10 && fixture.Find("Managers") != nullptr; ++frames)
	{
		bar = fixture.Get<eng::FilledImage>("Bar")->fillAmount;
		fixture.Step();
	}
	EXPECT_EQ(manager.GetActiveSceneName(), "2. MainMenu");
	// The time left is a float sum of frame times, which may need one frame more.
	EXPECT_GE(frames, c.framesBeforeTheMenu + 1);
	EXPECT_LE(frames, c.framesBeforeTheMenu + 2);
	EXPECT_NEAR(bar, c.barAtTheEnd, 0.006f);
}

// 4 s at 0.02 s frames: 200 frames fill the bar, the next one loads.
INSTANTIATE_TEST_SUITE_P(Times, LoadingScene,
                         ::testing::Values(LoadingCase{"FourSeconds", 4.0f, 200, 1.0f},
                                           LoadingCase{"Zero", 0.0f, 0, 0.0f}),
                         [](const auto& named) { return std::string(named.param.name); });

// F2's screenshots are named "1", the frame's duration and ".png".
TEST(CaptureMe, NamesTheShotAfterTheFrameDuration)
{
	EXPECT_EQ(Rukkus::CaptureMe::FileName(0.02f), "10.02.png");
	EXPECT_EQ(Rukkus::CaptureMe::FileName(1.0f / 60.0f), "10.016666668.png");
}

} // namespace
