// The ad placements of each kind of scene through the house ads: consent
// asked in the start scene until answered, a banner only with consent and
// never in the loading scene, an interstitial at every match start, and the
// win screen's video paying the match's gold again only when watched.

#include "menus/AdsShowManager.h"

#include "GameRegistry.h"
#include "match/GameManager.h"
#include "profile/CharacterStatsManager.h"

#include "eng/HouseAds.h"
#include "eng/PreferencesStore.h"
#include "eng/Presentation.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using namespace Rukkus;

constexpr const char* cConsentPopup = "HouseAds/ConsentSlot/Consent/Window/Accept";
constexpr const char* cInterstitial = "HouseAds/FullScreenSlot/Interstitial";
constexpr const char* cRewardedClose = "HouseAds/FullScreenSlot/Rewarded/Window/Close";

std::string SceneWithAds(const char* flags)
{
	return std::string(R"({"objects": [{"name": "Managers", "components": [{"type": "AdsShowManager")") + flags +
	       "}]}]}";
}

/// The match's win screen, as far as the reward needs it.
constexpr const char* cWinScreen = R"({"objects": [
	{"name": "Managers", "components": [{"type": "GameManager", "rewardButton": "Win/Reward", "noAdsCanvas": "NoAds",
		"winCanvas": "Win", "txtGotGold": "Win/Gold"}, {"type": "AdsShowManager"}]},
	{"name": "Win", "components": [{"type": "Panel"}], "children": [
		{"name": "Gold", "components": [{"type": "Label"}]},
		{"name": "Reward", "components": [{"type": "Button",
			"onClick": [{"target": "Managers", "action": "GameManager.CheckRewarded"}]}]}]},
	{"name": "NoAds", "components": [{"type": "Panel", "alpha": 0}]}]})";

class AdPlacements : public ::testing::Test
{
protected:
	AdPlacements()
	{
		eng::InstallPresentationSystems(fixture.GetEngine());
		eng::Ads::Install(fixture.GetEngine(), std::make_unique<eng::HouseAds>(fixture.GetEngine(), store));
	}
	void Load(const std::string& text)
	{
		ASSERT_TRUE(fixture.LoadSceneText(text)) << fixture.GetError();
		fixture.Step();
	}
	bool Shows(const char* path) { return fixture.Find(path) != nullptr; }
	eng::AdsService& Ads() { return eng::Ads::Get(); }
	void Consent(bool accepted) { store.SetInt(eng::HouseAds::cConsentKey, accepted ? 1 : 0); }

	eng::PreferencesStore store;
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
};

// Until the player answers, the start scene asks and shows no banner; once
// answered it never asks again, and the banner follows the answer.
TEST_F(AdPlacements, TheStartSceneAsksForConsentUntilAnsweredAndTheBannerFollowsIt)
{
	Load(SceneWithAds(R"(, "isStartScene": true)"));
	EXPECT_TRUE(Ads().IsInitialized());
	EXPECT_TRUE(Shows(cConsentPopup));
	EXPECT_FALSE(Ads().IsBannerShown());
	EXPECT_FALSE(Shows(cInterstitial)) << "the start scene asks instead";

	fixture.Find(cConsentPopup)->GetComponent<eng::Button>()->OnPointerClick(std::make_shared<eng::PointerEventData>());
	EXPECT_EQ(store.GetInt(eng::HouseAds::cConsentKey, -1), 1);
	fixture.Step();
	Load(SceneWithAds(R"(, "isStartScene": true)"));
	EXPECT_FALSE(Shows(cConsentPopup)) << "asked once";
	EXPECT_TRUE(Ads().IsBannerShown());

	Consent(false);
	Ads().HideBanner();
	Load(SceneWithAds(R"(, "isStartScene": true)"));
	EXPECT_FALSE(Shows(cConsentPopup));
	EXPECT_FALSE(Ads().IsBannerShown()) << "declined: no ads";
}

