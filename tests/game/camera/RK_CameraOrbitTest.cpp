#include "camera/RK_CameraOrbit.h"

#include "eng/Camera.h"
#include "eng/Presentation.h"
#include "eng/UiTouch.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using eng::Vec2;
using eng::Vec3;
using Rukkus::RK_CameraOrbit;

/// A free orbit camera around a point, one 0.02 s physics step per frame,
/// turned and zoomed by the mouse fed as a window feeds it.
struct OrbitRig
{
	support::TestEngine engine{{}, 0.02f};
	eng::SceneObject& point = engine.GetScene().CreateObject("Point");
	eng::SceneObject& cameraObject = engine.GetScene().CreateObject("Camera");
	eng::Camera& camera = cameraObject.AddComponent<eng::Camera>();
	RK_CameraOrbit& orbit = cameraObject.AddComponent<RK_CameraOrbit>();

	explicit OrbitRig(float fieldOfView = 85.0f, float offset = 10.0f)
	{
		point.SetPosition({1.0f, 1.0f, 2.0f});
		cameraObject.SetPosition({0.0f, 3.0f, -8.0f});
		camera.fieldOfView = fieldOfView;
		orbit.orbitPoint = &point;
		orbit.offset = offset;
	}

	/// The zoom that one frame's easing of the field of view reveals: the
	/// view closes zoomSmoothness x frame (0.04) of its gap to it a frame.
	float ZoomAfterOneFrame()
	{
		const float before = camera.fieldOfView;
		engine.Step(1);
		return before + (camera.fieldOfView - before) / 0.04f;
	}
	Vec3 FromPoint() const { return cameraObject.GetPosition() - point.GetPosition(); }
	float ElevationDegrees() const { return std::asin(FromPoint().y / FromPoint().Length()) * eng::cRadToDeg; }
	float AzimuthDegrees() const { return std::atan2(FromPoint().x, FromPoint().z) * eng::cRadToDeg; }
};

// One notch of the wheel moves the zoom 10 degrees from the view as it is,
// whatever the notch's size: up narrows the view, down widens it; a sideways
// part only shortens the notch, and the zoom stays within 70 to 100.
TEST(RK_CameraOrbit, EachWheelNotchMovesTheZoomTenDegreesWithinItsLimits)
{
	struct Case
	{
		float fieldOfView;
		Vec2 scroll;
		float zoom;
	};
	const Case cases[] = {
	    {85, {0, 1}, 75},  {85, {0, -1}, 95}, {85, {0, 3}, 75},     {85, {0, 0.25f}, 75},
	    {85, {4, 3}, 79},  {85, {1, 0}, 85},  {75, {0, 1}, 70},     {95, {0, -1}, 100},
	    {70, {0, -1}, 80}, {100, {0, 1}, 90}, {85, {0, 1e-6f}, 85},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.fieldOfView << " scrolled " << c.scroll.x << ", " << c.scroll.y);
		OrbitRig rig(c.fieldOfView);
		rig.engine.GetInput().FeedScroll(c.scroll);
		EXPECT_NEAR(rig.ZoomAfterOneFrame(), c.zoom, 1e-3f);
	}

	// The view follows at rate 2 a second: after 1 s, 0.96^50 of the gap is left.
	OrbitRig rig(85.0f);
	rig.engine.GetInput().FeedScroll({0, 1});
	rig.engine.Step(1);
	const float gap = rig.camera.fieldOfView - 75.0f;
	rig.engine.Simulate(1.0f);
	EXPECT_NEAR(rig.camera.fieldOfView - 75.0f, gap * std::pow(0.96f, 50.0f), 1e-3f);
}

// A camera that starts outside the limits drifts to the nearer one, the
// wheel in its first frame counting for nothing; once inside, a notch moves
// the zoom again.
TEST(RK_CameraOrbit, AViewStartingOutsideTheLimitsDriftsToTheNearerOneThenZooms)
{
	struct Case
	{
		float fieldOfView;
		float limit;
		Vec2 scroll; ///< toward the inside
	};
	for (const Case c : {Case{120, 100, {0, 1}}, Case{50, 70, {0, -1}}})
	{
		SCOPED_TRACE(c.fieldOfView);
		OrbitRig rig(c.fieldOfView);
		rig.engine.GetInput().FeedScroll(c.scroll);
		EXPECT_NEAR(rig.ZoomAfterOneFrame(), c.limit, 1e-3f);
		rig.engine.Simulate(5.0f);
		EXPECT_NEAR(rig.camera.fieldOfView, c.limit, 1e-3f);
		rig.engine.GetInput().FeedScroll(c.scroll);
		EXPECT_NEAR(rig.ZoomAfterOneFrame(), c.limit - c.scroll.y * 10.0f, 1e-2f);
	}
}

