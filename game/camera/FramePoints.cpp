#include "camera/FramePoints.h"

#include <algorithm>
#include <cmath>

namespace Rukkus
{

namespace
{

/// Points nearer than this ahead of the camera are pushed back to it.
constexpr float cNearestMetres = 0.5f;

} // namespace

ViewSlope ViewSlopeOf(float fieldOfViewDegrees, float aspect, float share)
{
	const float halfHeight = std::tan(eng::Clamp(fieldOfViewDegrees, 1.0f, 179.0f) * eng::cDegToRad * 0.5f);
	return {halfHeight * aspect * share, halfHeight * share};
}

eng::Vec3 FramedPosition(eng::Vec3 base, eng::Quat rotation, std::span<const eng::Vec3> points, ViewSlope slope)
{
	if (points.empty())
		return base;
	const eng::Quat toView = rotation.Inverse();
	const eng::Vec3 right = rotation * eng::Vec3{1.0f, 0.0f, 0.0f};
	const eng::Vec3 level = eng::Vec3{right.x, 0.0f, right.z}.Normalized();

	// Sideways so that the points' spread lies about where the first point
	// alone would stand: the framing of one fighter is kept, and a second one
	// off to a side pulls the view half the way toward it.
	const float own = eng::Dot(points.front() - base, level);
	float leftmost = own;
	float rightmost = own;
	for (const eng::Vec3 point : points)
	{
		leftmost = std::min(leftmost, eng::Dot(point - base, level));
		rightmost = std::max(rightmost, eng::Dot(point - base, level));
	}
	const eng::Vec3 slid = base + level * (0.5f * (leftmost + rightmost) - own);

	// A point at view (x, y, z) shows once the camera is k back along its view
	// with |x| <= slope.x (z + k) and |y| <= slope.y (z + k).
	float back = 0.0f;
	for (const eng::Vec3 point : points)
	{
		const eng::Vec3 view = toView * (point - slid);
		back = std::max(
		    {back, std::abs(view.x) / slope.x - view.z, std::abs(view.y) / slope.y - view.z, cNearestMetres - view.z});
	}
	return slid - (rotation * eng::Vec3{0.0f, 0.0f, 1.0f}) * back;
}

} // namespace Rukkus
