/*
 * Joins the engine to a window, a GL renderer and OpenAL sound. Create opens the devices, makes
 * them the current backends and adds the scene systems that use them; the destructor withdraws the
 * backends again. RunWindowed is the frame loop: it pumps events, advances the engine, takes the
 * final screenshot if one is wanted and presents.
 */
#include "eng/Presentation.h"

#include "audio/OpenAlBackend.h"
#include "render/gl/GlRenderer.h"

#include "eng/Engine.h"
#include "eng/RenderSystem.h"
#include "eng/Screen.h"
#include "eng/Screenshot.h"
#include "eng/SoundEmitter.h"
#include "eng/Time.h"
#include "eng/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace eng
{

void InstallPresentationSystems(Engine& engine)
{
	// The lookups keep a scene that already has one of these systems from getting a second.
	engine.AddSystemSetup(
	    [](Scene& scene)
	    {
		    if (scene.GetSystem<UiSystem>() == nullptr)
			    scene.AddSystem<UiSystem>(scene);
		    if (scene.GetSystem<AudioSystem>() == nullptr)
			    scene.AddSystem<AudioSystem>(scene);
		    if (scene.GetSystem<RenderSystem>() == nullptr)
			    scene.AddSystem<RenderSystem>(scene);
	    });
}

struct Presentation::Impl
{
	Engine* engine = nullptr;
	// Declared before the renderer and so destroyed after it, since the renderer asks this window
	// for its drawable size.
	std::unique_ptr<Window> window;
	std::unique_ptr<gl::GlRenderer> renderer;
	std::unique_ptr<OpenAlBackend> audio;
	bool liveDevices = true;
	/// Where device events go while liveDevices is off.
	Input ignored;
};

Presentation::Presentation(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

std::unique_ptr<Presentation> Presentation::Create(Engine& engine, const PresentationSettings& settings,
                                                   std::string& outError)
{
	auto impl = std::make_unique<Impl>();
	impl->engine = &engine;
	impl->liveDevices = settings.liveDevices;
	const Vec2 screen = Screen::GetSize();
	impl->window = Window::Open(settings.window, outError);
	// Without live devices the logical screen keeps the size it had before the window opened, as
	// it does in PumpEvents.
	if (!settings.liveDevices)
		Screen::SetSize(screen);
	if (impl->window == nullptr)
		return nullptr;
	Window* window = impl->window.get();
	// The raw pointer stays good when impl moves into the Presentation, because the window itself
	// stays where it is on the heap.
	impl->renderer = std::make_unique<gl::GlRenderer>([window] { return window->GetDrawableSize(); });
	if (std::string error; !impl->renderer->IsReady(error))
	{
		outError = "renderer not ready: " + error;
		return nullptr;
	}
	RenderSystem::SetBackend(impl->renderer.get());
	if (settings.audio)
	{
		std::string audioError;
		impl->audio = OpenAlBackend::Open(audioError);
		// Missing sound is no failure: the current backend becomes null and Create goes on.
		if (impl->audio == nullptr)
			std::fprintf(stderr, "audio: %s; the game runs silently\n", audioError.c_str());
		AudioBackend::SetCurrent(impl->audio.get());
	}
	InstallPresentationSystems(engine);
	return std::unique_ptr<Presentation>(new Presentation(std::move(impl)));
}

Presentation::~Presentation()
{
	// Clears the backend only if it is still this one, so a backend installed later by other code
	// stays.
	if (RenderSystem::GetBackend() == m_impl->renderer.get())
		RenderSystem::SetBackend(nullptr);
	if (AudioBackend::GetCurrent() == m_impl->audio.get())
		AudioBackend::SetCurrent(nullptr);
}

bool Presentation::PumpEvents()
{
	if (m_impl->liveDevices)
		return m_impl->window->PumpEvents(m_impl->engine->GetInput());
	const Vec2 screen = Screen::GetSize();
	// Events must be pumped even when ignored, to learn whether the window was closed. They go to
	// a spare Input, so the engine's own is untouched.
	const bool keepRunning = m_impl->window->PumpEvents(m_impl->ignored);
	Screen::SetSize(screen);
	return keepRunning;
}

bool Presentation::SaveScreenshot(const std::string& path)
{
	int width = 0, height = 0;
	const auto pixels = m_impl->renderer->ReadPixels(width, height);
	return Screenshot::WritePng(path, width, height, pixels);
}

void Presentation::Present()
{
	// Reads the frame before it is presented, as a GL back buffer has no defined content after a
	// swap.
	if (std::string path; Screenshot::TakePending(path))
		SaveScreenshot(path);
	m_impl->window->Present();
}

int RunWindowed(Engine& engine, Presentation& presentation, const WindowedRunOptions& options,
                const std::function<bool(float frameSeconds)>& step)
{
	// A run with a screenshot or a time limit uses equal steps, so its frames do not depend on the
	// machine's speed, unless measuredFrames asks otherwise. A negative seconds means no limit.
	const bool fixed = !options.measuredFrames && (!options.screenshotPath.empty() || options.seconds >= 0.0f);
	uint64_t last = SDL_GetPerformanceCounter();
	while (presentation.PumpEvents() && !engine.IsQuitting())
	{
		float dt = options.fixedFrameSeconds;
		if (!fixed)
		{
			const uint64_t now = SDL_GetPerformanceCounter();
			// After a stall the engine gets one step of at most cLongestFrameSeconds, and the rest
			// of the lost time is dropped.
			dt = std::min(static_cast<float>(static_cast<double>(now - last) /
			                                 static_cast<double>(SDL_GetPerformanceFrequency())),
			              cLongestFrameSeconds);
			last = now;
		}
		bool keepGoing = true;
		// A given step replaces RunFrame, so it has to advance the engine itself; otherwise the
		// time limit is not reached.
		if (step)
			keepGoing = step(dt);
		else
			engine.RunFrame(dt);
		if (engine.GetInput().GetKeyDown(Display::cFullscreenKey))
			Display::SetFullscreen(!Display::IsFullscreen());
		// The slack ends the run on the intended frame when summed steps land a hair short.
		// Unscaled time lets a paused game reach the limit too.
		const bool timeUp = options.seconds >= 0.0f && engine.GetTime().unscaledTime >= options.seconds - 1e-4f;
		const bool done = !keepGoing || timeUp;
		if (timeUp && !options.screenshotPath.empty())
		{
			if (!presentation.SaveScreenshot(options.screenshotPath))
				return 1;
			std::printf("screenshot written to %s\n", options.screenshotPath.c_str());
		}
		presentation.Present();
		// Leaves only after Present, so the last frame is shown as well.
		if (done)
			break;
	}
	engine.Quit();
	return 0;
}

} // namespace eng
