/*
 * Keeps one screen size for the whole program and passes requested changes to an installed
 * resizer.
 */
#include "eng/Screen.h"

namespace eng
{

namespace
{

Vec2 s_size{1280.0f, 720.0f};
std::function<void(Vec2)> s_resizer;

} // namespace

Vec2 Screen::GetSize() { return s_size; }

void Screen::SetSize(Vec2 pixels)
{
	if (pixels.x >= 1.0f && pixels.y >= 1.0f)
		s_size = pixels;
}

void Screen::Resize(Vec2 pixels)
{
	SetSize(pixels);
	// A refused size, such as 0 by 600, still calls the resizer, with the size kept.
	if (s_resizer)
		s_resizer(s_size);
}

void Screen::SetResizer(std::function<void(Vec2)> resizer) { s_resizer = std::move(resizer); }

} // namespace eng
