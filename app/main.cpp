// The one place that knows both the engine and the game: registers every
// component type, installs the engine's systems and runs the game.

#include "FrameTimeReadout.h"
#include "GameComponents.h"

#include "eng/Engine.h"
#include "eng/PhysicsWorld.h"
#include "eng/Presentation.h"
#include "eng/PresentationComponents.h"
#include "eng/Runner.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace
{

int RunInWindow(eng::RunContext& context)
{
	std::string error;
	auto presentation = eng::Presentation::Create(context.engine, {}, error);
	if (!presentation)
	{
		std::cerr << "rukkus: cannot open the window: " << error << "\n";
		return 1;
	}
	eng::WindowedRunOptions options;
	if (context.options.secondsGiven)
		options.seconds = static_cast<float>(context.options.seconds);
	return eng::RunWindowed(context.engine, *presentation, options);
}

} // namespace

int main(int argc, char** argv)
{
	eng::Runner runner(RK_DEFAULT_DATA_DIR);
	eng::ComponentRegistry& registry = runner.GetRegistry();
	eng::RegisterPresentationComponents(registry);
	Rukkus::RegisterGameComponents(registry);

	runner.AddEngineSetup(
	    [](eng::Engine& engine)
	    {
		    eng::InstallPhysics(engine);
		    eng::InstallPresentationSystems(engine);
	    });
	runner.SetWindowedMode(RunInWindow);
	InstallFrameTimeReadout(runner);

	// Until the menus exist the game opens on the sandbox.
	std::vector<std::string> args(argv + 1, argv + argc);
	if (std::find(args.begin(), args.end(), "--scene") == args.end())
		args.insert(args.begin(), {"--scene", "Sandbox"});
	return runner.Run(args, std::cout, std::cerr);
}
