// The one place that knows both the engine and the game: registers every
// component type, installs the engine's systems and runs the game.

#include "AdsOptions.h"
#include "FrameTimeReadout.h"
#include "GameComponents.h"
#include "GameOptions.h"
#include "HeadlessAudio.h"
#include "PlayerControls.h"

#include "eng/Engine.h"
#include "eng/InputScript.h"
#include "eng/PhysicsWorld.h"
#include "eng/Presentation.h"
#include "eng/PresentationComponents.h"
#include "eng/Runner.h"
#include "eng/VirtualPad.h"
#include "eng/Window.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The windowed-mode options --screenshot FILE.png and --virtual-pad.
std::string g_screenshot;
bool g_virtualPad = false;

int RunInWindow(eng::RunContext& context)
{
	std::string error;
	const eng::RunnerOptions& run = context.options;
	const bool screenshot = !g_screenshot.empty();
	eng::PresentationSettings window;
	window.window.width = run.width;
	window.window.height = run.height;
	// A screenshot or a replay gets a window of the size asked for, and a
	// screenshot does not wait for the display.
	window.window.vsync = !screenshot && eng::Display::IsVsync();
	window.window.fullscreen = !screenshot && run.replayFile.empty() && eng::Display::IsFullscreen();
	window.liveDevices = run.replayFile.empty();
	auto presentation = eng::Presentation::Create(context.engine, window, error);
	if (!presentation)
	{
		std::cerr << "rukkus: cannot open the window: " << error << "\n";
		return 1;
	}
	std::unique_ptr<eng::VirtualPad> pad;
	if (g_virtualPad)
	{
		pad = eng::VirtualPad::Attach(error);
		if (pad == nullptr)
		{
			std::cerr << "rukkus: --virtual-pad: " << error << "\n";
			return 1;
		}
		if (context.script != nullptr)
			context.script->SetPadRoute([&pad](const eng::DeviceEvent& event) { pad->Feed(event); });
	}
	eng::WindowedRunOptions options;
	if (run.secondsGiven)
		options.seconds = static_cast<float>(run.seconds);
	options.screenshotPath = g_screenshot;
	options.fixedFrameSeconds = run.frameSeconds;
	options.measuredFrames = !run.recordFile.empty() && !screenshot;
	const int exitCode = eng::RunWindowed(context.engine, *presentation, options,
	                                      [&context](float frameSeconds) { return context.StepFrame(frameSeconds); });
	if (context.script != nullptr)
		context.script->SetPadRoute({});
	return exitCode;
}

} // namespace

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
	runner.SetWindowedMode(RunInWindow);
	runner.AddOption("--screenshot", "FILE.png", "write the screen at the end of --seconds and exit",
	                 [](std::string_view value)
	                 {
		                 g_screenshot = std::string(value);
		                 return std::string();
	                 });
	runner.AddOption("--virtual-pad", "",
	                 "in a window, play the --input script's pad lines through a software pad",
	                 [](std::string_view)
	                 {
		                 g_virtualPad = true;
		                 return std::string();
	                 });
	runner.AddStartHook(
	    [](eng::RunContext& context)
	    { return g_virtualPad && context.options.headless ? std::string("--virtual-pad needs a window") : ""; });
	InstallAds(runner);
	InstallFrameTimeReadout(runner);
	InstallHeadlessAudio(runner);
	InstallPlayerControls(runner);
	InstallTraceOption(runner);
	InstallBenchOption(runner);

	// Until the menus exist the game opens on the sandbox (a replay opens on
	// the scene it was recorded in).
	std::vector<std::string> args(argv + 1, argv + argc);
	if (int exitCode = 0; RunBenchmarkIfAsked(args, runner, RK_DEFAULT_DATA_DIR, exitCode))
		return exitCode;
	const auto given = [&args](const char* option)
	{ return std::find(args.begin(), args.end(), option) != args.end(); };
	if (!given("--scene") && !given("--replay"))
		args.insert(args.begin(), {"--scene", "Sandbox"});
	return runner.Run(args, std::cout, std::cerr);
}
