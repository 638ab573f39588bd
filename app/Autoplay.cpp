#include "Autoplay.h"

#include "match/MatchReport.h"
#include "match/RK_EnemySpawner.h"

#include "eng/Engine.h"
#include "eng/Runner.h"
#include "eng/SceneManager.h"

#include <iostream>

namespace
{

bool g_autoplay = false;
bool g_reported = false;

void Report(eng::RunContext& context, const Rukkus::MatchReport& report)
{
	g_reported = true;
	std::cout << Rukkus::DescribeMatch(report, context.engine.GetTime().time) << std::endl;
}

} // namespace

void InstallAutoplayOption(eng::Runner& runner)
{
	runner.AddOption("--autoplay", "", "the opponent AI plays your fighter too; ends with one 'match:' line",
	                 [](std::string_view)
	                 {
		                 g_autoplay = true;
		                 return std::string();
	                 });
	runner.AddStartHook(
	    [](eng::RunContext& context)
	    {
		    if (!g_autoplay)
			    return std::string();
		    // The spawner has not started yet: the player it creates is the AI's.
		    auto* spawner = context.engine.GetScene().FindComponent<Rukkus::RK_EnemySpawner>();
		    if (spawner == nullptr)
			    return "--autoplay: scene '" + context.scenes.GetActiveSceneName() +
			           "' has no enemy spawner; try --scene \"3. Gameplay\"";
		    spawner->playerAI = true;
		    return std::string();
	    });
	runner.AddFrameHook(
	    [](eng::RunContext& context)
	    {
		    if (!g_autoplay || g_reported)
			    return;
		    const Rukkus::MatchReport report = Rukkus::ReadMatch(context.engine.GetScene());
		    if (report.outcome == Rukkus::MatchReport::EOutcome::Undecided)
			    return;
		    Report(context, report);
		    context.engine.Quit();
	    });
	runner.AddEndHook(
	    [](eng::RunContext& context)
	    {
		    if (g_autoplay && !g_reported)
			    Report(context, Rukkus::ReadMatch(context.engine.GetScene()));
		    return std::string();
	    });
}
