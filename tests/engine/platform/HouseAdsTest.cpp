#include "eng/HouseAds.h"

#include "eng/PreferencesStore.h"
#include "eng/Presentation.h"
#include "eng/PresentationComponents.h"
#include "eng/Screen.h"
#include "eng/UiControls.h"
#include "eng/UiDump.h"
#include "support/SceneFixture.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

using namespace eng;

namespace
{

const ComponentRegistry& Registry()
{
	static ComponentRegistry registry = []
	{
		ComponentRegistry r;
		RegisterPresentationComponents(r);
		return r;
	}();
	return registry;
}

constexpr const char* cAccept = "HouseAds/ConsentSlot/Consent/Window/Accept";
constexpr const char* cDecline = "HouseAds/ConsentSlot/Consent/Window/Decline";
constexpr const char* cInterstitialClose = "HouseAds/FullScreenSlot/Interstitial/CloseGate/Close";
constexpr const char* cRewardedClose = "HouseAds/FullScreenSlot/Rewarded/Window/Close";
constexpr const char* cCountdown = "HouseAds/FullScreenSlot/Rewarded/Window/Countdown";
constexpr const char* cBanner = "HouseAds/BannerSlot/Banner";

/// A headless engine with the UI and the house ads installed over a
/// preferences file of its own, driven by mouse clicks through the same
/// device calls a window uses.
class HouseAdsTest : public ::testing::Test
{
protected:
	HouseAdsTest()
	{
		InstallPresentationSystems(f.GetEngine());
		Ads::Install(f.GetEngine(), std::make_unique<HouseAds>(f.GetEngine(), m_prefs));
	}

	AdsService& ads() { return Ads::Get(); }

	/// The element at path as a reader of the screen sees it, if it is there.
	std::optional<UiElementInfo> Read(const std::string& path)
	{
		for (const UiElementInfo& info : DescribeUi(f.GetScene(), Registry()))
			if (info.path == path)
				return info;
		return std::nullopt;
	}
	bool Shows(const std::string& path)
	{
		const auto info = Read(path);
		return info && info->visible;
	}
	/// A click at a window pixel (top left origin), as a player's mouse makes it.
	void ClickAt(Vec2 windowPixel)
	{
		const Vec2 p{windowPixel.x, Screen::GetSize().y - windowPixel.y};
		f.GetEngine().GetInput().FeedMouseButton(EKey::MouseLeft, true, p);
		f.GetEngine().GetInput().FeedMouseButton(EKey::MouseLeft, false, p);
		f.Step();
	}
	void ClickOn(const std::string& path)
	{
		const auto info = Read(path);
		ASSERT_TRUE(info) << path;
		ClickAt({info->x + info->width * 0.5f, info->y + info->height * 0.5f});
	}
	/// A game button filling the screen under every ad.
	int& AddGameButton()
	{
		auto& button = f.GetScene().CreateObject("Play").AddComponent<Button>();
		button.stretch = true;
		button.onClick.push_back([this] { ++m_gameClicks; });
		return m_gameClicks;
	}

	std::string m_path = []
	{
		const std::string path = support::TempPath("ads_prefs.json");
		std::remove(path.c_str());
		return path;
	}();
	PreferencesStore m_prefs{m_path};
	support::SceneFixture f{Registry()};
	int m_gameClicks = 0;
};

class HouseAdsConsent : public HouseAdsTest, public ::testing::WithParamInterface<bool>
{
};

} // namespace

// The question stands over the game until answered, once; the answer is on
// disk the moment it is given and decides whether ads may be shown.
TEST_P(HouseAdsConsent, IsAskedUntilAnsweredAndTheAnswerIsKept)
{
	const bool accept = GetParam();
	ads().Initialize();
	EXPECT_FALSE(ads().ConsentWasSet());
	EXPECT_FALSE(ads().CanShowAds()) << "no ads before the player allows them";
	int& gameClicks = AddGameButton();
	int closed = 0;
	ads().ShowConsentPopup([&] { ++closed; });
	f.Step();
	ClickAt({100, 650});
	EXPECT_EQ(gameClicks, 0) << "the popup takes the clicks meant for the game below";
	EXPECT_EQ(closed, 0);

	ClickOn(accept ? cAccept : cDecline);
	EXPECT_EQ(closed, 1);
	EXPECT_FALSE(Shows(cAccept));
	EXPECT_TRUE(ads().ConsentWasSet());
	EXPECT_EQ(ads().CanShowAds(), accept);
	ClickAt({100, 650});
	EXPECT_EQ(gameClicks, 1);

	PreferencesStore reread(m_path);
	EXPECT_EQ(reread.GetInt(HouseAds::cConsentKey, -1), accept ? 1 : 0);
	HouseAds nextRun(f.GetEngine(), reread);
	nextRun.Initialize();
	EXPECT_TRUE(nextRun.ConsentWasSet()) << "asked once";
	EXPECT_EQ(nextRun.CanShowAds(), accept);
}

INSTANTIATE_TEST_SUITE_P(AcceptOrDecline, HouseAdsConsent, ::testing::Bool());

