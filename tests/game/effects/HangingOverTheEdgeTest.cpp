// A fighter caught over the match ring's edge, below the ring and pressing
// into the kerb, counts as fallen once it has hung there for the match's
// hanging time and is put back; near the kerb on the ring, or jumping there,
// it is left alone.

#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "effects/RK_OutOfBounds.h"
#include "match/RK_EnemySpawner.h"

#include "eng/Input.h"
#include "eng/PreferencesStore.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>

namespace
{

using namespace Rukkus;

constexpr int cStepsPerSecond = 50;
/// The ring's top is at 0 and its south edge at z = -13; the kerb stands on
/// it from -12.7 to -13.
constexpr float cRingEdge = 13.0f;

/// The match with its wave switched off, so that nothing but the test moves
/// the player's fighter.
struct LoneMatch
{
	LoneMatch()
	{
		world.LoadListedScene("3. Gameplay");
		world.Steps(2);
		for (RK_Dependencies* fighter : world.GetScene().FindComponents<RK_Dependencies>())
			if (fighter != &Player())
				fighter->GetSceneObject().SetActive(false);
	}
	RK_Dependencies& Player()
	{
		return *world.GetScene().FindComponent<RK_EnemySpawner>()->player->GetComponent<RK_Dependencies>();
	}
	eng::Vec3 Hips() { return Player().player->rootPhysics->GetPosition(); }
	/// Stands the fighter with its feet at that point, leaning that far
	/// toward the ring's centre (north).
	void Place(eng::Vec3 feet, float leanDegrees = 0.0f)
	{
		eng::SceneObject& top = Player().GetSceneObject();
		top.SetPosition(feet);
		top.SetRotation(eng::Quat::Euler(leanDegrees, 0.0f, 0.0f));
	}
	/// What a player sees as hanging: the hips beyond the ring's edge, below the kerb's top.
	bool OverTheEdge() { return std::fabs(Hips().z) > cRingEdge && Hips().y < 0.5f; }
	bool StandingOnTheRing() { return std::fabs(Hips().z) < cRingEdge - 1.0f && std::fabs(Hips().y - 1.05f) < 0.15f; }
	support::TestEngine& Keys() { return world.Fixture().GetTestEngine(); }

	eng::PreferencesStore profile;
	gametest::FighterWorld world;
};

// Leaning over the kerb from outside with its hips a little below the ring,
// a fighter that walks into it stays there (W only presses it harder): with
// no hanging time it is still there after 6 s; with the match's it is
// standing on the ring again within 3 s.
TEST(HangingOverTheEdge, AFighterCaughtOnTheKerbIsPutBackAfterTheMatchsHangingTime)
{
	for (const bool matchRule : {false, true})
	{
		SCOPED_TRACE(matchRule ? "the match's hanging time" : "no hanging time");
		LoneMatch match;
		RK_OutOfBounds& recovery = *match.Player().outOfBound;
		ASSERT_GT(recovery.hangingSeconds, 1.0f) << "the match sets one";
		const float hangingSeconds = matchRule ? recovery.hangingSeconds : 0.0f;
		recovery.hangingSeconds = hangingSeconds;
		// Hips 0.3 m below the ring, 0.2 m beyond its edge.
		match.Place({0.0f, -1.1f, -13.87f}, 40.0f);
		match.Keys().Press(eng::EKey::W);
		int hung = 0;
		int back = -1;
		for (int step = 0; step < 6 * cStepsPerSecond && back < 0; ++step)
		{
			match.world.Steps(1);
			hung += match.OverTheEdge() ? 1 : 0;
			if (match.StandingOnTheRing())
				back = step;
		}
		if (!matchRule)
		{
			EXPECT_LT(back, 0) << "without the rule it never came back";
			EXPECT_TRUE(match.OverTheEdge()) << "still hanging: hips at " << match.Hips().y << ", " << match.Hips().z;
			continue;
		}
		ASSERT_GE(back, 0) << "never came back; hips at " << match.Hips().y << ", " << match.Hips().z;
		EXPECT_GE(hung, static_cast<int>(hangingSeconds * cStepsPerSecond) - 1) << "hung out its time first";
		EXPECT_LE(back, static_cast<int>((hangingSeconds + 0.5f) * cStepsPerSecond));
	}
}

// On the ring the kerb is ground under the hips, so standing against it,
// lying with the legs over it, or jumping there never counts.
TEST(HangingOverTheEdge, AFighterAtTheKerbOnTheRingIsLeftWhereItIs)
{
	struct Case
	{
		const char* name;
		eng::Vec3 feet;
		float leanDegrees;
		std::optional<eng::EKey> key;
		bool knockedOut = false;
	};
	for (const Case& c : {Case{"standing against the kerb", {0.0f, 0.0f, -12.5f}, 0.0f, std::nullopt},
	                      Case{"lying with its legs over it", {0.0f, 0.65f, -13.0f}, 90.0f, std::nullopt, true},
	                      Case{"jumping beside it", {0.0f, 0.0f, -12.3f}, 0.0f, eng::EKey::Space}})
	{
		SCOPED_TRACE(c.name);
		LoneMatch match;
		match.Place(c.feet, c.leanDegrees);
		match.world.Steps(1);
		if (c.knockedOut)
			match.Player().state->KnockedOut();
		if (c.key)
			match.Keys().Press(*c.key);
		for (int step = 0; step < 5 * cStepsPerSecond; ++step)
		{
			match.world.Steps(1);
			ASSERT_GT(std::fabs(match.Hips().z), 10.0f) << "never carried to the centre, step " << step;
		}
		EXPECT_GT(match.Hips().y, 0.0f) << "still on the ring";
	}
}

} // namespace
