#pragma once

#include "eng/Ads.h"
#include "eng/HouseAds.h"
#include "eng/Object.h"

#include <string>

namespace eng::house
{

/// Clocks summed from frame times land a hair either side of a whole second.
constexpr float cClockSlack = 1e-4f;

/// The parts of a house-ad screen the provider works after building it.
struct Screen
{
	Ref<SceneObject> root;
	/// Full-screen ads: the close button and the panel that wakes it.
	Ref<Button> close;
	Ref<Panel> closeGate;
	/// Rewarded video: the seconds left and the bar that fills meanwhile.
	Ref<Label> countdown;
	Ref<FilledImage> progress;
	/// Consent popup.
	Ref<Button> accept;
	Ref<Button> decline;
};

// Each screen is built under slot, in 720-pixel reference units of the
// overlay's canvas.
Screen BuildBanner(SceneObject& slot, const HouseCreative& ad, EBannerPosition position);
Screen BuildInterstitial(SceneObject& slot, const HouseCreative& ad);
Screen BuildRewarded(SceneObject& slot, const HouseCreative& ad);
Screen BuildConsent(SceneObject& slot, const std::string& gameName);

/// "CLOSE IN 2", "REWARD IN 5": whole seconds left, rounded up.
std::string SecondsLeft(const char* what, float seconds);

} // namespace eng::house
