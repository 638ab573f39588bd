// Getting back up, as a player sees it: after a kneel, a knock-out or a jump
// the hips return to standing height without hopping above it, and the
// fighter stands there again.

#include "FighterWorld.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"

#include "eng/Input.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using eng::EKey;
using Rukkus::EBodyPart;

constexpr int cStepsPerSecond = 50;
constexpr float cStandingHips = 1.05f;
/// Highest the hips may go above standing height while the fighter gets back up.
constexpr float cMostOvershoot = 0.15f;

/// The player's fighter standing on open ground, settled, driven by the keyboard.
struct Standing
{
	Standing()
	{
		world.LoadArenaWithFighter(true);
		world.Steps(cStepsPerSecond);
	}
	Rukkus::RK_Dependencies& Hub() { return world.Fighter("Fighter"); }
	float Hips() { return Hub().player->rootPhysics->GetPosition().y; }
	void Press(EKey key) { world.Fixture().GetTestEngine().Press(key); }
	void Release(EKey key) { world.Fixture().GetTestEngine().Release(key); }
	/// Runs that many steps; the hips' highest point on the way.
	float HighestOver(int steps)
	{
		float highest = Hips();
		for (int step = 0; step < steps; ++step)
		{
			world.Steps(1);
			highest = std::max(highest, Hips());
		}
		return highest;
	}
	void ExpectStandingAgain()
	{
		const Rukkus::FighterReading reading = world.Read("Fighter");
		EXPECT_TRUE(reading.balanced);
		EXPECT_LT(reading.uprightDegrees, 10.0f);
		EXPECT_NEAR(Hips(), cStandingHips, 0.05f);
	}

	gametest::FighterWorld world;
};

// Releasing the kneel used to straighten the legs at the idle-limb rate and
// throw the hips 1.4 m above standing height, as if jumping.
TEST(StandingUp, ReleasingTheKneelRisesToStandingHeight)
{
	for (const float heldSeconds : {0.5f, 1.0f, 2.0f})
	{
		SCOPED_TRACE(heldSeconds);
		Standing fighter;
		fighter.Press(EKey::LeftCtrl);
		fighter.world.Steps(static_cast<int>(heldSeconds * cStepsPerSecond));
		ASSERT_LT(fighter.Hips(), cStandingHips - 0.3f) << "kneeling";
		fighter.Release(EKey::LeftCtrl);
		EXPECT_LT(fighter.HighestOver(3 * cStepsPerSecond), cStandingHips + cMostOvershoot);
		fighter.ExpectStandingAgain();
	}
}

// A knocked-out fighter lies 2 s and pulls itself up as its hips' drive ramps
// back, faster while movement is held; knocked over backwards or sideways, it
// rises to standing height, not 0.5 m (1.8 m with movement held) above it.
TEST(StandingUp, GettingUpAfterAKnockOutRisesToStandingHeight)
{
	struct Case
	{
		const char* name;
		eng::Vec3 knockedToward;
		bool walking;
	};
	for (const Case& c : {Case{"backwards", {0, 0, -1}, false}, Case{"sideways", {1, 0, 0}, false},
	                      Case{"backwards, walking", {0, 0, -1}, true}, Case{"sideways, walking", {1, 0, 0}, true}})
	{
		SCOPED_TRACE(c.name);
		Standing fighter;
		Rukkus::RK_State& state = *fighter.Hub().state;
		state.impactDir = c.knockedToward;
		state.KnockedOut();
		if (c.walking)
			fighter.Press(EKey::W);
		fighter.world.Steps(2 * cStepsPerSecond + 5);
		ASSERT_TRUE(state.isKnockedOut && state.active) << "getting up";
		EXPECT_LT(fighter.HighestOver(3 * cStepsPerSecond), cStandingHips + cMostOvershoot);
		EXPECT_FALSE(state.isKnockedOut);
		fighter.Release(EKey::W);
		fighter.world.Steps(cStepsPerSecond);
		fighter.ExpectStandingAgain();
	}
}

TEST(StandingUp, LandingFromAJumpComesBackToStandingHeight)
{
	Standing fighter;
	fighter.Press(EKey::Space);
	fighter.world.Steps(3);
	fighter.Release(EKey::Space);
	int step = 0;
	for (; step < 2 * cStepsPerSecond && fighter.Hips() < cStandingHips + 0.5f; ++step)
		fighter.world.Steps(1);
	ASSERT_GT(fighter.Hips(), cStandingHips + 0.5f) << "jumped";
	for (; step < 3 * cStepsPerSecond && fighter.Hips() > cStandingHips; ++step)
		fighter.world.Steps(1);
	ASSERT_LE(fighter.Hips(), cStandingHips) << "landed";
	EXPECT_LT(fighter.HighestOver(2 * cStepsPerSecond), cStandingHips + cMostOvershoot);
	fighter.ExpectStandingAgain();
}

} // namespace
