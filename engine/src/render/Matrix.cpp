/*
 * Builds pose and projection matrices and applies them to points and directions. Vectors are
 * columns, so in a product the right-hand matrix acts first, and translation sits in column 3. z
 * points forward, and a perspective matrix puts that distance into w for the later divide.
 */
#include "eng/Matrix.h"

#include <cmath>

namespace eng
{

Mat4 Mat4::FromPose(Vec3 position, Quat rotation, Vec3 scale)
{
	const Vec3 x = rotation * Vec3::Right() * scale.x;
	const Vec3 y = rotation * Vec3::Up() * scale.y;
	const Vec3 z = rotation * Vec3::Forward() * scale.z;
	Mat4 r;
	// Listed column by column: the three scaled axes, then the position.
	r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
	return r;
}

// Undoes the move, then the turn, for a pose without scale. With no rotation and position (0, 0,
// 5), t is (0, 0, -5) and a point at z = 7 comes out at z = 2.
Mat4 Mat4::InverseOfPose(Vec3 position, Quat rotation)
{
	const Quat inv = rotation.Inverse();
	const Vec3 x = inv * Vec3::Right();
	const Vec3 y = inv * Vec3::Up();
	const Vec3 z = inv * Vec3::Forward();
	const Vec3 t = inv * -position;
	Mat4 r;
	r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
	return r;
}

Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip)
{
	const float f = 1.0f / std::tan(verticalFovDegrees * cDegToRad * 0.5f);
	Mat4 r;
	r.m.fill(0.0f);
	r(0, 0) = f / aspect;
	r(1, 1) = f;
	// Clip w is the forward distance itself (no sign flip: z points into the screen).
	r(2, 2) = (farClip + nearClip) / (farClip - nearClip);
	// Depth runs from -1 to 1 after the divide. With near 1 and far 3 the terms are 2 and -3: z =
	// 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
	r(2, 3) = -2.0f * farClip * nearClip / (farClip - nearClip);
	r(3, 2) = 1.0f;
	return r;
}

Mat4 Mat4::Orthographic(float halfWidth, float halfHeight, float nearClip, float farClip)
{
	Mat4 r;
	// Only four cells are set; the others keep the values of a default Mat4, whereas Perspective
	// zeroes them first.
	r(0, 0) = 1.0f / halfWidth;
	r(1, 1) = 1.0f / halfHeight;
	r(2, 2) = 2.0f / (farClip - nearClip);
	r(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
	return r;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
	Mat4 r;
	for (int row = 0; row < 4; ++row)
		for (int column = 0; column < 4; ++column)
		{
			float sum = 0.0f;
			for (int k = 0; k < 4; ++k)
				sum += (*this)(row, k) * o(k, column);
			r(row, column) = sum;
		}
	return r;
}

std::array<float, 4> Mat4::TransformHomogeneous(Vec3 p) const
{
	std::array<float, 4> r{};
	for (int row = 0; row < 4; ++row)
		r[static_cast<size_t>(row)] =
		    (*this)(row, 0) * p.x + (*this)(row, 1) * p.y + (*this)(row, 2) * p.z + (*this)(row, 3);
	return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const
{
	const auto h = TransformHomogeneous(p);
	// Keeps the division finite when w is almost zero, at the price of a huge result.
	const float w = std::abs(h[3]) > 1e-12f ? h[3] : 1e-12f;
	return {h[0] / w, h[1] / w, h[2] / w};
}

// Leaves out column 3, so translation has no effect; scale stays in and the result is not
// normalised.
Vec3 Mat4::TransformDirection(Vec3 d) const
{
	return {(*this)(0, 0) * d.x + (*this)(0, 1) * d.y + (*this)(0, 2) * d.z,
	        (*this)(1, 0) * d.x + (*this)(1, 1) * d.y + (*this)(1, 2) * d.z,
	        (*this)(2, 0) * d.x + (*this)(2, 1) * d.y + (*this)(2, 2) * d.z};
}

} // namespace eng
