#include "eng/Camera.h"
#include "eng/CameraShake.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

constexpr Vec2 cScreen{1280, 720};

Camera& MakeCamera(support::TestEngine& t, Vec3 position, Quat rotation)
{
	SceneObject& object = t.GetScene().CreateObject("Camera");
	object.SetPose(position, rotation);
	return object.AddComponent<Camera>();
}

} // namespace

// The view keeps the world's handedness: looking along +z, +x is on the right
// of the screen and +y at the top; behind the camera is negative depth.
TEST(Projection, WorldAxesLandWhereThePlayerExpects)
{
	support::TestEngine t;
	const Camera& camera = MakeCamera(t, {0, 0, 0}, Quat::Identity());
	const Vec3 right = camera.WorldToScreenPoint({2, 0, 10}, cScreen);
	const Vec3 up = camera.WorldToScreenPoint({0, 2, 10}, cScreen);
	const Vec3 ahead = camera.WorldToScreenPoint({0, 0, 10}, cScreen);
	EXPECT_GT(right.x, cScreen.x / 2 + 10);
	EXPECT_NEAR(right.y, cScreen.y / 2, 0.5f);
	EXPECT_GT(up.y, cScreen.y / 2 + 10);
	EXPECT_NEAR(ahead.x, cScreen.x / 2, 0.5f);
	EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
	EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}, cScreen).z, 0.0f);
}

TEST(Projection, TurnedCameraAndFieldOfView)
{
	support::TestEngine t;
	// Turned to look along +x: the world's -z is now on the right.
	Camera& camera = MakeCamera(t, {1, 0, 0}, Quat::Euler(0, 90, 0));
	EXPECT_GT(camera.WorldToScreenPoint({10, 0, -2}, cScreen).x, cScreen.x / 2);
	// Half the vertical angle maps to the top edge.
	camera.fieldOfView = 60.0f;
	const float edge = 9.0f * std::tan(30.0f * cDegToRad);
	EXPECT_NEAR(camera.WorldToScreenPoint({10, edge, 0}, cScreen).y, cScreen.y, 0.5f);
}

TEST(Projection, ShakeMovesTheViewNotTheObjectAndDiesOut)
{
	support::TestEngine t;
	Camera& camera = MakeCamera(t, {0, 1, 0}, Quat::Identity());
	t.Step();
	CameraShake::ShakeMain(t.GetScene(), 50.0f);
	t.Step(3);
	EXPECT_GT(Distance(camera.GetViewPosition(), {0, 1, 0}), 1e-3f);
	EXPECT_EQ(camera.GetSceneObject().GetPosition(), Vec3(0, 1, 0));
	t.Simulate(1.0f);
	EXPECT_EQ(camera.GetViewPosition(), Vec3(0, 1, 0));
}