// A full-screen ad holds the game still; its close button wakes after 2 s of
// real time, and closing gives the game back the time scale it had.
TEST_F(HouseAdsTest, InterstitialHoldsTheGameAndClosesOnlyAfterTwoSeconds)
{
	ads().ShowInterstitial();
	EXPECT_FALSE(Read(cInterstitialClose)) << "nothing shows before the service starts";
	ads().Initialize();
	f.GetEngine().GetTime().timeScale = 0.5f; // slow motion
	ads().ShowInterstitial();
	EXPECT_FALSE(ads().IsInterstitialAvailable());
	EXPECT_EQ(f.GetEngine().GetTime().timeScale, 0.0f);
	const float gameTime = f.GetEngine().GetTime().time;
	f.GetTestEngine().Simulate(1.9f);
	EXPECT_EQ(Read(cInterstitialClose)->text, "CLOSE IN 1");
	ClickOn(cInterstitialClose);
	EXPECT_TRUE(Shows(cInterstitialClose)) << "too early to close";
	EXPECT_EQ(f.GetEngine().GetTime().time, gameTime);

	f.GetTestEngine().Simulate(0.1f);
	EXPECT_EQ(Read(cInterstitialClose)->text, "CLOSE");
	ClickOn(cInterstitialClose);
	EXPECT_FALSE(Read(cInterstitialClose));
	EXPECT_EQ(f.GetEngine().GetTime().timeScale, 0.5f);
	// Every restart offers another one.
	EXPECT_TRUE(ads().IsInterstitialAvailable());
	ads().ShowInterstitial();
	f.Step();
	EXPECT_TRUE(Shows(cInterstitialClose));
}

// The video reports once: watched when its 5 s run out, not watched when the
// player closes it before.
TEST_F(HouseAdsTest, RewardedVideoReportsWatchedAtTheEndOrNotWhenClosedEarly)
{
	ads().Initialize();
	std::vector<bool> reports;
	const auto record = [&](bool watched) { reports.push_back(watched); };
	ads().ShowRewardedVideo(record);
	EXPECT_FALSE(ads().IsRewardedVideoAvailable());
	f.GetTestEngine().Simulate(2.5f);
	EXPECT_EQ(Read(cCountdown)->text, "REWARD IN 3");
	f.GetTestEngine().Simulate(2.4f);
	EXPECT_TRUE(reports.empty());
	f.GetTestEngine().Simulate(0.2f);
	EXPECT_EQ(reports, std::vector<bool>{true});
	EXPECT_FALSE(Read(cCountdown));
	EXPECT_EQ(f.GetEngine().GetTime().timeScale, 1.0f);

	ads().ShowRewardedVideo(record);
	f.GetTestEngine().Simulate(1.0f);
	ClickOn(cRewardedClose);
	f.GetTestEngine().Simulate(6.0f);
	EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

// The overlay outlives scene loads and lies over the UI of scenes built
// after it: the banner takes the clicks that land on it, the rest pass.
TEST_F(HouseAdsTest, BannerStaysOverTheNextScenesUiUntilHidden)
{
	ads().Initialize();
	ads().ShowBanner(EBannerPosition::Top);
	ASSERT_TRUE(f.LoadSceneText(R"({"objects": [{"name": "Menu", "components": [{"type": "UiCanvas"}],
		"children": [{"name": "Play", "components": [{"type": "Button", "stretch": true}]}]}]})"));
	int gameClicks = 0;
	f.GetScene().FindByPath("Menu/Play")->GetComponent<Button>()->onClick.push_back([&] { ++gameClicks; });
	f.Step();
	const auto banner = Read(cBanner);
	ASSERT_TRUE(banner && banner->visible);
	EXPECT_EQ(banner->y, 0.0f) << "along the top edge";
	EXPECT_TRUE(ads().IsBannerShown());
	ClickOn(cBanner);
	EXPECT_EQ(gameClicks, 0);
	ClickAt({640, 500});
	EXPECT_EQ(gameClicks, 1);

	ads().HideBanner();
	f.Step();
	EXPECT_FALSE(ads().IsBannerShown());
	ClickAt({banner->x + 10, banner->y + 10});
	EXPECT_EQ(gameClicks, 2);
}

// Without a provider (or with --no-ads) every placement is off and the
// consent question closes at once, unanswered.
TEST(NoAds, EveryPlacementIsOff)
{
	support::TestEngine t;
	AdsService& ads = Ads::Get();
	ads.Initialize();
	ads.ShowBanner(EBannerPosition::Top);
	EXPECT_FALSE(ads.IsBannerShown());
	EXPECT_FALSE(ads.CanShowAds());
	EXPECT_FALSE(ads.IsInterstitialAvailable());
	EXPECT_FALSE(ads.IsRewardedVideoAvailable());
	int closed = 0;
	ads.ShowConsentPopup([&] { ++closed; });
	EXPECT_EQ(closed, 1);
	EXPECT_FALSE(ads.ConsentWasSet());
	EXPECT_TRUE(t.GetScene().GetRootObjects().empty()) << "nothing is drawn";
}
