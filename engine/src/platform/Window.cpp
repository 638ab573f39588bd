/*
 * Opens the SDL window with its OpenGL context, pumps its events and applies pointer capture and
 * fullscreen to it. Window owns the SDL objects, while the file-level state lets the static
 * functions reach the current window, or just remember a wish when there is none. PumpEvents hands
 * each event to the translator and acts on the result, keeping Screen's size in step with the
 * drawable area.
 */
#include "eng/Window.h"

#include "platform/SdlInput.h"

#include "eng/Input.h"
#include "eng/PreferencesStore.h"
#include "eng/Screen.h"

#include <SDL.h>

namespace eng
{

namespace
{

// Game controllers come with the window: they are read through its events.
constexpr Uint32 cSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// Kept apart from the window, so a capture asked for before Open takes effect once the window
// exists.
bool s_captureWanted = false;
// Does not own the window; it points at the one opened last and is null when that one closes.
SDL_Window* s_window = nullptr;
/// The window's size before it went fullscreen, to go back to.
int s_windowedWidth = 0;
int s_windowedHeight = 0;

void ApplyCapture()
{
	if (s_window != nullptr)
		SDL_SetRelativeMouseMode(s_captureWanted ? SDL_TRUE : SDL_FALSE);
}

void ApplyFullscreen(bool fullscreen)
{
	if (s_window == nullptr)
		return;
	// The desktop flag includes the plain fullscreen bit, so this is true for either kind of
	// fullscreen.
	const bool isFullscreen = (SDL_GetWindowFlags(s_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
	if (fullscreen == isFullscreen)
		return;
	// Has to be read before the switch, as afterwards the window reports its fullscreen size.
	if (fullscreen)
		SDL_GetWindowSize(s_window, &s_windowedWidth, &s_windowedHeight);
	SDL_SetWindowFullscreen(s_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
	// Some drivers keep the desktop's size on the way back.
	if (!fullscreen && s_windowedWidth > 0)
		SDL_SetWindowSize(s_window, s_windowedWidth, s_windowedHeight);
}

/// A size asked for by a script or a replay: the window takes it unless it
/// covers the screen.
void ApplySize(Vec2 size)
{
	if (s_window != nullptr && (SDL_GetWindowFlags(s_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
		SDL_SetWindowSize(s_window, static_cast<int>(size.x), static_cast<int>(size.y));
}

} // namespace

// Has no destructor of its own: ~Window releases the members, because their order matters.
struct Window::Impl
{
	SDL_Window* window = nullptr;
	SDL_GLContext context = nullptr;
	/// Holds the open game controllers, so it goes before the subsystem does.
	std::unique_ptr<SdlInputTranslator> translator = std::make_unique<SdlInputTranslator>();
};

void PointerCapture::Set(bool captured)
{
	s_captureWanted = captured;
	ApplyCapture();
}

bool PointerCapture::IsCaptured() { return s_captureWanted; }

// Reports the stored preference, not the window's state; Open goes by its settings instead.
bool Display::IsFullscreen() { return PreferencesStore::Current().GetInt(cFullscreenPref, 0) != 0; }

void Display::SetFullscreen(bool fullscreen)
{
	// Stored even without a window, when ApplyFullscreen does nothing.
	PreferencesStore::Current().SetInt(cFullscreenPref, fullscreen ? 1 : 0);
	ApplyFullscreen(fullscreen);
}

bool Display::IsVsync() { return PreferencesStore::Current().GetInt(cVsyncPref, 1) != 0; }

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& outError)
{
	if (SDL_InitSubSystem(cSubsystems) != 0)
	{
		outError = std::string("cannot start video: ") + SDL_GetError();
		return nullptr;
	}
	// These attributes only count for windows and contexts created after them.
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
	// Keeps SDL from making finger events out of the mouse, which would feed one click twice.
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
	Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
	if (settings.resizable)
		flags |= SDL_WINDOW_RESIZABLE;
	auto impl = std::make_unique<Impl>();
	impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
	                                settings.width, settings.height, flags);
	if (impl->window == nullptr)
	{
		// The message is read before the cleanup, whose own SDL calls could replace it.
		outError = std::string("cannot open a window: ") + SDL_GetError();
		SDL_QuitSubSystem(cSubsystems);
		return nullptr;
	}
	impl->context = SDL_GL_CreateContext(impl->window);
	if (impl->context == nullptr)
	{
		outError = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
		SDL_DestroyWindow(impl->window);
		SDL_QuitSubSystem(cSubsystems);
		return nullptr;
	}
	// The swap interval applies to the current context, so this comes first.
	SDL_GL_MakeCurrent(impl->window, impl->context);
	SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
	s_window = impl->window;
	s_windowedWidth = settings.width;
	s_windowedHeight = settings.height;
	ApplyCapture();
	ApplyFullscreen(settings.fullscreen);
	Screen::SetResizer(ApplySize);
	auto window = std::unique_ptr<Window>(new Window(std::move(impl)));
	// Uses drawable pixels, not the requested size: on a display scaled by 2, 1280 by 720 may
	// become 2560 by 1440.
	Screen::SetSize(window->GetDrawableSize());
	return window;
}

Window::Window(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

Window::~Window()
{
	// If another window was opened since, the shared pointer and the resizer belong to that one
	// and stay.
	if (s_window == m_impl->window)
	{
		s_window = nullptr;
		Screen::SetResizer({});
	}
	// Closes the controllers while their subsystem still runs; the context likewise goes before
	// its window.
	m_impl->translator.reset();
	SDL_GL_DeleteContext(m_impl->context);
	SDL_DestroyWindow(m_impl->window);
	SDL_QuitSubSystem(cSubsystems);
}

Vec2 Window::GetDrawableSize() const
{
	int width = 0, height = 0;
	SDL_GL_GetDrawableSize(m_impl->window, &width, &height);
	return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::PumpEvents(Input& input)
{
	bool keepRunning = true;
	SDL_Event event;
	while (SDL_PollEvent(&event) != 0)
	{
		int width = 0, height = 0;
		// Mouse coordinates use window units, not drawable pixels. The size is read again for each
		// event, since a resize can sit in the same queue.
		SDL_GetWindowSize(m_impl->window, &width, &height);
		switch (m_impl->translator->Translate(event, input, static_cast<float>(height)))
		{
		case SdlInputTranslator::EResult::Quit:
			// The loop goes on, so events queued behind the quit are still fed.
			keepRunning = false;
			break;
		case SdlInputTranslator::EResult::ReleaseCapture:
			PointerCapture::Set(false);
			break;
		case SdlInputTranslator::EResult::Resized:
			Screen::SetSize(GetDrawableSize());
			break;
		case SdlInputTranslator::EResult::None:
			break;
		}
	}
	return keepRunning;
}

void Window::Present() { SDL_GL_SwapWindow(m_impl->window); }

} // namespace eng
