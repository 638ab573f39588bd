/*
 * Provides the game's own ads on an overlay canvas that is created when first needed and kept
 * alive across scene changes. The show methods build a screen in its slot and keep references to
 * the parts that change. A full-screen ad stops game time; Update then counts unscaled seconds
 * until the reward is earned or the close button wakes, and EndFullScreen takes the ad down and
 * restores time. The consent answer is kept in the preferences.
 */
#include "eng/HouseAds.h"

#include "platform/HouseAdScreens.h"

#include "eng/Engine.h"
#include "eng/PreferencesStore.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace eng
{

HouseAds::HouseAds(Engine& engine, PreferencesStore& prefs, HouseAdsContent content)
    : m_engine(engine), m_prefs(prefs), m_content(std::move(content))
{
	// NextCreative takes a remainder by the number of creatives, so the list must not be empty.
	// The defaults of a fresh HouseAdsContent fill in.
	if (m_content.creatives.empty())
		m_content.creatives = HouseAdsContent{}.creatives;
}

HouseAds::~HouseAds()
{
	// Replaced while the engine runs: the overlay goes with its provider. When
	// the engine itself goes, its objects are gone already.
	if (SceneObject* overlay = m_overlay.Get())
		overlay->GetScene().Destroy(*overlay);
}

bool HouseAds::CanShowAds() const { return m_initialized && m_prefs.GetInt(cConsentKey, 0) == 1; }

bool HouseAds::ConsentWasSet() const
{
	// The default of -1 lies outside both answers, which tells a player who was never asked from
	// one who declined with 0.
	const int answer = m_prefs.GetInt(cConsentKey, -1);
	return answer == 0 || answer == 1;
}

SceneObject& HouseAds::Slot(const char* name)
{
	if (m_overlay == nullptr)
	{
		Scene& scene = m_engine.GetScene();
		SceneObject& overlay = scene.CreateObject("HouseAds");
		auto& canvas = overlay.AddComponent<UiCanvas>();
		canvas.sortOrder = cOverlaySortOrder;
		scene.KeepAlive(overlay);
		// Fixed slots keep the stacking: the consent question over a
		// full-screen ad over the banner.
		for (const char* slot : {"BannerSlot", "FullScreenSlot", "ConsentSlot"})
			scene.CreateObject(slot, &overlay);
		m_overlay = overlay;
	}
	// The result of Find is used unchecked, so name must be one of the three slots created above.
	return *m_overlay->Find(name);
}

const HouseCreative& HouseAds::NextCreative()
{
	// Banners and full-screen ads share one counter. With three creatives the order is 0, 1, 2, 0.
	const HouseCreative& creative = m_content.creatives[m_nextCreative % m_content.creatives.size()];
	++m_nextCreative;
	return creative;
}

void HouseAds::ShowBanner(EBannerPosition position)
{
	// Asking again for the same edge keeps the banner and its creative; the other edge rebuilds it
	// with the next one.
	if (!m_initialized || (IsBannerShown() && m_bannerPosition == position))
		return;
	HideBanner();
	m_banner = house::BuildBanner(Slot("BannerSlot"), NextCreative(), position).root;
	m_bannerPosition = position;
}

void HouseAds::HideBanner()
{
	if (SceneObject* banner = m_banner.Get())
		banner->GetScene().Destroy(*banner);
	m_banner = nullptr;
}

bool HouseAds::IsBannerShown() const { return m_banner != nullptr; }

bool HouseAds::IsInterstitialAvailable() const { return m_initialized && !m_fullScreenUp; }

bool HouseAds::IsRewardedVideoAvailable() const { return m_initialized && !m_fullScreenUp; }

void HouseAds::ShowInterstitial()
{
	if (!IsInterstitialAvailable())
		return;
	StartFullScreen(house::BuildInterstitial(Slot("FullScreenSlot"), NextCreative()), {});
}

void HouseAds::ShowRewardedVideo(std::function<void(bool)> onDone)
{
	if (!IsRewardedVideoAvailable())
		return;
	StartFullScreen(house::BuildRewarded(Slot("FullScreenSlot"), NextCreative()), std::move(onDone));
}

void HouseAds::StartFullScreen(const house::Screen& screen, std::function<void(bool)> onDone)
{
	FullScreen& ad = m_fullScreen;
	ad = {};
	ad.root = screen.root;
	ad.countdown = screen.countdown;
	ad.progress = screen.progress;
	ad.closeGate = screen.closeGate;
	ad.close = screen.close;
	ad.rewarded = screen.countdown != nullptr;
	ad.onDone = std::move(onDone);
	Time& time = m_engine.GetTime();
	// The scale must be read before it is set to zero, or EndFullScreen would have nothing but
	// zero to put back.
	ad.timeScaleFound = time.timeScale;
	time.timeScale = 0.0f;
	m_fullScreenUp = true;
	if (Button* close = m_fullScreen.close.Get())
		close->onClick.push_back([this] { EndFullScreen(false); });
	// Writes the countdown or close text at once, so the ad does not appear with blank texts.
	Update(0.0f);
}

void HouseAds::EndFullScreen(bool watched)
{
	if (!m_fullScreenUp)
		return;
	// The state is moved out and the flag cleared before anything else, so onDone can start
	// another ad without this call wiping it.
	FullScreen ended = std::move(m_fullScreen);
	m_fullScreen = {};
	m_fullScreenUp = false;
	if (SceneObject* root = ended.root.Get())
		root->GetScene().Destroy(*root);
	// Restores the old scale only while time still stands; a scale that other code set during the
	// ad is kept.
	if (Time& time = m_engine.GetTime(); time.timeScale == 0.0f)
		time.timeScale = ended.timeScaleFound;
	// Last: the report may show the next ad.
	if (ended.rewarded && ended.onDone)
		ended.onDone(watched);
}

void HouseAds::ShowConsentPopup(std::function<void()> onClosed)
{
	if (onClosed)
		m_consentClosed.push_back(std::move(onClosed));
	// While the popup is up, a further call just adds its callback, and one answer reports to them
	// all.
	if (m_consent != nullptr)
		return;
	const house::Screen screen = house::BuildConsent(Slot("ConsentSlot"), m_content.gameName);
	screen.accept->onClick.push_back([this] { Answer(true); });
	screen.decline->onClick.push_back([this] { Answer(false); });
	m_consent = screen.root;
}

void HouseAds::Answer(bool accepted)
{
	m_prefs.SetInt(cConsentKey, accepted ? 1 : 0);
	if (SceneObject* popup = m_consent.Get())
		popup->GetScene().Destroy(*popup);
	m_consent = nullptr;
	// The reports run from a local list, so one that calls ShowConsentPopup again adds to the
	// emptied member and not to the list being walked.
	const std::vector<std::function<void()>> closed = std::move(m_consentClosed);
	m_consentClosed.clear();
	for (const auto& report : closed)
		report();
}

void HouseAds::Update(float unscaledSeconds)
{
	if (!m_fullScreenUp)
		return;
	FullScreen& ad = m_fullScreen;
	if (ad.root == nullptr)
	{
		// Taken down from outside (the overlay destroyed): not watched.
		EndFullScreen(false);
		return;
	}
	// Needs unscaled seconds: the ad has set the time scale to zero, so scaled time would not
	// advance.
	ad.elapsed += unscaledSeconds;
	if (ad.rewarded)
	{
		if (ad.elapsed >= cRewardedSeconds - house::cClockSlack)
		{
			EndFullScreen(true);
			return;
		}
		if (Label* countdown = ad.countdown.Get())
			countdown->text = house::SecondsLeft("REWARD", cRewardedSeconds - ad.elapsed);
		if (FilledImage* progress = ad.progress.Get())
			progress->fillAmount = ad.elapsed / cRewardedSeconds;
		return;
	}
	const bool closable = ad.elapsed >= cInterstitialCloseSeconds - house::cClockSlack;
	if (Panel* gate = ad.closeGate.Get())
		gate->interactable = closable;
	if (Button* close = ad.close.Get())
		close->text = closable ? "CLOSE" : house::SecondsLeft("CLOSE", cInterstitialCloseSeconds - ad.elapsed);
}

} // namespace eng
