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
	/// The keyboard, mouse, touch screen and pads reach the game, and the
	/// screen takes the window's size; off while a replay plays, so that
	/// nothing but the recording steers the game (the size included: the
	/// picture is scaled to the window).
	bool liveDevices = true;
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

	/// Feeds device events to the engine's input (unless liveDevices is off);
	/// false once quitting is asked.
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
	/// Stop after this many unscaled seconds of frames, as a headless run does,
	/// so a paused game or one under a full-screen ad still ends (below 0: run
	/// until the window closes).
	float seconds = -1.0f;
	/// Written at the end when not empty.
	std::string screenshotPath;
	/// Frames advance by this fixed step when a screenshot is asked for or
	/// the run is timed, so the picture does not depend on the machine's speed.
	float fixedFrameSeconds = 1.0f / 60.0f;
	/// Frames last as long as they really take even so (a recording, which
	/// writes every frame's duration down).
	bool measuredFrames = false;
};

/// Runs frames in the window until it closes or the time is up; returns the
/// process exit code (0 on success). step runs one frame of the given
/// seconds and returns false to stop (the runner's step, which also replays
/// input scripts); without it the engine's frame is run directly. F11
/// switches fullscreen (Display).
int RunWindowed(Engine& engine, Presentation& presentation, const WindowedRunOptions& options,
                const std::function<bool(float frameSeconds)>& step = {});

} // namespace eng
