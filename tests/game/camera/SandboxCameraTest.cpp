#include "GameRegistry.h"
#include "camera/CameraSwitch.h"
#include "camera/RK_Camera.h"

#include "eng/Camera.h"
#include "eng/LayerSettings.h"
#include "eng/PhysicsWorld.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

using eng::Vec2;
using eng::Vec3;
using Rukkus::RK_Camera;

/// The sandbox with physics, seen through its main camera on a 1280 x 720
/// screen, one physics step per frame.
struct SandboxView
{
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
	RK_Camera* playerCamera = nullptr;

	explicit SandboxView(bool orbit)
	{
		std::string error;
		EXPECT_TRUE(eng::LoadLayerSettings(std::string(RK_DATA_DIR) + "/layers.json", error)) << error;
		eng::InstallPhysics(fixture.GetEngine());
		fixture.GetTestEngine().SetFrameSeconds(0.02f);
		EXPECT_TRUE(fixture.LoadSceneFile("scenes/Sandbox.json")) << fixture.GetError();
		playerCamera = fixture.Get<RK_Camera>("Player");
		if (orbit && playerCamera != nullptr)
		{
			playerCamera->cameraRotation = true;
			playerCamera->offset = -4.0f;
		}
	}

	/// Where a point of the named fighter appears: x, y in pixels, z depth.
	Vec3 OnScreen(const std::string& part)
	{
		const eng::Camera* camera = eng::Camera::GetMain(fixture.GetScene());
		return camera->WorldToScreenPoint(fixture.Find(part)->GetPosition(), Vec2{1280.0f, 720.0f});
	}
	void ExpectInFrame(const std::string& part)
	{
		const Vec3 p = OnScreen(part);
		EXPECT_GT(p.z, 0.5f) << part << " in front of the camera";
		EXPECT_TRUE(p.x > 0.0f && p.x < 1280.0f && p.y > 0.0f && p.y < 720.0f) << part << " at " << p.x << ", " << p.y;
	}
};

TEST(RK_Camera, SandboxKeepsThePlayersFighterInFrameInBothModes)
{
	for (const bool orbit : {false, true})
	{
		SCOPED_TRACE(orbit ? "orbit" : "fixed angle");
		SandboxView view(orbit);
		ASSERT_NE(view.playerCamera, nullptr);
		for (const char* enemy : {"EnemyAhead", "EnemyRight"})
			EXPECT_FALSE(view.fixture.Get<RK_Camera>(enemy)->enabled) << "only the player's camera moves";

		view.fixture.GetTestEngine().Simulate(1.0f);
		view.ExpectInFrame("Player/Player_Container/Head");
		view.ExpectInFrame("Player/Player_Container/FootLeft");

		// The fighter is carried away; the camera comes after it.
		eng::SceneObject& container = *view.fixture.Find("Player/Player_Container");
		container.SetPosition(container.GetPosition() + Vec3{3.0f, 0.0f, 6.0f});
		view.fixture.GetTestEngine().Simulate(1.0f);
		view.ExpectInFrame("Player/Player_Container/Head");
		view.ExpectInFrame("Player/Player_Container/FootLeft");
		const Vec3 head = view.OnScreen("Player/Player_Container/Head");
		EXPECT_LT(head.z, 8.0f) << "followed, not just still visible from afar";
	}
}

