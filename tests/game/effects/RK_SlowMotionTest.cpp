// Slow motion through the keys, as a player uses it: the toggle and the
// input-driven mode, and the view narrowing with it.

#include "eng/Camera.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using eng::EKey;

/// The player's fighter with its camera and slow motion on, over a plain floor.
struct SlowWorld
{
	explicit SlowWorld(bool noInputMotion)
	{
		// The flag is spliced in as a bare JSON literal, so the text ends either "noInputMotion":
		// true or "noInputMotion": false, and the last piece closes the braces the first one left
		// open.
		const std::string scene = std::string(R"({"objects": [
			{"name": "Main Camera", "tag": "MainCamera", "position": [0, 2.5, -2.6], "rotation": [14, 0, 0],
			 "components": [{"type": "Camera", "fieldOfView": 70}]},
			{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
			 "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
			{"name": "Containers", "components": [{"type": "CointainerManager", "particleContainer": "Containers/Particles",
				"dismemberContainer": "Containers/Dismembered", "deathCanvas": "Containers/DeathScreen"}],
			 "children": [{"name": "Particles"}, {"name": "Dismembered"}, {"name": "DeathScreen", "active": false}]},
			{"template": "fighters/Fighter.json", "name": "Player", "tag": "Player",
			 "overrides": {"": {"RK_Health": {"isEnemy": false}, "RK_Inputs": {"simpleAI": false},
				"RK_Camera": {"enabled": true}, "RK_SlowMotion": {"enabled": true, "noInputMotion": )") +
		                          (noInputMotion ? "true" : "false") + "}}}}]}";
		world.LoadText(scene);
		world.Steps(25);
	}
	float TimeScale() { return world.Fixture().GetEngine().GetTime().timeScale; }
	// Dereferences the main camera without a check, so the scene text has to contain one; it
	// starts at 70 degrees.
	float FieldOfView() { return eng::Camera::GetMain(world.GetScene())->fieldOfView; }
	void Tap(EKey key)
	{
		world.Hold(key, 2);
		world.Steps(1);
	}

	gametest::FighterWorld world;
};

TEST(RK_SlowMotion, TheToggleSlowsToAThirdAndBackAndNarrowsTheViewMeanwhile)
{
	SlowWorld slow(false);
	slow.Tap(EKey::N);
	EXPECT_FLOAT_EQ(slow.TimeScale(), 0.3f);
	// The view eases over many steps rather than jumping with the time scale, so the bound of 45
	// leaves 5 degrees of slack above the target of 40.
	slow.world.Steps(100);
	EXPECT_LT(slow.FieldOfView(), 45.0f) << "narrows toward 40";
	slow.Tap(EKey::N);
	EXPECT_FLOAT_EQ(slow.TimeScale(), 1.0f);
	slow.world.Steps(50);
	EXPECT_GT(slow.FieldOfView(), 65.0f) << "widens back toward 70";

	// Any other speed is first brought back to full.
	slow.world.Fixture().GetEngine().GetTime().timeScale = 0.5f;
	slow.Tap(EKey::N);
	EXPECT_FLOAT_EQ(slow.TimeScale(), 1.0f);
}

TEST(RK_SlowMotion, WithoutInputTheGameSlowsAndAnyInputRestoresItAtOnce)
{
	SlowWorld slow(true);
	// No key has been touched since loading, so the steps run in the constructor are enough to
	// bring the slowdown on.
	EXPECT_FLOAT_EQ(slow.TimeScale(), 0.3f) << "standing idle";
	// Unlike Tap, this leaves the key down until the Release below, so full speed is read while
	// the input still lasts.
	slow.world.Fixture().GetTestEngine().Press(EKey::E);
	slow.world.Steps(2);
	EXPECT_FLOAT_EQ(slow.TimeScale(), 1.0f) << "a punch held";
	slow.world.Fixture().GetTestEngine().Release(EKey::E);
	// Two steps after the release must suffice: a longer idle delay before slowing would fail
	// here.
	slow.world.Steps(2);
	EXPECT_FLOAT_EQ(slow.TimeScale(), 0.3f);
}

} // namespace
