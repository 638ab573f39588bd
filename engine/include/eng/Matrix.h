#pragma once

// 4x4 matrices for rendering, column-major (OpenGL layout), acting on column
// vectors: p' = M * p.
//
// View space keeps the world's handedness: x right, y up, z forward (into the
// screen). The projections below map it to OpenGL clip space without a
// mirror, so +x in view space lands on the right of the image.

#include "eng/Math.h"

#include <array>
#include <cstddef>

namespace eng
{

struct Mat4
{
	std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

	static Mat4 Identity() { return {}; }
	/// Translation, then rotation, then scale applied to a point: T * R * S.
	static Mat4 FromPose(Vec3 position, Quat rotation, Vec3 scale = Vec3::One());
	/// The inverse of a pose without scale: world to the local frame.
	static Mat4 InverseOfPose(Vec3 position, Quat rotation);
	/// Perspective for a view looking along +z; verticalFovDegrees is the
	/// full vertical angle. Depth near..far maps to -1..1.
	static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);
	/// Box projection for a view looking along +z (shadow maps).
	static Mat4 Orthographic(float halfWidth, float halfHeight, float nearClip, float farClip);

	float& operator()(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
	float operator()(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

	Mat4 operator*(const Mat4& o) const;
	/// Transforms a point (w = 1) and divides by the resulting w.
	Vec3 TransformPoint(Vec3 p) const;
	/// Transforms a point and returns the homogeneous result (x, y, z, w).
	std::array<float, 4> TransformHomogeneous(Vec3 p) const;
	Vec3 TransformDirection(Vec3 d) const;
};

} // namespace eng