// Mouse motion turns the camera around the point 12 degrees per pixel per
// second: the pitch stops at 5 degrees below and 70 above the point, on
// either side of it, the yaw goes round and round, and the camera keeps
// looking at the point from its orbit distance.
TEST(RK_CameraOrbit, PitchStopsAtItsLimitsAndYawGoesRound)
{
	for (const float offset : {10.0f, -10.0f})
	{
		SCOPED_TRACE(offset);
		OrbitRig rig(85.0f, offset);
		rig.engine.GetInput().FeedMouseMotion({0, 1000}); // 240 degrees up
		rig.engine.Simulate(3.0f);
		EXPECT_NEAR(rig.ElevationDegrees(), -5.0f, 0.05f);
		rig.engine.GetInput().FeedMouseMotion({0, -2000});
		rig.engine.Simulate(3.0f);
		EXPECT_NEAR(rig.ElevationDegrees(), 70.0f, 0.05f);
		EXPECT_NEAR(rig.FromPoint().Length(), 10.0f, 1e-3f);
		const Vec3 toPoint = (rig.point.GetPosition() - rig.cameraObject.GetPosition()).Normalized();
		EXPECT_GT(Dot(rig.cameraObject.Forward(), toPoint), 0.9999f);
	}

	// 1750 pixels are 420 degrees: a whole turn and 60 more, from +z.
	OrbitRig rig;
	rig.engine.GetInput().FeedMouseMotion({1750, 0});
	rig.engine.Simulate(4.0f);
	EXPECT_NEAR(rig.AzimuthDegrees(), 60.0f, 0.05f);
}

// Each 0.02 s physics step closes a fifth of the gap to the orbit position.
TEST(RK_CameraOrbit, EachStepClosesAFifthOfTheGap)
{
	OrbitRig rig;
	const Vec3 goal = rig.point.GetPosition() + Vec3{0, 0, 10};
	const Vec3 start = rig.cameraObject.GetPosition();
	rig.engine.Step(1);
	const Vec3 first = rig.cameraObject.GetPosition();
	EXPECT_NEAR(Distance(first, start + (goal - start) * 0.2f), 0.0f, 1e-4f);
	rig.engine.Step(1);
	EXPECT_NEAR(Distance(rig.cameraObject.GetPosition(), first + (goal - first) * 0.2f), 0.0f, 1e-4f);
}

// The mouse is finger 0: dragging a control of the UI (the touch stick under
// the mouse, a slider) does not turn the camera; the same drag where no
// control is does.
TEST(RK_CameraOrbit, DraggingAControlOfTheUiDoesNotTurnIt)
{
	for (const bool onControl : {true, false})
	{
		SCOPED_TRACE(onControl ? "on the stick" : "on nothing");
		OrbitRig rig;
		eng::InstallPresentationSystems(rig.engine.GetEngine());
		auto& stick = rig.engine.GetScene().CreateObject("Stick").AddComponent<eng::OnScreenJoystick>();
		stick.anchor = {0, 0};
		stick.position = {200, 200};
		stick.size = {200, 200};
		rig.engine.Simulate(3.0f);
		const float azimuth = rig.AzimuthDegrees();
		const Vec2 at = onControl ? Vec2{200, 200} : Vec2{900, 500};
		eng::Input& input = rig.engine.GetInput();
		input.FeedMouseButton(eng::EKey::MouseLeft, true, at);
		rig.engine.Step(1);
		input.FeedMouseMove(at + Vec2{100, 0}, {100, 0});
		rig.engine.Simulate(2.0f);
		EXPECT_EQ(std::fabs(rig.AzimuthDegrees() - azimuth) > 1.0f, !onControl);
	}
}

} // namespace
