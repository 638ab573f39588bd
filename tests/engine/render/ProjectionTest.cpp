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

// A ray through a pixel passes through every world point that shows at that
// pixel, for cameras turned every way, narrow and wide, on screens of any
// shape: the aim under a cross is where the player sees it.
TEST(Projection, TheRayThroughAPixelMeetsWhatShowsThere)
{
	struct Case
	{
		Vec3 position;
		Vec3 euler;
		float fieldOfView;
		Vec2 screen;
		Vec2 pixel;
	};
	const Case cases[] = {
	    {{0, 0, 0}, {0, 0, 0}, 60, cScreen, {640, 360}},
	    {{-3.2f, 2.5f, -2.6f}, {14, 40, 0}, 70, cScreen, {800, 300}},
	    {{1, 5, 2}, {60, -120, 0}, 30, {800, 1280}, {10, 1270}},
	    {{0, 1, 0}, {-20, 200, 10}, 100, {1920, 1080}, {1919, 0}},
	};
	support::TestEngine t;
	for (const Case& c : cases)
	{
		Camera& camera = MakeCamera(t, c.position, Quat::Euler(c.euler));
		camera.fieldOfView = c.fieldOfView;
		const Ray ray = camera.ScreenPointToRay(c.pixel, c.screen);
		EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5f);
		EXPECT_LT(Distance(ray.origin, c.position), 1e-5f);
		for (const float distance : {0.5f, 4.0f, 60.0f})
		{
			const Vec3 shown = camera.WorldToScreenPoint(ray.origin + ray.direction * distance, c.screen);
			EXPECT_NEAR(shown.x, c.pixel.x, 0.05f) << distance;
			EXPECT_NEAR(shown.y, c.pixel.y, 0.05f) << distance;
			EXPECT_GT(shown.z, 0.0f) << "ahead of the camera";
		}
	}
}
