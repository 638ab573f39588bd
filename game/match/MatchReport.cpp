/*
 * Gathers the state of a match from several components into one plain struct, and formats that
 * struct as a line of text. ReadMatch only reads the scene, and a component that is missing leaves
 * its fields at their defaults.
 */
#include "match/MatchReport.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "match/EnemyManager.h"
#include "match/GameManager.h"
#include "match/RK_EnemySpawner.h"

#include "eng/Scene.h"
#include "eng/SceneObject.h"

#include <cstdio>

namespace Rukkus
{

namespace
{

// A missing spawner, fighter, hub or state counts as not dead, so a match whose player has not
// been created yet does not read as lost.
bool PlayerIsDead(const eng::Scene& scene)
{
	const RK_EnemySpawner* spawner = scene.FindComponent<RK_EnemySpawner>();
	const eng::SceneObject* fighter = spawner != nullptr ? spawner->player.Get() : nullptr;
	const RK_Dependencies* hub = fighter != nullptr ? fighter->GetComponent<RK_Dependencies>() : nullptr;
	return hub != nullptr && hub->state != nullptr && !hub->state->isAlive;
}

} // namespace

MatchReport ReadMatch(const eng::Scene& scene)
{
	MatchReport report;
	if (const GameManager* match = scene.FindComponent<GameManager>())
	{
		report.gold = match->score;
		report.level = match->level;
	}
	const EnemyManager* registry = scene.FindComponent<EnemyManager>();
	if (registry != nullptr)
		report.kills = registry->kills;
	// At least one kill is required, because a registry that has no enemies yet has no target
	// either. The win is tested first: if the player is dead as well, the match still counts as
	// won.
	if (registry != nullptr && registry->kills > 0 && !registry->TargetExists())
		report.outcome = MatchReport::EOutcome::Won;
	else if (PlayerIsDead(scene))
		report.outcome = MatchReport::EOutcome::Lost;
	return report;
}

std::string DescribeMatch(const MatchReport& report, double seconds)
{
	const char* outcome = report.outcome == MatchReport::EOutcome::Won    ? "won"
	                      : report.outcome == MatchReport::EOutcome::Lost ? "lost"
	                                                                      : "unfinished";
	// snprintf cuts the text to this size, so a very long number shortens the line instead of
	// running past the buffer.
	char line[160];
	std::snprintf(line, sizeof line, "match: %s after %.1f s, kills %d, gold %d, level %d", outcome, seconds,
	              report.kills, report.gold, report.level);
	return line;
}

} // namespace Rukkus
