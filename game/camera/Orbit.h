#pragma once

#include "eng/Math.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

/// The mathematics both orbiting cameras share (the follow camera's orbit
/// mode and the free orbit camera): yaw and pitch turned by look input, and
/// a chase toward the orbit position that keeps looking at the point.
namespace Orbit
{

/// Adds look input to the angles: degreesPerUnit of yaw per unit of x and,
/// when pitchToo, of pitch per unit of y; the pitch is clamped to its limits
/// and the yaw is left unbounded.
void Turn(float& yawDegrees, float& pitchDegrees, eng::Vec2 look, float degreesPerUnit, bool pitchToo,
          float minPitchDegrees, float maxPitchDegrees);

/// Euler(pitch, yaw, 0). A negative distance puts the camera on the other
/// side of the point, where the pitch is reversed, so that the same look
/// input tilts the view the same way on either side.
eng::Quat Rotation(float yawDegrees, float pitchDegrees, float distance);

/// Moves the camera from where it is toward point + rotation × (0, 0,
/// distance) by fraction (a linear blend), turns it to look at the point
/// with the world's up, and returns its new position.
eng::Vec3 Chase(eng::SceneObject& camera, eng::Vec3 point, eng::Quat rotation, float distance, float fraction);

} // namespace Orbit

} // namespace Rukkus
