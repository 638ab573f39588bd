#pragma once

#include <cstdint>
#include <string>

namespace eng
{
class Scene;
}

namespace Rukkus
{

/// Where a match stands, for self-playing runs and soak tests.
struct MatchReport
{
	enum class EOutcome
	{
		Undecided,
		/// The last enemy of the registry has been killed.
		Won,
		/// The player's fighter is dead.
		Lost,
	};
	EOutcome outcome = EOutcome::Undecided;
	int32_t kills = 0;
	/// Gold earned in this match.
	int32_t gold = 0;
	/// The match's level number; the next one once the match is won.
	int32_t level = 0;
};

/// Reads the match of the scene from its registry, its match state and its
/// spawner; a scene without them reads as undecided.
MatchReport ReadMatch(const eng::Scene& scene);

/// "match: won after 84.2 s, kills 3, gold 212, level 2".
std::string DescribeMatch(const MatchReport& report, double seconds);

} // namespace Rukkus
