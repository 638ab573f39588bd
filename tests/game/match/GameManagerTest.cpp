// The match's bookkeeping: kills pay gold at once, the last kill wins and
// saves the next level, the rewarded video pays the match's gold again, and
// the pause screen stops time.

#include "match/GameManager.h"

#include "GameRegistry.h"
#include "match/EnemyManager.h"
#include "menus/AdsShowManager.h"
#include "profile/CharacterStatsManager.h"

#include "eng/PreferencesStore.h"
#include "eng/SceneObject.h"
#include "eng/Time.h"
#include "eng/UiAnimator.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace
{

using Rukkus::CharacterStatsManager;
using Rukkus::EnemyManager;
using Rukkus::GameManager;

/// A match scene's managers and screens over a memory-only profile, which
/// may hold a saved level before the scene is loaded.
class Match : public ::testing::Test
{
protected:
	Match() : fixture(gametest::GameRegistry()) {}

	// A savedLevel of 0 leaves the profile's level as it is. A test may call this repeatedly: the
	// pointers are fetched again after each load, while the gold and level saved earlier carry
	// over.
	void Make(int savedLevel = 0)
	{
		if (savedLevel > 0)
			CharacterStatsManager().SetCurrentLevel(savedLevel);
		// The panels start with an alpha of 0, so one that reports itself shown was opened by the
		// code under test.
		ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [
			{"name": "Screens", "components": [{"type": "UiCanvas"}], "children": [
				{"name": "Win", "components": [{"type": "Panel", "alpha": 0}]},
				{"name": "Pause", "components": [{"type": "Panel", "alpha": 0}]},
				{"name": "NoAds", "components": [{"type": "Panel", "alpha": 0}]},
				{"name": "Gold", "components": [{"type": "Label"}, {"type": "UiAnimator"}]},
				{"name": "Reward", "components": [{"type": "Button"}]},
				{"name": "Level", "components": [{"type": "Label"}]}]},
			{"name": "Managers", "components": [
				{"type": "GameManager", "winCanvas": "Screens/Win", "pauseCanvas": "Screens/Pause",
				 "noAdsCanvas": "Screens/NoAds", "rewardButton": "Screens/Reward",
				 "txtGotGold": "Screens/Gold", "txtLevel": "Screens/Level"},
				{"type": "AdsShowManager"},
				{"type": "EnemyManager"}]}]})"))
		    << fixture.GetError();
		fixture.Step();
		match = fixture.Get<GameManager>("Managers");
		registry = fixture.Get<EnemyManager>("Managers");
		win = fixture.Get<eng::Panel>("Screens/Win");
		pause = fixture.Get<eng::Panel>("Screens/Pause");
		gold = fixture.Get<eng::Label>("Screens/Gold");
		noAds = fixture.Get<eng::Panel>("Screens/NoAds");
		ads = fixture.Get<Rukkus::AdsShowManager>("Managers");
		levelLabel = fixture.Get<eng::Label>("Screens/Level");
	}
	eng::SceneObject& Enemy(const char* name) { return fixture.GetScene().CreateObject(name); }
	// Reads through a new CharacterStatsManager, so the figure comes from the profile and not from
	// the match's own score.
	int SavedGold() const { return CharacterStatsManager().GetOwnedMoney(); }

	// Declared before the fixture, so it is built first and destroyed last: the profile outlives
	// the scene that uses it.
	eng::PreferencesStore store;
	support::SceneFixture fixture;
	GameManager* match = nullptr;
	EnemyManager* registry = nullptr;
	eng::Panel* win = nullptr;
	eng::Panel* pause = nullptr;
	eng::Label* gold = nullptr;
	eng::Panel* noAds = nullptr;
	Rukkus::AdsShowManager* ads = nullptr;
	eng::Label* levelLabel = nullptr;
};

TEST_F(Match, EachKillPaysAtOnceAndTheLastOfTheWaveWins)
{
	Make();
	EXPECT_EQ(levelLabel->text, "Level 1");
	// The whole wave is registered before the first kill. Registered one by one, the list would be
	// empty after each kill and the first would already win.
	eng::SceneObject* wave[] = {&Enemy("A"), &Enemy("B"), &Enemy("C")};
	for (eng::SceneObject* enemy : wave)
		registry->RegisterEnemy(*enemy);

	int paid = 0;
	for (int kill = 0; kill < 3; ++kill)
	{
		SCOPED_TRACE(kill);
		registry->UnregisterEnemy(*wave[kill]);
		// The score adds up over the match, so one kill's reward is the difference from the score
		// before it: a score going from 70 to 150 means 80.
		const int reward = match->score - paid;
		EXPECT_GE(reward, 40);
		EXPECT_LE(reward, 100);
		paid = match->score;
		EXPECT_EQ(SavedGold(), 3000 + paid) << "saved before the match ends";
		// The win screen stays closed while the list still holds an enemy, and opens at the third
		// kill, when it is empty.
		EXPECT_EQ(win->IsShown(), kill == 2);
	}
	// The label shows what this match earned, without the 3000 the profile started with.
	EXPECT_EQ(gold->text, std::to_string(paid));
	EXPECT_EQ(CharacterStatsManager().GetCurrentLevel(), 2);
}

TEST_F(Match, AKillOfAnUnknownFighterStillPaysAndStillChecksTheWin)
{
	Make();
	eng::SceneObject& registered = Enemy("Registered");
	registry->RegisterEnemy(registered);
	// The stranger was never registered, so the list keeps its one entry, and the win check that
	// follows the payment finds an enemy left.
	registry->UnregisterEnemy(Enemy("Stranger"));
	EXPECT_GT(match->score, 0);
	EXPECT_FALSE(win->IsShown()) << "one enemy is still registered";
	EXPECT_EQ(registry->m_enemyList->size(), 1u);
}

