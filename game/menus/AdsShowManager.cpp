/*
 * Starts the ads service when the component is created, then chooses at the first frame what to
 * show from the three scene flags. A rewarded video takes a longer path: ShowRewarded gives the
 * service a callback, which ends in CompleteMethod, and that passes the result to the GameManager.
 * Apart from the flags the component keeps no state; availability and consent are asked of the
 * service when needed.
 */
#include "menus/AdsShowManager.h"

#include "core/UiActionTable.h"
#include "match/GameManager.h"

#include "eng/Ads.h"
#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void AdsShowManager::OnCreate()
{
	eng::AdsService& ads = eng::Ads::Get();
	// The service outlives the scene, so a later scene finds it already started and must not start
	// it again.
	if (!ads.IsInitialized())
		ads.Initialize();
}

void AdsShowManager::OnStart()
{
	if (isSlpash)
		return;
	eng::AdsService& ads = eng::Ads::Get();
	// On the start scene interstitialAtStart has no effect, because its test belongs to the other
	// branch.
	if (isStartScene)
	{
		if (!ads.ConsentWasSet())
			OpenConsentWindow();
	}
	else if (interstitialAtStart)
		ShowInterstitial();
	if (ads.CanShowAds())
		ShowBanner();
}

void AdsShowManager::ShowRewarded()
{
	eng::AdsService& ads = eng::Ads::Get();
	if (!ads.IsRewardedVideoAvailable() || !ads.CanShowAds())
		return;
	// The report may come after the scene has gone (the player cannot leave
	// during the video, but a test or a phone's ad might): then it is lost.
	ads.ShowRewardedVideo(
	    [self = eng::Ref<AdsShowManager>(this)](bool watched)
	    {
		    if (AdsShowManager* placements = self.Get())
			    placements->CompleteMethod(watched);
	    });
}

void AdsShowManager::ShowInterstitial()
{
	eng::AdsService& ads = eng::Ads::Get();
	if (ads.IsInterstitialAvailable() && ads.CanShowAds())
		ads.ShowInterstitial();
}

void AdsShowManager::ShowBanner() { eng::Ads::Get().ShowBanner(eng::EBannerPosition::Top); }

void AdsShowManager::OpenConsentWindow()
{
	// The callback is empty because nothing here waits for the answer; later placements ask
	// CanShowAds themselves.
	eng::Ads::Get().ShowConsentPopup([] {});
}

void AdsShowManager::CompleteMethod(bool completed)
{
	// In a scene without a match the result is dropped.
	GameManager* match = GameManager::GetInstance();
	if (match == nullptr)
		return;
	if (completed)
		match->ShowReward();
	else
		match->ShowFailed(true);
}

void AdsShowManager::Register(eng::ComponentRegistry& registry)
{
	using A = AdsShowManager;
	registry.Register<A>("AdsShowManager")
	    .Field("isSlpash", &A::isSlpash)
	    .Field("isStartScene", &A::isStartScene)
	    .Field("interstitialAtStart", &A::interstitialAtStart);
	// CompleteMethod is left out of this table: a control able to call it could pay the reward
	// without a video.
	RegisterUiActions<A>("AdsShowManager", {{"ShowRewarded", &A::ShowRewarded},
	                                        {"ShowInterstitial", &A::ShowInterstitial},
	                                        {"ShowBanner", &A::ShowBanner},
	                                        {"OpenConsentWindow", &A::OpenConsentWindow}});
}

} // namespace Rukkus
