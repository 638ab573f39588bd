#include "Autoplay.h"

#include "match/MatchReport.h"
#include "match/RK_EnemySpawner.h"
#include "menus/AdsShowManager.h"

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
	runner.AddFlag("--autoplay", "the opponent AI plays your fighter too; ends with one 'match:' line",
	               [] { g_autoplay = true; });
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
		    // Nobody is there to close a full-screen ad at the start; the win
		    // screen's video still plays when a script asks for it.
		    for (auto* ads : context.engine.GetScene().FindComponents<Rukkus::AdsShowManager>())
			    ads->interstitialAtStart = false;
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
		    // With a script the run goes on to --seconds, so the script can
		    // press the buttons of the win or death screen.
		    if (context.script == nullptr)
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
