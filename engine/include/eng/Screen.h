#pragma once

#include "eng/Math.h"

#include <functional>

namespace eng
{

/// Size of the drawable screen in pixels: the window's, or 1280 x 720 when
/// the game runs without one (so layouts and pointer tests behave the same).
/// The UI is laid out for it every frame, so a new size takes effect at once.
class Screen
{
public:
	static Vec2 GetSize();
	/// What the screen is now: the window reports its size, a headless run
	/// sets the one it lays out for.
	static void SetSize(Vec2 pixels);
	/// Asks for a new size, as a player dragging the window's border would (a
	/// script's or a recording's resize line): the size counts at once, and
	/// the window, when there is one, is asked to follow.
	static void Resize(Vec2 pixels);
	/// Installed by the window: makes it take a size that Resize asked for.
	static void SetResizer(std::function<void(Vec2)> resizer);
};

} // namespace eng
