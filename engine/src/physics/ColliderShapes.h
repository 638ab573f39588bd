#pragma once

#include "eng/Collider.h"
#include "eng/Math.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace eng::physics
{

struct ColliderRecord;

/// The numbers a collider's shape is built from (type, centre, scale and
/// size fields); a change of any of them rebuilds the shape.
std::vector<float> ShapeSignature(const Collider& collider, Vec3 scale);
/// Builds the Bullet shape of a collider at a scale, centred on its origin
/// (the collider's center is applied by the caller). Null for a shape that
/// cannot be built (an empty mesh, a non-convex mesh on a body).
void BuildShape(ColliderRecord& record, Vec3 scale, bool onBody);
/// Volume in cubic metres, for sharing a body's mass among its colliders.
float ShapeVolume(const Collider& collider, Vec3 scale);
/// Absolute value of each scale component.
Vec3 AbsScale(Vec3 scale);

} // namespace eng::physics
