// The match camera's framing: wherever the enemy stands round the fighter,
// the camera's new place shows both hips, and a fighter alone keeps the view
// it had.

#include "camera/FramePoints.h"

#include "eng/Camera.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace Rukkus;
using eng::Vec3;

/// The match's camera: 3 m left of the fighter, 2.6 m behind and 1.85 m
/// above its hips, turned 34 degrees right and looking 19 degrees down.
struct MatchView
{
	support::TestEngine engine{{}, 0.02f};
	eng::SceneObject& object = engine.GetScene().CreateObject("Main Camera");
	eng::Camera& camera = object.AddComponent<eng::Camera>();
	const Vec3 hips{0.0f, 1.05f, 0.0f};
	const Vec3 base = hips + Vec3{-3.0f, 1.85f, -2.6f};
	static constexpr eng::Vec2 cScreen{1280.0f, 720.0f};

	MatchView()
	{
		camera.fieldOfView = 56.0f;
		object.SetRotation(eng::Quat::Euler(19.0f, 34.0f, 0.0f));
	}

	ViewSlope Slope() const { return ViewSlopeOf(camera.fieldOfView, cScreen.x / cScreen.y, 0.8f); }
	bool Shows(Vec3 position, Vec3 point)
	{
		object.SetPosition(position);
		const Vec3 pixel = camera.WorldToScreenPoint(point, cScreen);
		return pixel.z > 0.0f && pixel.x >= 0.0f && pixel.x <= cScreen.x && pixel.y >= 0.0f && pixel.y <= cScreen.y;
	}
};

TEST(FramePoints, EveryEnemyRoundTheFighterIsShownWithTheFighter)
{
	MatchView view;
	for (int degrees = 0; degrees < 360; degrees += 30)
		for (const float metres : {1.0f, 4.0f, 9.0f, 16.0f})
		{
			SCOPED_TRACE(testing::Message() << degrees << " deg, " << metres << " m");
			const float a = static_cast<float>(degrees) * eng::cDegToRad;
			const Vec3 enemy = view.hips + Vec3{std::sin(a), 0.0f, std::cos(a)} * metres;
			const Vec3 points[] = {view.hips, enemy};
			const Vec3 framed = FramedPosition(view.base, view.object.GetRotation(), points, view.Slope());
			EXPECT_TRUE(view.Shows(framed, view.hips));
			EXPECT_TRUE(view.Shows(framed, enemy));
		}
}

TEST(FramePoints, AFighterAloneOrWithAnEnemyAheadKeepsItsView)
{
	MatchView view;
	const eng::Quat rotation = view.object.GetRotation();
	const Vec3 alone[] = {view.hips};
	EXPECT_EQ(FramedPosition(view.base, rotation, alone, view.Slope()), view.base);

	// Straight ahead along the view, already in frame: no slide, no pull-back.
	const Vec3 ahead =
	    view.hips + Vec3{std::sin(34.0f * eng::cDegToRad), 0.0f, std::cos(34.0f * eng::cDegToRad)} * 3.0f;
	const Vec3 pair[] = {view.hips, ahead};
	const Vec3 framed = FramedPosition(view.base, rotation, pair, view.Slope());
	EXPECT_LT(eng::Distance(framed, view.base), 1e-4f);
}

TEST(FramePoints, AnEnemyBesideTheFighterSlidesTheViewHalfWayAndLevel)
{
	MatchView view;
	const eng::Quat rotation = view.object.GetRotation();
	const Vec3 right = rotation * Vec3{1.0f, 0.0f, 0.0f};
	const Vec3 level = Vec3{right.x, 0.0f, right.z}.Normalized();
	// 2 m to the view's right and near: in frame already, so only the slide.
	const Vec3 pair[] = {view.hips, view.hips + level * 2.0f};
	const Vec3 framed = FramedPosition(view.base, rotation, pair, view.Slope());
	EXPECT_NEAR(eng::Distance(framed, view.base + level * 1.0f), 0.0f, 1e-4f);
}

} // namespace
