
#include "GameRegistry.h"

#include "eng/SceneObject.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace
{

// The bar leaves the fighter for the world canvas, then keeps its offset from
// the followed point and its own orientation while the fighter spins.
TEST(LockChildRotation, TheBarFollowsThePointWithoutTurning)
{
	support::SceneFixture fixture(gametest::GameRegistry());
	ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [
		{"name": "CanvasWorld", "components": [{"type": "WorldCanvas"}]},
		{"name": "Fighter", "children": [
			{"name": "Head", "position": [0, 1.8, 0]},
			{"name": "Bar", "position": [0, 2.3, 0],
			 "components": [{"type": "LockChildRotation", "Target": "Fighter/Head", "Offset": [0, 0.5, 0]}]}]}]})"))
	    << fixture.GetError();
	fixture.Step();
	eng::SceneObject* bar = fixture.Find("CanvasWorld/Bar");
	ASSERT_NE(bar, nullptr) << "moved under the world canvas";
	const eng::Quat barRotation = bar->GetRotation();

	eng::SceneObject& fighter = *fixture.Find("Fighter");
	fighter.SetPose({2.0f, 0.0f, 1.0f}, eng::Quat::Euler(0.0f, 90.0f, 0.0f));
	fixture.Step();
	EXPECT_LT(eng::Distance(bar->GetPosition(), fixture.Find("Fighter/Head")->GetPosition() + eng::Vec3{0, 0.5f, 0}),
	          1e-5f);
	EXPECT_LT(eng::AngleDegrees(bar->GetRotation(), barRotation), 1e-3f);
}

} // namespace