TEST_F(AdPlacements, TheLoadingSceneOnlyStartsTheServiceEvenWithConsent)
{
	Consent(true);
	Load(SceneWithAds(R"(, "isSlpash": true)"));
	EXPECT_TRUE(Ads().IsInitialized());
	EXPECT_FALSE(Ads().IsBannerShown());
	EXPECT_FALSE(Shows(cInterstitial));
	EXPECT_FALSE(Shows(cConsentPopup));
}

// Every match, restarts included, opens with an interstitial when ads may be
// shown, and with none when they may not.
TEST_F(AdPlacements, EveryMatchStartOffersAnInterstitial)
{
	Load(SceneWithAds(""));
	EXPECT_FALSE(Shows(cInterstitial)) << "no consent, no ad";
	Consent(true);
	for (int start = 0; start < 2; ++start)
	{
		Load(SceneWithAds(""));
		EXPECT_TRUE(Shows(cInterstitial)) << "start " << start;
		EXPECT_TRUE(Ads().IsBannerShown());
		fixture.GetTestEngine().Simulate(2.1f);
		fixture.Find(std::string(cInterstitial) + "/CloseGate/Close")
		    ->GetComponent<eng::Button>()
		    ->OnPointerClick(std::make_shared<eng::PointerEventData>());
		fixture.Step();
		ASSERT_FALSE(Shows(cInterstitial));
	}
	Load(SceneWithAds(R"(, "interstitialAtStart": false)"));
	EXPECT_FALSE(Shows(cInterstitial)) << "a self-playing match has none";
}

struct RewardCase
{
	const char* name;
	bool consent;
	bool closeEarly;
	int goldPaid; ///< on top of the score paid kill by kill
	bool noAdsNotice;
	const char* goldShown;
};

class RewardedVideo : public AdPlacements, public ::testing::WithParamInterface<RewardCase>
{
};

// A match worth 210: watched to the end shows 420 and pays 210 more, once;
// closed early shows the notice and pays nothing; without consent nothing
// happens at all. The button is gone for the rest of the match either way.
TEST_P(RewardedVideo, PaysTheMatchGoldAgainOnlyWhenWatched)
{
	const RewardCase& c = GetParam();
	Consent(c.consent);
	Load(cWinScreen);
	GameManager& match = *GameManager::GetInstance();
	match.score = 210;
	match.ShowRewardinWin();
	const int gold = CharacterStatsManager().GetOwnedMoney();
	fixture.GetTestEngine().Simulate(2.1f);
	if (eng::SceneObject* interstitial = fixture.Find(cInterstitial))
		interstitial->GetScene().Destroy(*interstitial); // the start's ad, out of the way
	fixture.Step(2);

	eng::Button& reward = *fixture.Get<eng::Button>("Win/Reward");
	reward.OnPointerClick(std::make_shared<eng::PointerEventData>());
	EXPECT_FALSE(reward.GetSceneObject().IsActiveSelf());
	fixture.GetTestEngine().Simulate(1.0f);
	if (c.closeEarly)
		fixture.Find(cRewardedClose)
		    ->GetComponent<eng::Button>()
		    ->OnPointerClick(std::make_shared<eng::PointerEventData>());
	fixture.GetTestEngine().Simulate(5.0f);

	EXPECT_EQ(CharacterStatsManager().GetOwnedMoney(), gold + c.goldPaid);
	EXPECT_EQ(fixture.Get<eng::Panel>("NoAds")->IsShown(), c.noAdsNotice);
	EXPECT_EQ(fixture.Get<eng::Label>("Win/Gold")->text, c.goldShown);
	EXPECT_FALSE(Shows(cRewardedClose));
}

INSTANTIATE_TEST_SUITE_P(Endings, RewardedVideo,
                         ::testing::Values(RewardCase{"Watched", true, false, 210, false, "420"},
                                           RewardCase{"ClosedEarly", true, true, 0, true, "210"},
                                           RewardCase{"NoConsent", false, false, 0, false, "210"}),
                         [](const auto& named) { return std::string(named.param.name); });

} // namespace