// V switches to the free camera: it sets out from the follow camera's view,
// circles the fighter at 4 m under the mouse and zooms with the wheel, while
// the follow camera keeps following unseen. V again brings the follow camera
// back, its view untouched by the zoom.
TEST(RK_CameraOrbit, TheSandboxSwitchesToAFreeCameraAroundTheFighterAndBack)
{
	SandboxView view(false);
	support::TestEngine& engine = view.fixture.GetTestEngine();
	eng::Scene& scene = view.fixture.GetScene();
	const eng::Camera* follow = view.fixture.Get<eng::Camera>("Main Camera");
	const eng::Camera* free = view.fixture.Get<eng::Camera>("Free Camera");
	ASSERT_TRUE(follow != nullptr && free != nullptr);
	engine.Simulate(0.5f);
	EXPECT_EQ(eng::Camera::GetMain(scene), follow);

	engine.Tap(eng::EKey::V);
	engine.Step(1);
	ASSERT_EQ(eng::Camera::GetMain(scene), free);
	EXPECT_LT(Distance(free->GetSceneObject().GetPosition(), follow->GetSceneObject().GetPosition()), 0.5f)
	    << "sets out from the follow camera's view";

	engine.MoveMouse({300, -150});
	engine.GetInput().FeedScroll({0, 1});
	engine.Simulate(3.0f);
	const Vec3 chest = view.fixture.Find("Player/Player_Container/BodyUpper")->GetPosition();
	EXPECT_NEAR(Distance(free->GetSceneObject().GetPosition(), chest), 4.0f, 0.1f);
	view.ExpectInFrame("Player/Player_Container/Head");
	view.ExpectInFrame("Player/Player_Container/FootLeft");
	EXPECT_LT(free->fieldOfView, 76.0f) << "zoomed in from 85";

	// Meanwhile the fighter is carried off; the follow camera went after it.
	eng::SceneObject& container = *view.fixture.Find("Player/Player_Container");
	container.SetPosition(container.GetPosition() + Vec3{3.0f, 0.0f, 6.0f});
	engine.Simulate(1.5f);
	engine.Tap(eng::EKey::V);
	engine.Step(1);
	EXPECT_EQ(eng::Camera::GetMain(scene), follow);
	EXPECT_FALSE(view.fixture.Get<Rukkus::CameraSwitch>("Views")->IsFree());
	view.ExpectInFrame("Player/Player_Container/Head");
	EXPECT_LT(view.OnScreen("Player/Player_Container/Head").z, 8.0f);
	EXPECT_EQ(follow->fieldOfView, 70.0f);
}

// In the free view W walks where the camera looks and the look control turns
// the camera alone: turned by the mouse or by the pad's look stick, whichever
// way it faces, the fighter walks away from it (it used to walk along the
// follow camera's axes, which the player no longer sees, and the stick did
// not turn the free camera).
TEST(RK_CameraOrbit, InTheFreeViewTheFighterWalksWhereTheCameraLooks)
{
	struct Turn
	{
		const char* name;
		Vec2 mousePixels;
		float stickSeconds;
	};
	const Turn turns[] = {
	    {"unturned", {0, 0}, 0.0f},      {"mouse right", {300, 0}, 0.0f}, {"mouse left", {-300, 0}, 0.0f},
	    {"mouse about", {700, 0}, 0.0f}, {"stick right", {0, 0}, 0.6f},   {"stick further", {0, 0}, 1.2f},
	};
	auto flat = [](Vec3 v) { return Vec3{v.x, 0.0f, v.z}.Normalized(); };
	auto degreesBetween = [](Vec3 a, Vec3 b) { return std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f)) * eng::cRadToDeg; };
	for (const Turn& turn : turns)
	{
		SCOPED_TRACE(turn.name);
		SandboxView view(false);
		support::TestEngine& engine = view.fixture.GetTestEngine();
		const eng::Camera* free = view.fixture.Get<eng::Camera>("Free Camera");
		ASSERT_NE(free, nullptr);
		engine.Simulate(0.5f);
		engine.Tap(eng::EKey::V);
		engine.Simulate(0.5f);
		const Vec3 setOut = flat(free->GetSceneObject().Forward());
		engine.MoveMouse(turn.mousePixels);
		engine.GetInput().FeedPadAxis(eng::EPadAxis::RightX, turn.stickSeconds > 0.0f ? 1.0f : 0.0f);
		engine.Simulate(std::max(turn.stickSeconds, 0.1f));
		engine.GetInput().FeedPadAxis(eng::EPadAxis::RightX, 0.0f);
		engine.Simulate(0.5f);
		const Vec3 looking = flat(free->GetSceneObject().Forward());
		const bool turned = turn.mousePixels.x != 0.0f || turn.stickSeconds > 0.0f;
		EXPECT_GT(degreesBetween(setOut, looking), turned ? 30.0f : -1.0f) << "the view turned";

		const eng::SceneObject& hips = *view.fixture.Find("Player/Player_Container/BodyLower");
		const Vec3 start = hips.GetPosition();
		engine.Press(eng::EKey::W);
		engine.Simulate(1.5f);
		engine.Release(eng::EKey::W);
		const Vec3 walked = hips.GetPosition() - start;
		ASSERT_GT(Vec3(walked.x, 0.0f, walked.z).Length(), 1.5f) << "walked";
		EXPECT_LT(degreesBetween(flat(walked), looking), 25.0f) << "walked where the camera looks";
	}
}

} // namespace