// The label shows this match's level; a win saves the next one.
TEST_F(Match, AWinSavesTheNextLevelWhileTheLabelKeepsThisOne)
{
	Make(4);
	EXPECT_EQ(levelLabel->text, "Level 4");
	// The argument is the number of enemies left: 1 changes nothing, 0 wins.
	match->CheckWinState(1);
	EXPECT_FALSE(win->IsShown());
	match->CheckWinState(0);
	EXPECT_TRUE(win->IsShown());
	EXPECT_EQ(CharacterStatsManager().GetCurrentLevel(), 5);
	EXPECT_EQ(levelLabel->text, "Level 4");
}

// Gold and the level are saved as 32-bit numbers: at the top they stay there
// instead of wrapping round to a debt or a negative level.
TEST_F(Match, GoldAndLevelStopAtTheTopOfTheirRange)
{
	constexpr int cMost = std::numeric_limits<int32_t>::max();
	struct Case
	{
		int gold;
		int level;
		int expectedGold; ///< -1: the gold plus the reward
	};
	// The smallest reward is 40, so from cMost - 30 any kill overshoots and must stop at the top.
	// The second case starts with gold already there and takes the level its last step up. The
	// third is an ordinary match: 3000 plus the reward, level 1 to 2.
	for (const Case c : {Case{cMost - 30, cMost, cMost}, Case{cMost, cMost - 1, cMost}, Case{3000, 1, -1}})
	{
		SCOPED_TRACE(c.gold);
		CharacterStatsManager().SetOwnedMoney(c.gold);
		Make(c.level);
		eng::SceneObject& enemy = Enemy("Last");
		registry->RegisterEnemy(enemy);
		registry->UnregisterEnemy(enemy);
		// Each Make brings a match whose score starts at 0, so after one kill the score is exactly
		// that reward.
		EXPECT_EQ(SavedGold(), c.expectedGold < 0 ? c.gold + match->score : c.expectedGold);
		EXPECT_TRUE(win->IsShown());
		EXPECT_EQ(CharacterStatsManager().GetCurrentLevel(), c.level == cMost ? cMost : c.level + 1);
	}
	// The match's own score has the same limit, apart from the saved gold: 10 below the top,
	// adding 100 gives the top.
	match->score = cMost - 10;
	match->AddScore(100);
	EXPECT_EQ(match->score, cMost);

	// The rewarded video's second payment stops at the top too.
	CharacterStatsManager().SetOwnedMoney(cMost - 100);
	Make();
	// This payment alone takes the saved gold from cMost - 100 to the top, so the video's payment
	// has to leave it there. The label's doubled figure, 2 * (cMost - 1000), would not fit 32 bits
	// either.
	match->AddScore(cMost - 1000);
	match->OpenWin(true);
	match->CheckRewarded();
	ads->CompleteMethod(true);
	EXPECT_EQ(SavedGold(), cMost);
	EXPECT_EQ(gold->text, std::to_string(cMost));
}

TEST_F(Match, PauseStopsTimeAndResumingStartsIt)
{
	Make();
	// The time scale belongs to the engine, not to the pause panel, so closing the panel has to
	// set it back to 1 as well.
	match->OpenPause(true);
	EXPECT_TRUE(pause->IsShown());
	EXPECT_EQ(fixture.GetEngine().GetTime().timeScale, 0.0f);
	match->OpenPause(false);
	EXPECT_FALSE(pause->IsShown());
	EXPECT_EQ(fixture.GetEngine().GetTime().timeScale, 1.0f);
}

// The video doubles the match's gold: the first half was paid kill by kill.
TEST_F(Match, AWatchedRewardedVideoPaysTheMatchsGoldOnceMore)
{
	Make();
	match->AddScore(210);
	match->OpenWin(true);
	EXPECT_EQ(gold->text, "210");

	// The button goes as soon as the offer is taken, before the outcome of the video is known.
	match->CheckRewarded();
	EXPECT_FALSE(fixture.Find("Screens/Reward")->IsActiveSelf()) << "the offer is gone for the rest of the match";
	EXPECT_EQ(SavedGold(), 3210) << "no video is available here, so nothing more happens yet";

	// Reports a finished video by hand. The label doubles from 210 to 420, while the profile gains
	// only the second 210: 3000 + 210 + 210 = 3420.
	ads->CompleteMethod(true);
	EXPECT_EQ(gold->text, "420");
	EXPECT_EQ(SavedGold(), 3420);
	EXPECT_EQ(fixture.Get<eng::UiAnimator>("Screens/Gold")->GetCurrentState(), "Scored");
	EXPECT_FALSE(noAds->IsShown());
	EXPECT_FALSE(fixture.Find("Screens/Reward")->IsActiveSelf());
}

TEST_F(Match, AVideoClosedEarlyShowsTheNoticeAndPaysNothing)
{
	Make();
	match->AddScore(210);
	match->OpenWin(true);
	match->CheckRewarded();
	// False reports a video that was not watched to its end. The 210 paid during the match stays
	// in the profile, and only the second payment is withheld.
	ads->CompleteMethod(false);
	EXPECT_TRUE(noAds->IsShown());
	EXPECT_EQ(gold->text, "210");
	EXPECT_EQ(SavedGold(), 3210);
	// The same method closes the notice when given false.
	match->ShowFailed(false);
	EXPECT_FALSE(noAds->IsShown());
}

} // namespace
