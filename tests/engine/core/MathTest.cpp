#include "eng/Math.h"

#include "eng/Random.h"

#include <gtest/gtest.h>

namespace
{

using eng::Quat;
using eng::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f)
{
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation: q and -q are one rotation.
void ExpectSameRotation(Quat actual, Quat expected, float tolerance = 1e-4f)
{
	EXPECT_NEAR(std::abs(eng::Dot(actual, expected)), 1.0f, tolerance)
	    << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

struct EulerCase
{
	Vec3 degrees;
	Vec3 input;
	Vec3 expected;
};

class EulerConvention : public ::testing::TestWithParam<EulerCase>
{
};

TEST_P(EulerConvention, TurnsVectorsAsComposedZThenXThenY)
{
	const EulerCase& c = GetParam();
	ExpectNear(Quat::Euler(c.degrees) * c.input, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Math, EulerConvention,
                         ::testing::Values(EulerCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}}, // pitch: forward to down
                                           EulerCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  // yaw: forward to right
                                           EulerCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  // roll: right to up
                                           // z first then y: right goes up, and up stays up.
                                           EulerCase{{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
                                           // z first then x: right goes up, then x turns up to forward.
                                           EulerCase{{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                                           // x first then y: forward goes down and stays down.
                                           EulerCase{{90, 90, 0}, {0, 0, 1}, {0, -1, 0}}));

TEST(Math, EulerAnglesReadBackInRange)
{
	const Vec3 cases[] = {{0, 0, 0},       {10, 20, 30},  {-10, -20, -30}, {359.9f, 0.1f, 180},
	                      {89.9f, 45, 10}, {90, 30, 40}, // gimbal lock: y and z merge
	                      {-90, 0, 15},    {270, 100, 0}, {45, 180, 270},  {120, 0, 0}};
	for (const Vec3& degrees : cases)
	{
		const Quat q = Quat::Euler(degrees);
		const Vec3 back = q.EulerAngles();
		for (int axis = 0; axis < 3; ++axis)
		{
			EXPECT_GE(back[axis], 0.0f);
			EXPECT_LT(back[axis], 360.0f);
		}
		ExpectSameRotation(Quat::Euler(back), q);
	}
	ExpectNear(Quat::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
	ExpectNear(Quat::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}, 1e-3f);

	// Random rotations, including unnormalised quaternions.
	eng::Random random(7);
	for (int i = 0; i < 200; ++i)
	{
		const Quat q{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
		             random.Range(-1.0f, 1.0f)};
		ExpectSameRotation(Quat::Euler(q.EulerAngles()), q.Normalized());
	}
}

TEST(Math, LookRotationPutsForwardAlongTheDirection)
{
	const Vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-0.3f, -0.2f, 0.9f}};
	for (const Vec3& direction : directions)
	{
		const Quat q = Quat::LookRotation(direction);
		ExpectNear(q * Vec3::Forward(), direction.Normalized());
		// Up stays in the vertical plane through forward, on the upper side.
		const Vec3 right = q * Vec3::Right();
		EXPECT_NEAR(right.y, 0.0f, 1e-5f);
		EXPECT_GT((q * Vec3::Up()).y, 0.0f);
	}
	ExpectSameRotation(Quat::LookRotation({1, 0, 0}), Quat::Euler(0, 90, 0));
	// Straight up or a zero direction still give a valid rotation.
	ExpectNear(Quat::LookRotation({0, 5, 0}) * Vec3::Forward(), {0, 1, 0});
	EXPECT_EQ(Quat::LookRotation({}), Quat::Identity());
}

TEST(Math, FromToAndRotationVector)
{
	const Vec3 pairs[][2] = {
	    {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 1, 0}, {1, 1, 0}}, {{2, 0, 1}, {-1, 3, 0}}};
	for (const auto& pair : pairs)
		ExpectNear(Quat::FromToRotation(pair[0], pair[1]) * pair[0].Normalized(), pair[1].Normalized());

	ExpectNear(Quat::AngleAxis(90, Vec3::Up()).RotationVector(), {0, eng::cPi / 2, 0});
	// 270 degrees one way is 90 the other, and -q is the same rotation.
	ExpectNear(Quat::AngleAxis(270, Vec3::Up()).RotationVector(), {0, -eng::cPi / 2, 0});
	const Quat q = Quat::AngleAxis(30, Vec3::Right());
	ExpectNear(Quat{-q.x, -q.y, -q.z, -q.w}.RotationVector(), q.RotationVector());
	EXPECT_NEAR(eng::AngleDegrees(Quat::Identity(), Quat::Euler(0, 50, 0)), 50.0f, 1e-3f);
	EXPECT_NEAR(eng::AngleDegrees(Vec3{1, 0, 0}, Vec3{0, 0, 3}), 90.0f, 1e-4f);
	EXPECT_EQ(eng::AngleDegrees(Vec3{}, Vec3{0, 0, 3}), 0.0f);
}

TEST(Math, QuaternionSlerpTakesTheShortWay)
{
	const Quat a = Quat::Euler(0, 10, 0);
	const Quat b = Quat::Euler(0, 50, 0);
	ExpectSameRotation(eng::Slerp(a, b, 0.5f), Quat::Euler(0, 30, 0));
	ExpectSameRotation(eng::Slerp(a, Quat{-b.x, -b.y, -b.z, -b.w}, 0.5f), Quat::Euler(0, 30, 0));
	ExpectSameRotation(eng::Slerp(a, b, 2.0f), b); // clamped
	ExpectSameRotation(eng::Slerp(a, b, -1.0f), a);
	// 350 degrees apart the short way is 10 degrees.
	ExpectSameRotation(eng::Slerp(Quat::Euler(0, 5, 0), Quat::Euler(0, 355, 0), 0.5f), Quat::Identity());
	// Nearly equal rotations do not divide by zero.
	const Quat near = eng::Slerp(a, Quat::Euler(0, 10.001f, 0), 0.5f);
	EXPECT_NEAR(near.Length(), 1.0f, 1e-5f);
}

TEST(Math, VectorSlerpTurnsAndScales)
{
	// Halfway from a unit x to 2 along z: 45 degrees round and length 1.5.
	const float h = 1.5f * std::sqrt(0.5f);
	ExpectNear(eng::Slerp(Vec3{1, 0, 0}, Vec3{0, 0, 2}, 0.5f), {h, 0, h});
	ExpectNear(eng::Slerp(Vec3{1, 0, 0}, Vec3{0, 0, 2}, 3.0f), {0, 0, 2});
	// Either end zero: the linear blend.
	ExpectNear(eng::Slerp(Vec3{4, 0, 0}, Vec3{}, 0.25f), {3, 0, 0});
	ExpectNear(eng::Slerp(Vec3{}, Vec3{0, 2, 0}, 0.5f), {0, 1, 0});
	// Opposite vectors still turn (about some perpendicular) and keep length.
	const Vec3 turned = eng::Slerp(Vec3{1, 0, 0}, Vec3{-1, 0, 0}, 0.5f);
	EXPECT_NEAR(turned.Length(), 1.0f, 1e-5f);
	EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
}

TEST(Math, ZeroThresholdAndNormalising)
{
	EXPECT_TRUE((Vec3{9.9e-6f, 0, 0}).IsZero());
	EXPECT_FALSE((Vec3{1.1e-5f, 0, 0}).IsZero());
	EXPECT_EQ(Vec3{}.Normalized(), Vec3{});
	EXPECT_TRUE((eng::Vec2{0, 9e-6f}).IsZero());
	EXPECT_EQ((Quat{0, 0, 0, 0}).Normalized(), Quat::Identity());
	EXPECT_EQ((Quat{0, 0, 0, 1e-39f}).Normalized(), Quat::Identity());
	EXPECT_NEAR((Quat{1, 2, 3, 4}).Normalized().Length(), 1.0f, 1e-6f);
	ExpectSameRotation(Quat::Euler(10, 20, 30) * eng::Inverse(Quat::Euler(10, 20, 30)), Quat::Identity());
}

} // namespace
