#pragma once

namespace eng
{
class Runner;
}

/// --autoplay: the player's fighter of a match is played by the opponent AI,
/// so the match plays itself, headless or in a window. The run ends when the
/// match is won or lost, printing one line
///     match: won after 84.2 s, kills 3, gold 212, level 2
/// and exits 0; a run whose --seconds run out first prints "unfinished".
/// With an --input script the run goes on after the line until --seconds,
/// so the script can press the win or death screen's buttons. The match
/// opens with no interstitial: nobody is there to close it.
void InstallAutoplayOption(eng::Runner& runner);
