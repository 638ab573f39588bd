#pragma once

// Vectors and rotations of the game world.
//
// The world is y up, z forward, x right. Rotations are unit quaternions
// (x, y, z, w) with the standard Hamilton product; Euler(x, y, z) takes
// degrees and composes z first, then x, then y: q = q_y * q_x * q_z.

#include <cmath>
#include <cstdint>

namespace eng
{

inline constexpr float cPi = 3.14159265358979323846f;
inline constexpr float cDegToRad = cPi / 180.0f;
inline constexpr float cRadToDeg = 180.0f / cPi;

/// Squared length below which a vector counts as zero.
inline constexpr float cZeroSqrLength = 9.9999994e-11f;

struct Vec2
{
	float x = 0.0f;
	float y = 0.0f;

	constexpr Vec2() = default;
	constexpr Vec2(float inX, float inY) : x(inX), y(inY) {}

	constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
	constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
	constexpr Vec2 operator-() const { return {-x, -y}; }
	constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
	constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
	Vec2& operator+=(Vec2 o)
	{
		x += o.x;
		y += o.y;
		return *this;
	}
	Vec2& operator-=(Vec2 o)
	{
		x -= o.x;
		y -= o.y;
		return *this;
	}
	Vec2& operator*=(float s)
	{
		x *= s;
		y *= s;
		return *this;
	}
	constexpr bool operator==(const Vec2&) const = default;

	constexpr float SqrLength() const { return x * x + y * y; }
	float Length() const { return std::sqrt(SqrLength()); }
	constexpr bool IsZero() const { return SqrLength() < cZeroSqrLength; }
	/// Unit vector along this one, or zero when this one is zero.
	Vec2 Normalized() const { return IsZero() ? Vec2{} : *this / Length(); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

struct Vec3
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;

	constexpr Vec3() = default;
	constexpr Vec3(float inX, float inY, float inZ) : x(inX), y(inY), z(inZ) {}

	static constexpr Vec3 One() { return {1, 1, 1}; }
	static constexpr Vec3 Up() { return {0, 1, 0}; }
	static constexpr Vec3 Down() { return {0, -1, 0}; }
	static constexpr Vec3 Forward() { return {0, 0, 1}; }
	static constexpr Vec3 Back() { return {0, 0, -1}; }
	static constexpr Vec3 Right() { return {1, 0, 0}; }
	static constexpr Vec3 Left() { return {-1, 0, 0}; }

	constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
	constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
	constexpr Vec3 operator-() const { return {-x, -y, -z}; }
	constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
	constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
	Vec3& operator+=(Vec3 o)
	{
		x += o.x;
		y += o.y;
		z += o.z;
		return *this;
	}
	Vec3& operator-=(Vec3 o)
	{
		x -= o.x;
		y -= o.y;
		z -= o.z;
		return *this;
	}
	Vec3& operator*=(float s)
	{
		x *= s;
		y *= s;
		z *= s;
		return *this;
	}
	Vec3& operator/=(float s)
	{
		x /= s;
		y /= s;
		z /= s;
		return *this;
	}
	constexpr bool operator==(const Vec3&) const = default;

	float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
	float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

	constexpr float SqrLength() const { return x * x + y * y + z * z; }
	float Length() const { return std::sqrt(SqrLength()); }
	constexpr bool IsZero() const { return SqrLength() < cZeroSqrLength; }
	/// Unit vector along this one, or zero when this one is zero.
	Vec3 Normalized() const { return IsZero() ? Vec3{} : *this / Length(); }
	/// Component-wise product.
	constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
/// Unsigned angle between two vectors in degrees; 0 when either is zero.
float AngleDegrees(Vec3 a, Vec3 b);
/// Turns a toward b by the fraction t (clamped to [0, 1]) of the angle between
/// them and moves the length linearly; the linear blend when either is zero.
Vec3 Slerp(Vec3 a, Vec3 b, float t);

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Quat
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 1.0f;

	constexpr Quat() = default;
	constexpr Quat(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}

	static constexpr Quat Identity() { return {0, 0, 0, 1}; }
	/// Rotation by angleDegrees about a unit axis.
	static Quat AngleAxis(float angleDegrees, Vec3 unitAxis);
	/// Euler angles in degrees: z first, then x, then y.
	static Quat Euler(float xDegrees, float yDegrees, float zDegrees);
	static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
	/// Rotation whose forward (+z) points along forward and whose up is as
	/// close to up as possible; identity when forward is zero.
	static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
	/// Shortest rotation that turns direction from onto direction to.
	static Quat FromToRotation(Vec3 from, Vec3 to);

	constexpr Quat operator*(Quat o) const
	{
		return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
		        w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
	}
	/// Rotates a vector.
	constexpr Vec3 operator*(Vec3 v) const
	{
		const Vec3 u{x, y, z};
		const Vec3 t = Cross(u, v) * 2.0f;
		return v + t * w + Cross(u, t);
	}
	constexpr bool operator==(const Quat&) const = default;

	constexpr float SqrLength() const { return x * x + y * y + z * z + w * w; }
	float Length() const { return std::sqrt(SqrLength()); }
	/// Unit quaternion along this one; identity when the length is below the
	/// smallest positive float.
	Quat Normalized() const;
	/// The conjugate: the inverse of a unit quaternion.
	constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
	/// Euler angles in degrees, each in [0, 360), such that Euler(result) == *this.
	Vec3 EulerAngles() const;
	/// Rotation vector (axis times angle in radians), taken the short way round.
	Vec3 RotationVector() const;
};

inline constexpr Quat Inverse(Quat q) { return q.Inverse(); }
constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Angle between two rotations in degrees.
float AngleDegrees(Quat a, Quat b);
/// Spherical interpolation the short way round, t clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);

/// Linear colour with alpha, components in [0, 1].
struct Color
{
	float r = 1.0f;
	float g = 1.0f;
	float b = 1.0f;
	float a = 1.0f;
	constexpr bool operator==(const Color&) const = default;
};

} // namespace eng
