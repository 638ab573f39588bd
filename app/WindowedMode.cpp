/*
 * Registers a windowed run with the runner and carries it out. Parsing --screenshot and
 * --virtual-pad only stores their values in two file-level variables, which the start hook and
 * RunInWindow read later. RunInWindow turns the run's options into window settings, opens the
 * presentation, attaches the software pad if asked, and hands the frame loop a callback that steps
 * the context. It returns 1 when the window or pad cannot be opened, else the loop's exit code.
 */
#include "WindowedMode.h"

#include "eng/InputScript.h"
#include "eng/Presentation.h"
#include "eng/Runner.h"
#include "eng/VirtualPad.h"
#include "eng/Window.h"

#include <iostream>
#include <memory>
#include <string>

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
	// With a replay file set, live devices are off, so real input cannot mix with the recording.
	window.liveDevices = run.replayFile.empty();
	auto presentation = eng::Presentation::Create(context.engine, window, error);
	if (!presentation)
	{
		std::cerr << "rukkus: cannot open the window: " << error << "\n";
		return 1;
	}
	// Declared after presentation, so it is destroyed before the window on every return path.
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
	// True only when recording without a screenshot: --screenshot together with a record file
	// gives false.
	options.measuredFrames = !run.recordFile.empty() && !screenshot;
	const int exitCode = eng::RunWindowed(context.engine, *presentation, options,
	                                      [&context](float frameSeconds) { return context.StepFrame(frameSeconds); });
	// The route's lambda holds a reference to the local pad, so it must be dropped before this
	// function returns; the script belongs to the context and could otherwise call into a dead
	// pad.
	if (context.script != nullptr)
		context.script->SetPadRoute({});
	return exitCode;
}

} // namespace

void InstallWindowedMode(eng::Runner& runner)
{
	runner.SetWindowedMode(RunInWindow);
	runner.AddOption("--screenshot", "FILE.png", "write the screen at the end of --seconds and exit",
	                 [](std::string_view value)
	                 {
		                 g_screenshot = std::string(value);
		                 return std::string();
	                 });
	runner.AddFlag("--virtual-pad", "in a window, play the --input script's pad lines through a software pad",
	               [] { g_virtualPad = true; });
	runner.AddStartHook(
	    [](eng::RunContext& context)
	    {
		    // Refused combinations return a message, accepted ones an empty string.
		    if (g_virtualPad && context.options.headless)
			    return std::string("--virtual-pad needs a window");
		    // A replay feeds its recording as it was recorded, pad lines included.
		    if (g_virtualPad && !context.options.replayFile.empty())
			    return std::string("--virtual-pad plays an --input script, not a replay");
		    return std::string();
	    });
}
