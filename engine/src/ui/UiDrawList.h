#pragma once

#include "eng/Math.h"

#include <string>
#include <vector>

namespace eng
{

/// One shape of the user interface, in screen pixels with the origin at the
/// bottom left and y up. Built by the UI system whether or not anything draws
/// it, so tests can look at what the player would see.
struct UiDrawCommand
{
	enum class EKind
	{
		Rect,
		Circle, ///< centre min, radius max.x
		Text,   ///< text aligned inside min..max by align
	};
	EKind kind = EKind::Rect;
	Vec2 min;
	Vec2 max;
	Color color;
	float rounding = 0.0f;
	/// Outline width in pixels; 0 fills the shape.
	float thickness = 0.0f;
	std::string text;
	float fontSize = 24.0f;
	/// 0 left/bottom, 0.5 centre, 1 right/top.
	Vec2 align{0.5f, 0.5f};
};

using UiDrawList = std::vector<UiDrawCommand>;

} // namespace eng
