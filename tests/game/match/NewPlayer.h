#pragma once

#include "match/MatchReport.h"

#include <cstdint>

namespace gametest
{

/// How a match played by NewPlayer went.
struct NewPlayerMatch
{
	Rukkus::MatchReport report;
	int waveSize = 0;
	double seconds = 0.0;
	float healthLeft = 0.0f;
	/// Times the player was knocked out, and seconds spent down.
	int knockOuts = 0;
	double secondsDown = 0.0;
	/// Health lost while up and while down.
	float lostUp = 0.0f, lostDown = 0.0f;
	/// Charged swings thrown, and enemies' knock-outs.
	int swings = 0, enemyKnockOuts = 0;
};

/// Plays a whole match of "3. Gameplay" with the keyboard, as a player new
/// to the game would with the club the profile starts with: walk at the
/// nearest enemy, swing (E held for a charge, then let go) once within reach,
/// and back off for a moment after taking a hit. Headless, physics on, every
/// key through the same device layer a player's keyboard uses.
NewPlayerMatch PlayAsNewPlayer(uint64_t seed, double maxSeconds = 120.0);

} // namespace gametest
