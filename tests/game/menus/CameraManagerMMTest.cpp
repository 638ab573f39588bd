// The menu camera's glide to a view: it travels at once, turns after half a
// second, and arrives moved after 1.2 s and turned after 1.5 s.

#include "menus/CameraManagerMM.h"

#include "GameRegistry.h"

#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace
{

// The camera has no position of its own, so it starts at the origin. Head's local height of 1 adds
// to its parent's 1, which puts the view at (2, 2, 3) in the world, and its 90 degree yaw leaves a
// turn to measure.
constexpr const char* cViews = R"({"objects": [
	{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
	{"name": "Views", "position": [0, 1, 0], "children": [
		{"name": "Head", "position": [2, 1, 3], "rotation": [0, 90, 0]}]},
	{"name": "Managers", "components": [{"type": "CameraManagerMM", "headPos": "Views/Head"}]}]})";

float Degrees(eng::Quat a, eng::Quat b) { return eng::AngleDegrees(a, b); }

TEST(CameraManagerMM, TravelsAtOnceTurnsHalfASecondLaterAndArrivesAfterOneAndAHalf)
{
	support::SceneFixture fixture(gametest::GameRegistry(), RK_DATA_DIR);
	// Frames of a hundredth of a second let the checks below sit one frame past an arrival time.
	fixture.GetTestEngine().SetFrameSeconds(0.01f);
	ASSERT_TRUE(fixture.LoadSceneText(cViews)) << fixture.GetError();
	fixture.Step();
	eng::SceneObject& camera = *fixture.Find("Main Camera");
	const eng::SceneObject& view = *fixture.Find("Views/Head");
	// Copied before the glide starts, since the camera reference follows the moving object.
	const eng::Quat start = camera.GetRotation();
	const eng::Vec3 target = view.GetPosition();
	ASSERT_NEAR(target.y, 2.0f, 1e-5f) << "the view's world pose, not its own";

	Rukkus::CameraManagerMM::GetInstance()->DoMoveToHeadPos();
	fixture.GetTestEngine().Simulate(0.45f);
	// Measured from the origin, where the camera began; the whole way is about 4.1 units.
	EXPECT_GT(eng::Distance(camera.GetPosition(), {}), 0.5f) << "on its way";
	EXPECT_LT(Degrees(camera.GetRotation(), start), 0.01f) << "not turning yet";
	// 0.6 s in all, so the turn is only a tenth of a second old and the threshold is small.
	fixture.GetTestEngine().Simulate(0.15f);
	EXPECT_GT(Degrees(camera.GetRotation(), start), 0.1f) << "turning after 0.5 s";

	fixture.GetTestEngine().Simulate(0.61f); // 1.21 s
	EXPECT_LT(eng::Distance(camera.GetPosition(), target), 1e-4f);
	EXPECT_GT(Degrees(camera.GetRotation(), view.GetRotation()), 0.5f) << "still turning";
	fixture.GetTestEngine().Simulate(0.3f); // 1.51 s
	EXPECT_LT(Degrees(camera.GetRotation(), view.GetRotation()), 0.01f);
}

} // namespace
