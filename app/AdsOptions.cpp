/*
 * Registers the two ad options and turns them into an installed ads service. The option callbacks,
 * the engine setup and the start hook share one AdsOptions object: the callbacks write it, the
 * other two read it. The off flag picks the service, and the start hook then shows the requested
 * placement through whichever one was installed.
 */
#include "AdsOptions.h"

#include "eng/Engine.h"
#include "eng/HouseAds.h"
#include "eng/PreferencesStore.h"
#include "eng/Runner.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

/// The house ads: the game's own features, shown in turn.
eng::HouseAdsContent RukkusHouseAds()
{
	return {"Rukkus",
	        {
	            {"KNOCK THEM OUT", "Every kill pays gold: 40 to 100 a head."},
	            {"THE SHOP", "Spend your gold on blades, guns and shields."},
	            {"ARMOUR UP", "Helmets, shoulder and knee guards wait in the menu."},
	            {"DOUBLE YOUR GOLD", "Win a match, watch a video, take its gold twice."},
	        }};
}

constexpr std::array<const char*, 4> cPlacements{"consent", "banner", "interstitial", "rewarded"};

struct AdsOptions
{
	bool off = false;
	std::string show;
};

// Expects one of cPlacements, which the option callback has checked: whatever is not one of the
// first three falls through to the rewarded video.
void Show(const std::string& placement)
{
	eng::AdsService& ads = eng::Ads::Get();
	ads.Initialize();
	if (placement == "consent")
		ads.ShowConsentPopup([]
		                     { std::printf("consent: %s\n", eng::Ads::Get().CanShowAds() ? "accepted" : "declined"); });
	else if (placement == "banner")
		ads.ShowBanner(eng::EBannerPosition::Top);
	else if (placement == "interstitial")
		ads.ShowInterstitial();
	else
		ads.ShowRewardedVideo(
		    [](bool watched) { std::printf("rewarded video: %s\n", watched ? "watched to the end" : "closed early"); });
}

} // namespace

void InstallAds(eng::Runner& runner)
{
	// Held by each lambda below, so it outlives this function for as long as the runner keeps
	// them.
	auto options = std::make_shared<AdsOptions>();
	runner.AddFlag("--no-ads", "switch every ad placement off, as if none were available",
	               [options] { options->off = true; });
	runner.AddOption("--show-ad", "PLACEMENT",
	                 "show an ad as the run starts: consent, banner, interstitial or rewarded",
	                 [options](std::string_view value)
	                 {
		                 // The match is exact, so "Banner" is refused. An empty string accepts the
		                 // value; any other is the message of the refusal.
		                 for (const char* placement : cPlacements)
			                 if (value == placement)
			                 {
				                 options->show = std::string(value);
				                 return std::string();
			                 }
		                 return std::string("the placements are consent, banner, interstitial and rewarded");
	                 });
	runner.AddEngineSetup(
	    [options](eng::Engine& engine)
	    {
		    // Read inside the setup and not while installing, since the flag is not yet set when
		    // InstallAds runs.
		    if (options->off)
			    eng::Ads::Install(engine, std::make_unique<eng::NoAds>());
		    else
			    eng::Ads::Install(engine, std::make_unique<eng::HouseAds>(engine, eng::PreferencesStore::Current(),
			                                                              RukkusHouseAds()));
	    });
	runner.AddStartHook(
	    [options](eng::RunContext&)
	    {
		    if (!options->show.empty())
			    Show(options->show);
		    return std::string();
	    });
}
