// The one place that knows both the engine and the game: registers every
// component type, installs the engine's systems and runs the game.

#include "AdsOptions.h"
#include "Autoplay.h"
#include "FrameTimeReadout.h"
#include "GameComponents.h"
#include "GameOptions.h"
#include "HeadlessAudio.h"
#include "PlayerControls.h"
#include "TouchControls.h"
#include "WindowedMode.h"

#include "eng/Engine.h"
#include "eng/PhysicsWorld.h"
#include "eng/Presentation.h"
#include "eng/PresentationComponents.h"
#include "eng/Runner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
	eng::Runner runner(RK_DEFAULT_DATA_DIR);
	eng::ComponentRegistry& registry = runner.GetRegistry();
	eng::RegisterPhysicsComponents(registry);
	eng::RegisterPresentationComponents(registry);
	Rukkus::RegisterGameComponents(registry);

	runner.AddEngineSetup(
	    [](eng::Engine& engine)
	    {
		    eng::InstallPhysics(engine);
		    eng::InstallPresentationSystems(engine);
	    });
	InstallWindowedMode(runner);
	InstallAds(runner);
	InstallFrameTimeReadout(runner);
	InstallHeadlessAudio(runner);
	InstallPlayerControls(runner);
	InstallTouchControls(runner);
	InstallTraceOption(runner);
	InstallBenchOption(runner);
	InstallAutoplayOption(runner);

	// Without --scene the game opens on the first scene of the list: the loading screen.
	const std::vector<std::string> args(argv + 1, argv + argc);
	if (int exitCode = 0; RunBenchmarkIfAsked(args, runner, RK_DEFAULT_DATA_DIR, exitCode))
		return exitCode;
	return runner.Run(args, std::cout, std::cerr);
}
