#pragma once

#include "eng/Input.h"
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
	/// Covers the screen it opens on (the desktop's own size, no mode change).
	bool fullscreen = false;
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

/// The window choices a player makes, kept in the preferences store as
/// FULLSCREEN (1 fullscreen, 0 in a window, default 0) and VSYNC (1 waits for
/// the display between frames, default; 0 does not). A settings screen reads
/// and sets them here; F11 switches fullscreen in a window. An open window
/// follows at once; it leaves fullscreen at the size it had before.
class Display
{
public:
	static constexpr EKey cFullscreenKey = EKey::F11;
	static constexpr const char* cFullscreenPref = "FULLSCREEN";
	static constexpr const char* cVsyncPref = "VSYNC";

	static bool IsFullscreen();
	static void SetFullscreen(bool fullscreen);
	static bool IsVsync();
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
