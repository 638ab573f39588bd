#pragma once

#include <functional>
#include <memory>

namespace eng
{

class Engine;

enum class EBannerPosition
{
	Top,
	Bottom,
};

/// The ads service the game places its ads through. A provider sits behind
/// it: the built-in house ads on the desktop (HouseAds.h), an ad network's
/// on a phone. Every report comes on the main thread, inside a frame.
///
/// Showing an ad that is not available does nothing and reports nothing:
/// callers ask first (IsInterstitialAvailable, IsRewardedVideoAvailable,
/// CanShowAds), as a phone's ad network wants them to.
class AdsService
{
public:
	virtual ~AdsService() = default;

	virtual bool IsInitialized() const = 0;
	/// Starts the service; once per run is enough (later calls do nothing).
	virtual void Initialize() = 0;
	/// Initialised, and the player has allowed ads.
	virtual bool CanShowAds() const = 0;

	/// A standard-size banner along that edge of the screen, until hidden.
	virtual void ShowBanner(EBannerPosition position) = 0;
	virtual void HideBanner() = 0;
	virtual bool IsBannerShown() const = 0;

	virtual bool IsInterstitialAvailable() const = 0;
	/// A full-screen ad the player closes.
	virtual void ShowInterstitial() = 0;

	virtual bool IsRewardedVideoAvailable() const = 0;
	/// A video for a reward; onDone gets whether it was watched to the end
	/// (false when the player closed it early). It comes once, possibly after
	/// a scene change, so it should reach its target through a Ref.
	virtual void ShowRewardedVideo(std::function<void(bool watchedToTheEnd)> onDone) = 0;

	/// The player has answered the consent question (on this device, ever).
	virtual bool ConsentWasSet() const = 0;
	/// The service's own consent question; onClosed runs once it is answered.
	virtual void ShowConsentPopup(std::function<void()> onClosed) = 0;

	/// Runs once a frame, after the physics steps (clocks of the ads on screen).
	virtual void Update(float unscaledSeconds) = 0;
};

/// Where game code finds the ads service.
class Ads
{
public:
	/// Makes provider the engine's ads service for the rest of its life.
	static void Install(Engine& engine, std::unique_ptr<AdsService> provider);
	/// The current engine's service; one with no ads at all (nothing is ever
	/// available, its consent popup closes at once) when none is installed.
	static AdsService& Get();
};

/// A service with no ads: every placement is off, as if none were available.
/// What a run without ads installs (rukkus --no-ads), and what Ads::Get gives
/// when nothing is installed.
class NoAds final : public AdsService
{
public:
	bool IsInitialized() const override { return true; }
	void Initialize() override {}
	bool CanShowAds() const override { return false; }
	void ShowBanner(EBannerPosition) override {}
	void HideBanner() override {}
	bool IsBannerShown() const override { return false; }
	bool IsInterstitialAvailable() const override { return false; }
	void ShowInterstitial() override {}
	bool IsRewardedVideoAvailable() const override { return false; }
	void ShowRewardedVideo(std::function<void(bool)>) override {}
	/// Never answered here, so a later run with ads still asks.
	bool ConsentWasSet() const override { return false; }
	void ShowConsentPopup(std::function<void()> onClosed) override;
	void Update(float) override {}
};

} // namespace eng
