#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

#include <vector>

namespace eng
{

/// A polyline of constant width that always faces the camera (aim lines,
/// trails, ropes).
class LineRenderer : public Component
{
public:
	/// Corner points, in world space or in the object's frame.
	std::vector<Vec3> positions;
	bool useWorldSpace = true;
	/// Joins the last point back to the first.
	bool loop = false;
	/// Metres.
	float width = 0.05f;
	Color color{1, 1, 1, 1};

	/// positions in world space, whichever space they are given in.
	std::vector<Vec3> GetWorldPositions() const;
};

} // namespace eng
