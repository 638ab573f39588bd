#pragma once

#include "eng/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace eng
{

class Engine;

/// Adds the presentation systems (UI, tweens, rendering lists, audio) to the
/// current scene and every later one. Without a Presentation they run on
/// null backends: nothing touches a display, a GPU or an audio device.
void InstallPresentationSystems(Engine& engine);

struct PresentationSettings
{
	WindowSettings window;
	/// Opens an OpenAL device; the game runs silently when none is found.
	bool audio = true;
};

/// The real devices of a windowed run: the window with its renderer and the
/// audio device, installed as the backends every scene draws and plays with.
class Presentation
{
public:
	/// Opens the window (and audio); nullptr with the reason on failure.
	static std::unique_ptr<Presentation> Create(Engine& engine, const PresentationSettings& settings,
	                                            std::string& outError);
	~Presentation();
	Presentation(const Presentation&) = delete;
	Presentation& operator=(const Presentation&) = delete;

	/// Feeds device events to the engine's input; false once quitting is asked.
	bool PumpEvents();
	/// Shows the frame the engine just drew, first writing any screenshot
	/// requested for it.
	void Present();
	/// Writes the frame drawn last to a PNG file now.
	bool SaveScreenshot(const std::string& path);

private:
	struct Impl;
	explicit Presentation(std::unique_ptr<Impl> impl);
	std::unique_ptr<Impl> m_impl;
};

/// How a windowed run ends.
struct WindowedRunOptions
{
	/// Stop after this much game time (below 0: run until the window closes).
	float seconds = -1.0f;
	/// Written at the end when not empty.
	std::string screenshotPath;
	/// Frames advance by this fixed step when a screenshot is asked for, so
	/// the picture does not depend on the machine's speed.
	float fixedFrameSeconds = 1.0f / 60.0f;
};

/// Runs frames in the window until it closes or the time is up; returns the
/// process exit code (0 on success). step runs one frame of the given
/// seconds and returns false to stop (the runner's step, which also replays
/// input scripts); without it the engine's frame is run directly.
int RunWindowed(Engine& engine, Presentation& presentation, const WindowedRunOptions& options,
                const std::function<bool(float frameSeconds)>& step = {});

} // namespace eng
