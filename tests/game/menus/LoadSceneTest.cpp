// Leaving a match for the menu goes through the loading panel: the next
// scene loads behind it and starts on a click. A build without that scene
// says so and lets the player go back.

#include "GameRegistry.h"
#include "match/GameManager.h"

#include "eng/PreferencesStore.h"
#include "eng/SceneList.h"
#include "eng/SceneManager.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace
{

constexpr const char* cMatchScreens = R"({"objects": [
	{"name": "Managers", "components": [{"type": "GameManager"},
		{"type": "LoadScene", "loadingPanel": "Loading", "textPlay": "Loading/Message", "btnPlay": "Loading/Continue"}]},
	{"name": "Loading", "components": [{"type": "Panel", "alpha": 0, "interactable": false, "blocksPointer": false}],
	 "children": [{"name": "Message", "components": [{"type": "Label", "text": "LOADING..."}]},
		{"name": "Continue", "components": [{"type": "Button", "enabled": false}]}]}]})";

eng::SceneList ListWith(const char* menuName)
{
	eng::SceneList scenes;
	scenes.Add("Match", "scenes/Empty.json");
	if (menuName != nullptr)
		scenes.Add(menuName, "scenes/Empty.json");
	return scenes;
}

class LeavingTheMatch : public ::testing::Test
{
protected:
	void Open(const char* menuName)
	{
		manager = std::make_unique<eng::SceneManager>(fixture.GetEngine(), fixture.GetLoader(), ListWith(menuName));
		ASSERT_TRUE(fixture.LoadSceneText(cMatchScreens)) << fixture.GetError();
		fixture.Step();
	}
	eng::Panel& Panel() { return *fixture.Get<eng::Panel>("Loading"); }
	const std::string& Message() { return fixture.Get<eng::Label>("Loading/Message")->text; }
	eng::Button& Continue() { return *fixture.Get<eng::Button>("Loading/Continue"); }
	float GameSeconds() { return fixture.GetEngine().GetTime().time; }
	/// Runs frames until the message changes (the scene file is read on a
	/// worker thread, which a busy machine may keep waiting for many frames).
	void StepUntilTheMessageChanges()
	{
		const std::string before = Message();
		for (int frame = 0; frame < 100000 && Message() == before; ++frame)
		{
			fixture.Step();
			std::this_thread::yield();
		}
	}

	eng::PreferencesStore store;
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
	std::unique_ptr<eng::SceneManager> manager;
};

TEST_F(LeavingTheMatch, ThePausedGameRunsAgainAndTheMenuStartsOnAClick)
{
	Open("2. MainMenu");
	fixture.GetEngine().GetTime().timeScale = 0.0f;
	const float start = GameSeconds();
	Rukkus::GameManager::GetInstance()->MainMenuScene();
	Rukkus::GameManager::GetInstance()->MainMenuScene(); // a double click changes nothing
	EXPECT_TRUE(Panel().IsShown()) << "at once";
	EXPECT_FALSE(Continue().enabled);
	EXPECT_EQ(fixture.GetEngine().GetTime().timeScale, 1.0f);

	StepUntilTheMessageChanges();
	EXPECT_EQ(Message(), "CLICK ANYWHERE TO CONTINUE");
	EXPECT_GE(GameSeconds() - start, 1.0f - 1e-4f) << "no earlier than a second later";
	fixture.Step(30);
	ASSERT_NE(fixture.Find("Managers"), nullptr) << "the menu waits for the click";

	ASSERT_TRUE(Continue().enabled);
	Continue().OnPointerClick(std::make_shared<eng::PointerEventData>());
	fixture.Step();
	EXPECT_EQ(manager->GetActiveSceneName(), "2. MainMenu");
	EXPECT_EQ(fixture.Find("Managers"), nullptr);
}

// Asking the scene manager for a scene it does not list would count as bad
// data and end the run; the panel names the missing scene instead.
TEST_F(LeavingTheMatch, AMenuMissingFromTheBuildIsNamedAndTheClickGoesBack)
{
	Open(nullptr);
	Rukkus::GameManager::GetInstance()->MainMenuScene();
	StepUntilTheMessageChanges();
	EXPECT_NE(Message().find("\"2. MainMenu\" IS NOT IN THIS BUILD"), std::string::npos) << Message();
	EXPECT_EQ(manager->GetFailedLoadCount(), 0);

	Continue().OnPointerClick(std::make_shared<eng::PointerEventData>());
	EXPECT_FALSE(Panel().IsShown());
	EXPECT_FALSE(Continue().enabled);
	fixture.Step(10);
	EXPECT_NE(fixture.Find("Managers"), nullptr) << "still in the match";
}

} // namespace
