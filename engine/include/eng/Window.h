#pragma once

#include "eng/Math.h"

#include <memory>
#include <string>

namespace eng
{

class Input;

struct WindowSettings
{
	std::string title = "Rukkus";
	/// Drawable size in pixels.
	int width = 1280;
	int height = 720;
	bool resizable = true;
	/// Waits for the display between frames; off for screenshots and tests.
	bool vsync = true;
};

/// The game's window with its OpenGL 3.3 core context. Works under X11,
/// Wayland, and with SDL_VIDEODRIVER=offscreen where no display exists.
class Window
{
public:
	/// Opens the window, or nullptr with the reason.
	static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& outError);
	~Window();
	Window(const Window&) = delete;
	Window& operator=(const Window&) = delete;

	Vec2 GetDrawableSize() const;
	/// Feeds the pending device events to input (keys, mouse with y up,
	/// scroll, fingers; the mouse is finger 0); false once quitting is asked.
	bool PumpEvents(Input& input);
	/// Shows the frame drawn since the last call.
	void Present();

private:
	struct Impl;
	explicit Window(std::unique_ptr<Impl> impl);
	std::unique_ptr<Impl> m_impl;
};

/// Pointer capture for mouse-look: the pointer hides and reports only
/// movement. Released by Escape and when the window loses focus. Without a
/// window only the flag changes.
class PointerCapture
{
public:
	static void Set(bool captured);
	static bool IsCaptured();
};

} // namespace eng
