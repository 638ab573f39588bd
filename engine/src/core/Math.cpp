/*
 * Rotation maths for vectors and quaternions: angles between them, interpolation, and conversion
 * to and from Euler angles, look directions and rotation vectors. AngleAxis is the base for Euler,
 * for the vector Slerp and for half turns in FromToRotation, which in turn serves LookRotation
 * when up gives no usable right axis. Angles go in and out in degrees, except that RotationVector
 * returns radians. Zero-length input is caught before it can become a divisor. The functions share
 * no mutable state.
 */
#include "eng/Math.h"

#include <algorithm>
#include <limits>

namespace eng
{

namespace
{

// Any unit vector perpendicular to the unit vector v.
Vec3 AnyPerpendicular(Vec3 v)
{
	// Right is given up once v lies within about 26 degrees of its line, so the cross product
	// never comes near zero length.
	const Vec3 other = std::abs(v.x) < 0.9f ? Vec3::Right() : Vec3::Up();
	return Cross(v, other).Normalized();
}

double WrapDegrees(double degrees)
{
	double wrapped = std::fmod(degrees, 360.0);
	// fmod keeps the sign of its input: -30 stays -30 and becomes 330 here, while 725 has already
	// become 5.
	if (wrapped < 0.0)
		wrapped += 360.0;
	// A tiny negative angle plus 360 rounds to 360 in float.
	if (static_cast<float>(wrapped) >= 360.0f)
		wrapped = 0.0;
	return wrapped;
}

} // namespace

float AngleDegrees(Vec3 a, Vec3 b)
{
	const float lengths = std::sqrt(a.SqrLength() * b.SqrLength());
	if (lengths < 1e-15f)
		return 0.0f;
	// Rounding can push the quotient just past 1, where acos returns NaN.
	const float cosine = Clamp(Dot(a, b) / lengths, -1.0f, 1.0f);
	return std::acos(cosine) * cRadToDeg;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t)
{
	t = Clamp01(t);
	if (a.IsZero() || b.IsZero())
		return Lerp(a, b, t);
	const float lengthA = a.Length();
	const float lengthB = b.Length();
	const Vec3 dirA = a / lengthA;
	const Vec3 dirB = b / lengthB;
	const float cosine = Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
	const float angle = std::acos(cosine);
	// Length is blended apart from direction: lengths 2 and 4 at t = 0.5 give 3, whatever the
	// angle.
	const float length = Lerp(lengthA, lengthB, t);
	if (angle < 1e-6f)
		return Lerp(dirA, dirB, t).Normalized() * length;
	// Rotate dirA about the axis of the turn; opposite vectors have no axis of
	// their own, so any perpendicular one serves.
	Vec3 axis = Cross(dirA, dirB);
	axis = axis.IsZero() ? AnyPerpendicular(dirA) : axis.Normalized();
	const Quat turn = Quat::AngleAxis(angle * t * cRadToDeg, axis);
	return (turn * dirA).Normalized() * length;
}

Quat Quat::AngleAxis(float angleDegrees, Vec3 unitAxis)
{
	const float half = angleDegrees * cDegToRad * 0.5f;
	const float s = std::sin(half);
	// A 90 degree turn gives s and w of about 0.7071. The axis is not normalized here, so a longer
	// or shorter one yields a non-unit quaternion.
	return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDegrees, float yDegrees, float zDegrees)
{
	// The product applies from right to left: z first, then x, then y. EulerAngles relies on this
	// order.
	return AngleAxis(yDegrees, Vec3::Up()) * AngleAxis(xDegrees, Vec3::Right()) * AngleAxis(zDegrees, Vec3::Forward());
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up)
{
	if (forward.IsZero())
		return Identity();
	const Vec3 f = forward.Normalized();
	Vec3 r = Cross(up, f);
	// With up zero or parallel to forward there is no right axis, so the shortest turn onto f
	// decides the roll.
	if (r.IsZero())
		return FromToRotation(Vec3::Forward(), f);
	r = r.Normalized();
	const Vec3 u = Cross(f, r);

	// Rotation matrix with columns r, u, f to quaternion (Shepperd's method).
	const float m00 = r.x, m01 = u.x, m02 = f.x;
	const float m10 = r.y, m11 = u.y, m12 = f.y;
	const float m20 = r.z, m21 = u.z, m22 = f.z;
	const float trace = m00 + m11 + m22;
	Quat q;
	// trace + 1 equals 4w², so s is 4w, and a positive trace keeps that divisor above 2. The other
	// branches do the same with the largest of x, y and z.
	if (trace > 0.0f)
	{
		const float s = std::sqrt(trace + 1.0f) * 2.0f;
		q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
	}
	else if (m00 > m11 && m00 > m22)
	{
		const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
		q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
	}
	else if (m11 > m22)
	{
		const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
		q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
	}
	else
	{
		const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
		q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
	}
	return q.Normalized();
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to)
{
	if (from.IsZero() || to.IsZero())
		return Identity();
	const Vec3 a = from.Normalized();
	const Vec3 b = to.Normalized();
	const float d = Dot(a, b);
	if (d > 1.0f - 1e-6f)
		return Identity();
	if (d < -1.0f + 1e-6f)
		return AngleAxis(180.0f, AnyPerpendicular(a));
	const Vec3 axis = Cross(a, b);
	// The cross product has length sin(angle) and w is 1 + cos(angle), which stand in the ratio of
	// the half angle's sine and cosine. At 90 degrees both are 1 and normalize to 0.7071.
	return Quat{axis.x, axis.y, axis.z, 1.0f + d}.Normalized();
}

Quat Quat::Normalized() const
{
	const float length = Length();
	if (length < std::numeric_limits<float>::min())
		return Identity();
	return {x / length, y / length, z / length, w / length};
}

Vec3 Quat::EulerAngles() const
{
	// For R = Ry * Rx * Rz: m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z).
	const Quat q = Normalized();
	const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
	const double m12 = 2.0 * (qy * qz - qw * qx);
	const double sinX = std::clamp(-m12, -1.0, 1.0);
	double ax = std::asin(sinX);
	double ay = 0.0;
	double az = 0.0;
	if (std::abs(sinX) < 0.999999)
	{
		ay = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
		az = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
	}
	else
	{
		// Gimbal lock: y and z turn about the same axis. Put it all in y
		// (R = Ry * Rx, so m00 = cos y and m20 = -sin y).
		ax = sinX > 0.0 ? cPi * 0.5 : -cPi * 0.5;
		ay = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
	}
	constexpr double toDegrees = 180.0 / 3.14159265358979323846;
	return {static_cast<float>(WrapDegrees(ax * toDegrees)), static_cast<float>(WrapDegrees(ay * toDegrees)),
	        static_cast<float>(WrapDegrees(az * toDegrees))};
}

Vec3 Quat::RotationVector() const
{
	Quat q = Normalized();
	// q and -q are the same rotation; a non-negative w picks the turn of at most 180 degrees.
	if (q.w < 0.0f)
		q = {-q.x, -q.y, -q.z, -q.w};
	const Vec3 v{q.x, q.y, q.z};
	const float sinHalf = v.Length();
	// For tiny angles the sine equals the angle, so 2v is already the result and no division by ~0
	// is needed.
	if (sinHalf < 1e-7f)
		return v * 2.0f;
	const float angle = 2.0f * std::atan2(sinHalf, q.w);
	return v * (angle / sinHalf);
}

float AngleDegrees(Quat a, Quat b)
{
	const float d = std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
	return 2.0f * std::acos(d) * cRadToDeg;
}

Quat Slerp(Quat a, Quat b, float t)
{
	t = Clamp01(t);
	float d = Dot(a, b);
	// Negating b keeps its rotation but makes the blend take the shorter way round.
	if (d < 0.0f)
	{
		b = {-b.x, -b.y, -b.z, -b.w};
		d = -d;
	}
	float wa = 1.0f - t;
	float wb = t;
	// Close rotations: the linear blend is accurate and avoids dividing by ~0.
	if (d < 0.9995f)
	{
		const float theta = std::acos(d);
		const float sinTheta = std::sin(theta);
		wa = std::sin((1.0f - t) * theta) / sinTheta;
		wb = std::sin(t * theta) / sinTheta;
	}
	return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

} // namespace eng
