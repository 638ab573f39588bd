#pragma once

#include "eng/Ads.h"
#include "eng/Object.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng
{

class Button;
class Engine;
class FilledImage;
class Label;
class Panel;
class PreferencesStore;
class SceneObject;
namespace house
{
struct Screen;
}

/// One house ad: a headline and the line under it.
struct HouseCreative
{
	std::string headline;
	std::string line;
};

/// What the house ads say: the game's name (the consent question names it)
/// and the ads, shown in turn.
struct HouseAdsContent
{
	std::string gameName = "This game";
	std::vector<HouseCreative> creatives{{"PLAY ON", "Thanks for playing."}};
};

/// The built-in ads provider for desktops, where no ad network is reachable
/// or wanted: the game's own ads, drawn with the engine's UI on an overlay
/// that outlives scene changes (a banner stays up from the menu into a match)
/// and lies over every other canvas.
///
/// - Consent popup: accept or decline, kept in the preferences store under
///   cConsentKey (1 or 0) the moment it is answered. CanShowAds follows it.
/// - Banner: a strip along the top or bottom edge; it takes the pointers that
///   land on it.
/// - Interstitial: full screen; its close button wakes after
///   cInterstitialCloseSeconds.
/// - Rewarded video: a panel counting down cRewardedSeconds, then reporting
///   watched to the end; closing it before reports not watched.
///
/// Full-screen ads hold the game still (time scale 0) while they are up, as a
/// phone's ad does by taking the screen, and give back the time scale they
/// found unless something else has set one meanwhile. Their clocks run on
/// unscaled time, so a paused game counts them down too.
class HouseAds final : public AdsService
{
public:
	static constexpr const char* cConsentKey = "ADSCONSENT";
	static constexpr float cInterstitialCloseSeconds = 2.0f;
	static constexpr float cRewardedSeconds = 5.0f;
	/// The overlay's canvas order: above every scene's canvases.
	static constexpr int cOverlaySortOrder = 1000;

	/// prefs must outlive the provider.
	HouseAds(Engine& engine, PreferencesStore& prefs, HouseAdsContent content = {});
	~HouseAds() override;

	bool IsInitialized() const override { return m_initialized; }
	void Initialize() override { m_initialized = true; }
	bool CanShowAds() const override;
	void ShowBanner(EBannerPosition position) override;
	void HideBanner() override;
	bool IsBannerShown() const override;
	bool IsInterstitialAvailable() const override;
	void ShowInterstitial() override;
	bool IsRewardedVideoAvailable() const override;
	void ShowRewardedVideo(std::function<void(bool watchedToTheEnd)> onDone) override;
	bool ConsentWasSet() const override;
	void ShowConsentPopup(std::function<void()> onClosed) override;
	void Update(float unscaledSeconds) override;

private:
	/// The full-screen ad that is up: an interstitial, or a rewarded video
	/// when it has a countdown.
	struct FullScreen
	{
		Ref<SceneObject> root;
		Ref<Label> countdown;
		Ref<FilledImage> progress;
		Ref<Panel> closeGate;
		Ref<Button> close;
		float elapsed = 0.0f;
		float timeScaleFound = 1.0f;
		std::function<void(bool)> onDone;
		bool rewarded = false;
	};

	SceneObject& Slot(const char* name);
	const HouseCreative& NextCreative();
	void StartFullScreen(const house::Screen& screen, std::function<void(bool)> onDone);
	/// Takes the full-screen ad down; a rewarded one reports watched.
	void EndFullScreen(bool watched);
	void Answer(bool accepted);

	Engine& m_engine;
	PreferencesStore& m_prefs;
	HouseAdsContent m_content;
	bool m_initialized = false;
	size_t m_nextCreative = 0;
	Ref<SceneObject> m_overlay;
	Ref<SceneObject> m_banner;
	EBannerPosition m_bannerPosition = EBannerPosition::Top;
	bool m_fullScreenUp = false;
	FullScreen m_fullScreen;
	Ref<SceneObject> m_consent;
	std::vector<std::function<void()>> m_consentClosed;
};

} // namespace eng
