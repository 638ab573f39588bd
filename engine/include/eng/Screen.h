#pragma once

#include "eng/Math.h"

namespace eng
{

/// Size of the drawable screen in pixels: the window's, or 1280 x 720 when
/// the game runs without one (so layouts and pointer tests behave the same).
class Screen
{
public:
	static Vec2 GetSize();
	static void SetSize(Vec2 pixels);
};

} // namespace eng
