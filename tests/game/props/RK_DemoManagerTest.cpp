// The practice keys, pressed as a player presses them.

#include "control/RK_Controller.h"

#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/SceneManager.h"
#include "eng/SceneObject.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using eng::EKey;

/// The game's scene list over a headless world, on the Sandbox.
struct Practice
{
	Practice()
	{
		world.LoadListedScene("Sandbox");
		world.Steps(2);
	}
	// The extra step after the hold gives the key a frame up, so that two taps of the same key
	// count as two presses.
	void Tap(EKey key)
	{
		world.Hold(key, 1);
		world.Steps(1);
	}

	gametest::FighterWorld world;
};

TEST(RK_DemoManager, MSwitchesTheMovementModeAndRStartsTheSceneAgain)
{
	Practice practice;
	// This reference points into the loaded scene, so it must not be used after the R tap below
	// replaces that scene.
	Rukkus::RK_Controller& controller = *practice.world.Fighter("Player").controller;
	ASSERT_TRUE(controller.velocityMode);
	practice.Tap(EKey::M);
	EXPECT_FALSE(controller.velocityMode);
	practice.Tap(EKey::M);
	EXPECT_TRUE(controller.velocityMode);

	// A Ref compares equal to null once its object is destroyed, where a raw pointer would dangle;
	// it has to be taken before the tap.
	eng::Ref<eng::SceneObject> before = &practice.world.Fighter("Player").GetSceneObject();
	practice.Tap(EKey::R);
	EXPECT_TRUE(before == nullptr) << "the old scene is gone";
	EXPECT_EQ(practice.world.Scenes()->GetActiveSceneName(), "Sandbox");
	// With the old fighter gone, a Player found by name must belong to the newly loaded scene.
	EXPECT_NE(practice.world.GetScene().FindByName("Player"), nullptr);
}

TEST(RK_DemoManager, EscapeStaysWhenLeavingIsSwitchedOff)
{
	Practice practice;
	// Nothing here switches leaving off: the test relies on the Sandbox scene's own setting.
	practice.Tap(EKey::Escape);
	EXPECT_EQ(practice.world.Scenes()->GetActiveSceneName(), "Sandbox");
}

// Without a fighter the keyboard is read directly, N toggling slow motion.
TEST(RK_DemoManager, WithoutAFighterNTogglesSlowMotionUnlessLeavingIsOff)
{
	for (const bool canExit : {true, false})
	{
		SCOPED_TRACE(canExit);
		gametest::FighterWorld world;
		world.LoadText(std::string(R"({"objects": [{"name": "Practice", "components": [
			{"type": "RK_DemoManager", "canExitToMenu": )") +
		               (canExit ? "true" : "false") + "}]}]}");
		world.Steps(1);
		// Held by reference, so each check below reads the current value.
		const float& timeScale = world.Fixture().GetEngine().GetTime().timeScale;
		world.Fixture().GetTestEngine().Press(EKey::N);
		world.Steps(1);
		EXPECT_FLOAT_EQ(timeScale, canExit ? 0.3f : 1.0f);
		// Without a step with N up, the second press would be no new key-down. With leaving on,
		// the scale goes 1, 0.3, 1; with it off, it stays 1.
		world.Fixture().GetTestEngine().Release(EKey::N);
		world.Steps(1);
		world.Fixture().GetTestEngine().Press(EKey::N);
		world.Steps(1);
		EXPECT_FLOAT_EQ(timeScale, 1.0f);
	}
}

} // namespace
