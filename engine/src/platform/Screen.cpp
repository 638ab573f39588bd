#include "eng/Screen.h"

namespace eng
{

namespace
{

Vec2 s_size{1280.0f, 720.0f};

} // namespace

Vec2 Screen::GetSize() { return s_size; }

void Screen::SetSize(Vec2 pixels)
{
	if (pixels.x >= 1.0f && pixels.y >= 1.0f)
		s_size = pixels;
}

} // namespace eng
