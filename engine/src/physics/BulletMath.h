#pragma once

// Conversions between the game's maths types and Bullet's.

#include "eng/Math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace eng::physics
{

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

/// Rotation vector (axis times angle) of a rotation, the short way round.
inline btVector3 RotationVector(const btQuaternion& q)
{
	btQuaternion s = q.w() < 0 ? btQuaternion(-q.x(), -q.y(), -q.z(), -q.w()) : q;
	const btVector3 v(s.x(), s.y(), s.z());
	const btScalar sinHalf = v.length();
	if (sinHalf < btScalar(1e-7))
		return v * btScalar(2);
	const btScalar angle = btScalar(2) * btAtan2(sinHalf, s.w());
	return v * (angle / sinHalf);
}

} // namespace eng::physics
