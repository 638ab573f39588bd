#pragma once

#include "eng/Math.h"

#include <span>

namespace Rukkus
{

/// How much of the view a framed point may use: the tangents of half the
/// view's width and height, shrunk by a margin.
struct ViewSlope
{
	float x = 1.0f;
	float y = 1.0f;
};

/// The view slopes of a camera with that vertical angle of view (degrees) on
/// a screen of that width over height, keeping each point within `share` of
/// the way from the middle to the edge (0.8: a fighter's hips never closer
/// to an edge than a tenth of the screen).
ViewSlope ViewSlopeOf(float fieldOfViewDegrees, float aspect, float share);

/// Where a camera of that rotation, meant to stand at `base`, stands instead
/// so that every point shows: moved sideways (along its own right, level
/// with the ground) by half the spread of the points about the first one,
/// then back along its view just as far as the farthest-out point needs and
/// to at least half a metre before each. The first point is the one the
/// camera follows; alone it leaves the camera at base.
eng::Vec3 FramedPosition(eng::Vec3 base, eng::Quat rotation, std::span<const eng::Vec3> points, ViewSlope slope);

} // namespace Rukkus
