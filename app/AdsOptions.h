#pragma once

namespace eng
{
class Runner;
}

/// Installs the house ads as the game's ads service, with the options
/// --no-ads (every placement off, as if none were available) and
/// --show-ad PLACEMENT (consent, banner, interstitial or rewarded: shows it
/// when the run starts, to look at it over any scene).
void InstallAds(eng::Runner& runner);
