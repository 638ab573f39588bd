#pragma once

#include "body/RagdollDescription.h"

#include <string>

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// What one benchmark run measured.
struct FighterBenchResult
{
	/// Microseconds of game time per 0.02 s physics step: the simulation and
	/// every component of every fighter.
	double microsecondsPerStep = 0.0;
	/// One of the fighters as plain bodies and joints, for a baseline.
	RagdollDescription ragdoll;
	/// Fighters still balanced at the end (they should all be).
	int balancedAtEnd = 0;
	/// Empty, or why the benchmark could not run.
	std::string error;
};

/// Runs count standing fighters of the data folder's fighter template, 3 m
/// apart on flat ground, headless with physics, and times steps physics steps
/// after a settling second.
FighterBenchResult BenchStandingFighters(const eng::ComponentRegistry& registry, const std::string& dataDir, int count,
                                         int steps);

} // namespace Rukkus
