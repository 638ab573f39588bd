/*
 * Runs whole fighters in a physics world and checks how RK_State takes them from standing to limp
 * and back. Most tests start from a StandingFighter, trigger a change through a call or a field,
 * then step the world and read the flags, springRamp and the joints' slerpDrive. After a
 * knock-out, active returns when the lying ends and balanced returns when springRamp reaches the
 * root's full spring, so waits are written as StepsUntil on those two flags. The remaining checks
 * cover hit effects, a severed leg, death, drops and the choice of container.
 */
#include "body/RK_State.h"

#include "FighterWorld.h"
#include "body/RK_Player.h"
#include "damage/RK_Dismemberment.h"
#include "motion/RK_Procedural.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{

using Rukkus::DriveRecord;
using Rukkus::EBodyPart;
using Rukkus::RK_Dependencies;
using Rukkus::RK_Player;
using Rukkus::RK_State;

constexpr float cInf = std::numeric_limits<float>::infinity();
// One frame is 0.02 s, so 50 steps make a second.
constexpr int cStepsPerSecond = 50;

/// Steps until done() holds, at most limit steps; the number of steps taken,
/// or -1 when it never held.
int StepsUntil(gametest::FighterWorld& world, int limit, const std::function<bool()>& done)
{
	// The condition is tested after each step and never before the first, so one that already
	// holds gives 1. Success is thus above 0, which is what callers assert.
	for (int step = 1; step <= limit; ++step)
	{
		world.Steps(1);
		if (done())
			return step;
	}
	return -1;
}

int CountNamed(const eng::SceneObject& parent, std::string_view name)
{
	// Looks at direct children only, so a match deeper in the tree is not counted.
	int count = 0;
	for (const eng::SceneObject* child : parent.GetChildren())
		count += child->name == name ? 1 : 0;
	return count;
}

/// A fighter standing on the ground after a settling second.
struct StandingFighter
{
	explicit StandingFighter(bool isPlayer = true)
	{
		world.LoadArenaWithFighter(isPlayer);
		world.Steps(cStepsPerSecond);
	}
	RK_Dependencies& Hub() { return world.Fighter("Fighter"); }
	RK_State& State() { return *Hub().state; }
	RK_Player& Player() { return *Hub().player; }

	gametest::FighterWorld world;
};

TEST(RK_State, StandingFighterKeepsItsDrives)
{
	StandingFighter fighter;
	RK_State& state = fighter.State();
	// The spring the ramp climbs back to. It is kept apart from rootJointDrive, which itself
	// carries the climbing value during recovery.
	EXPECT_FLOAT_EQ(state.GetRootSpringRecord(), 60000.0f);
	for (int step = 0; step < 100; ++step)
	{
		fighter.world.Steps(1);
		ASSERT_TRUE(state.active && state.balanced && state.isGrounded) << step;
		ASSERT_EQ(state.springRamp, 60000.0f) << step;
		ASSERT_EQ(fighter.Player().rootJoint->slerpDrive, (DriveRecord{60000, 1000, cInf})) << step;
	}
}

// Knocked out with no movement held: about 2 s limp, then 100 ramp steps of
// 600 each, standing in the step the ramp reaches 60000.
TEST(RK_State, KnockOutLiesThenRampsBackAtRecoverySpeed)
{
	StandingFighter fighter;
	RK_State& state = fighter.State();
	RK_Player& player = fighter.Player();
	// The fighter faces +z, so this knocks it onto its back.
	state.impactDir = {0, 0, -1};
	state.KnockedOut();
	EXPECT_TRUE(state.isKnockedOut);
	// No step has run since the call, so KnockedOut itself must change the drives. The root loses
	// its drive entirely, while the head and foot keep the weak ragdoll one.
	EXPECT_EQ(player.rootJoint->slerpDrive, player.noJointDrive);
	EXPECT_EQ(player.headJoint->slerpDrive, player.ragdollJointDrive);
	EXPECT_EQ(player.footRightJoint->slerpDrive, player.ragdollJointDrive);

	const int lying = StepsUntil(fighter.world, 5 * cStepsPerSecond, [&] { return state.active; });
	EXPECT_NEAR(lying, 2 * cStepsPerSecond, 3);
	// The step that ends the lying also makes the first ramp step.
	EXPECT_EQ(state.springRamp, 600.0f);

	const Rukkus::RK_Procedural& procedural = *fighter.Hub().procedural;
	float previous = state.springRamp;
	// Starts at 1 because the step that ended the lying already added 600; 100 steps of 600 then
	// make 60000. The bound of 200 ends the loop if balance never returns, and the count check
	// below then fails.
	int rampSteps = 1;
	while (!state.balanced && rampSteps < 200)
	{
		fighter.world.Steps(1);
		++rampSteps;
		// The balancing step restores the standing drives, with a root damper of 1000 instead of
		// 500, so the ramp checks below no longer apply to it.
		if (state.balanced)
			break;
		ASSERT_FLOAT_EQ(state.springRamp - previous, 600.0f) << rampSteps;
		previous = state.springRamp;
		const DriveRecord ramping{state.springRamp, 500, cInf};
		ASSERT_EQ(player.rootJoint->slerpDrive, ramping);
		ASSERT_EQ(player.legLeftJoint->slerpDrive, ramping);
		ASSERT_EQ(player.footRightJoint->slerpDrive, ramping);
		// While ramping, the foot's target is the procedural one turned by a fixed rotation. The
		// two are compared as an angle, which leaves room for rounding.
		ASSERT_LT(eng::AngleDegrees(player.footLeftJoint->targetRotation,
		                            procedural.footLeftTarget.Normalized() * eng::Quat::Euler(-100, 10, 0)),
		          0.01f);
		// The head does not take part in the ramp; it stays on the ragdoll drive until the final
		// restore.
		ASSERT_EQ(player.headJoint->slerpDrive, player.ragdollJointDrive);
	}
	EXPECT_EQ(rampSteps, 100);
	EXPECT_EQ(state.springRamp, 60000.0f);
	EXPECT_FALSE(state.isKnockedOut);
	EXPECT_TRUE(state.knockedOutStars == nullptr);
	EXPECT_EQ(player.rootJoint->slerpDrive, (DriveRecord{60000, 1000, cInf}));
	EXPECT_EQ(player.headJoint->slerpDrive, (DriveRecord{500, 100, cInf}));
	EXPECT_EQ(player.legLeftJoint->slerpDrive, (DriveRecord{30000, 1000, cInf}));

	// Straightening out of the kneel takes a moment: within 3 s it stands
	// upright at its height for half a second, and then it keeps standing.
	auto standing = [&]
	{
		const Rukkus::FighterReading reading = fighter.world.Read("Fighter");
		return reading.balanced && reading.uprightDegrees < 10.0f &&
		       std::abs(reading.Position(EBodyPart::Root).y - 1.05f) < 0.05f;
	};
	int steady = 0;
	for (int step = 0; step < 3 * cStepsPerSecond && steady < cStepsPerSecond / 2; ++step)
	{
		fighter.world.Steps(1);
		// Counts steps in a row: one bad step sets it back to 0, so passing through the right
		// height on the way up is not enough. It needs 25 in a row within 150 steps.
		steady = standing() ? steady + 1 : 0;
	}
	EXPECT_EQ(steady, cStepsPerSecond / 2);
	for (int step = 0; step < cStepsPerSecond; ++step)
	{
		fighter.world.Steps(1);
		ASSERT_TRUE(standing()) << step;
	}
}

// Holding a movement key while getting up climbs at the faster rate.
TEST(RK_State, MovementHeldWhileGettingUpRampsFaster)
{
	StandingFighter fighter;
	RK_State& state = fighter.State();
	state.KnockedOut();
	// Pressed while the fighter is still lying and never released, so the key is held through the
	// whole ramp.
	fighter.world.Fixture().GetTestEngine().Press(eng::EKey::W);
	ASSERT_GT(StepsUntil(fighter.world, 5 * cStepsPerSecond, [&] { return state.active; }), 0);
	float previous = state.springRamp;
	fighter.world.Steps(1);
	EXPECT_FLOAT_EQ(state.springRamp - previous, 2000.0f);
	const int rest = StepsUntil(fighter.world, 100, [&] { return state.balanced; });
	// Two ramp steps are done by now. If both added 2000, 56000 is left, or 28 steps; if the first
	// added only 600, 57400 is left, or 29. The tolerance covers both.
	EXPECT_NEAR(rest, 29, 1);
}

TEST(RK_State, KnockedOutInTheAirCountsLyingTimeOnlyOnTheGround)
{
	gametest::FighterWorld world;
	world.LoadArenaWithFighter(true, 3.0f);
	RK_State& state = *world.Fighter("Fighter").state;
	world.Steps(2);
	ASSERT_FALSE(state.isGrounded);
	state.KnockedOut();
	while (!state.isGrounded)
	{
		world.Steps(1);
		// The landing step may already count lying time, so the timer has to be zero only while
		// the fighter is still off the ground.
		if (!state.isGrounded)
		{
			ASSERT_EQ(state.GetRagdollTimer(), 0.0f);
		}
	}
	world.Steps(10);
	// Ten steps are 0.2 s; asking for 0.15 s allows for a step or two without ground contact.
	EXPECT_GT(state.GetRagdollTimer(), 0.15f);
}

TEST(RK_State, SecondKnockOutRepeatsTheBurstButNotTheStars)
{
	StandingFighter fighter;
	RK_State& state = fighter.State();
	eng::SceneObject& head = fighter.Player().headPhysics->GetSceneObject();
	eng::SceneObject& particles = *state.particleContainer;

	state.KnockedOut();
	fighter.world.Steps(5);
	const eng::Ref<eng::SceneObject> stars = state.knockedOutStars;
	ASSERT_FALSE(stars == nullptr);
	EXPECT_EQ(stars->GetParent(), &head);

	state.KnockedOut();
	fighter.world.Steps(5);
	EXPECT_TRUE(state.knockedOutStars == stars);
	// The stars hang on the head and are made once, while each knock-out adds a burst to the
	// particle container. Counting two bursts relies on the first still being there ten steps
	// later.
	EXPECT_EQ(CountNamed(head, "KnockOutStars"), 1);
	EXPECT_EQ(CountNamed(particles, "KnockOutEffect"), 2);
}

TEST(RK_State, DamagedPushesThePartAndShowsTheHit)
{
	StandingFighter fighter;
	RK_State& state = fighter.State();
	eng::RigidBody& hand = *fighter.Player().handRightPhysics;
	state.impactedPart = &hand;
	state.impactDir = {0, 0, 1};
	state.impactForce = state.reactForce;
	// Read before the hit, so that the check measures the gain in speed and not what the hand was
	// already doing.
	const float before = hand.GetVelocity().z;
	state.Damaged();
	fighter.world.Steps(1);
	EXPECT_GT(hand.GetVelocity().z - before, 5.0f);
	EXPECT_EQ(CountNamed(*state.particleContainer, "ImpactEffect"), 1);
	EXPECT_TRUE(state.balanced);
}

// A severed leg (its objects under the dismember container, its records the
// limp preset) keeps no drive through the getting up and the final restore.
TEST(RK_State, SeveredLegStaysLimpThroughRecovery)
{
	StandingFighter fighter;
	RK_State& state = fighter.State();
	RK_Player& player = fighter.Player();
	eng::SceneObject& container = *fighter.Hub().dismember->dismemberContainer;
	for (EBodyPart part : {EBodyPart::LegLeft, EBodyPart::FootLeft})
	{
		player.Joint(part)->GetSceneObject().SetParent(&container);
		// The record is changed first, and ApplyStandingDrive then brings it to the joint.
		player.Drive(part) = player.noJointDrive;
		player.ApplyStandingDrive(part);
	}
	player.legLeftJoint->connectedBody = nullptr;
	// Getting up rewrites the foot targets, so an unchanged value shows that recovery passes the
	// severed foot by.
	const eng::Quat severedTarget = player.footLeftJoint->targetRotation;

	state.KnockedOut();
	EXPECT_EQ(player.legLeftJoint->slerpDrive, player.noJointDrive);
	ASSERT_GT(StepsUntil(fighter.world, 5 * cStepsPerSecond, [&] { return state.active; }), 0);
	fighter.world.Steps(10);
	// At this point rootJointDrive holds the ramp: 11 steps of 600 give a spring of 6600. The
	// attached leg follows it, and the severed one must not.
	EXPECT_EQ(player.legRightJoint->slerpDrive, player.rootJointDrive);
	EXPECT_EQ(player.legLeftJoint->slerpDrive, player.noJointDrive);
	EXPECT_EQ(player.footLeftJoint->slerpDrive, player.noJointDrive);
	EXPECT_EQ(player.footLeftJoint->targetRotation, severedTarget);

	ASSERT_GT(StepsUntil(fighter.world, 5 * cStepsPerSecond, [&] { return state.balanced; }), 0);
	EXPECT_EQ(player.legLeftJoint->slerpDrive, player.noJointDrive);
	EXPECT_EQ(player.footLeftJoint->slerpDrive, player.noJointDrive);
	EXPECT_EQ(player.legRightJoint->slerpDrive, (DriveRecord{30000, 1000, cInf}));
}

class RK_StateDeath : public ::testing::TestWithParam<bool>
{
};

// Death: the stars go in the next frame, the body stays limp, and only the
// player's fighter shows the death screen.
TEST_P(RK_StateDeath, StaysLimpAndShowsTheScreenOnlyForThePlayer)
{
	const bool isPlayer = GetParam();
	StandingFighter fighter(isPlayer);
	RK_State& state = fighter.State();
	RK_Player& player = fighter.Player();
	eng::SceneObject& screen = *fighter.world.Fixture().Find("Containers/DeathScreen");
	EXPECT_EQ(state.deathScreen == nullptr, !isPlayer);

	state.KnockedOut();
	// The stars have to be there before the death, or their absence afterwards would prove
	// nothing.
	fighter.world.Steps(1);
	ASSERT_FALSE(state.knockedOutStars == nullptr);
	state.Die();
	fighter.world.Steps(1);
	EXPECT_TRUE(state.knockedOutStars == nullptr);
	EXPECT_EQ(screen.IsActiveSelf(), isPlayer);

	// A living fighter lies about 2 s and ramps for 2 s more, so after 6 s it would be standing
	// again.
	fighter.world.Steps(6 * cStepsPerSecond);
	EXPECT_TRUE(state.isKnockedOut);
	EXPECT_FALSE(state.balanced);
	EXPECT_EQ(player.rootJoint->slerpDrive, player.noJointDrive);
	EXPECT_EQ(player.legLeftJoint->slerpDrive, player.ragdollJointDrive);
	EXPECT_EQ(screen.IsActiveSelf(), isPlayer);
}

// Gives the two runs readable names in place of an index; true is the player's fighter.
std::string PlayerOrEnemyName(const ::testing::TestParamInfo<bool>& param) { return param.param ? "Player" : "Enemy"; }
INSTANTIATE_TEST_SUITE_P(PlayerOrEnemy, RK_StateDeath, ::testing::Bool(), PlayerOrEnemyName);

// Dropped with its feet a metre up: limp hips in the air, balanced again
// within 3 s of being let go.
TEST(RK_State, DroppedFighterGoesLimpLandsAndRebalances)
{
	gametest::FighterWorld world;
	world.LoadArenaWithFighter(true, 1.0f);
	RK_Dependencies& hub = world.Fighter("Fighter");
	RK_State& state = *hub.state;

	bool limpInAir = false;
	const int balancedAt =
	    StepsUntil(world, 3 * cStepsPerSecond,
	               [&]
	               {
		               // Remembers that the hips went limp in the air. Balance counts only after
		               // that, so a fighter still marked balanced at the start of the fall does
		               // not end the wait early.
		               if (!state.isGrounded && hub.player->rootJoint->slerpDrive == hub.player->noJointDrive)
			               limpInAir = true;
		               return limpInAir && state.balanced;
	               });
	EXPECT_TRUE(limpInAir);
	EXPECT_GT(balancedAt, 0);
	world.Steps(cStepsPerSecond);
	const Rukkus::FighterReading reading = world.Read("Fighter");
	EXPECT_TRUE(reading.balanced);
	EXPECT_LT(reading.uprightDegrees, 10.0f);
	EXPECT_NEAR(reading.Position(EBodyPart::Root).y, 1.05f, 0.1f);
}

TEST(RK_State, PickedUpFighterStopsHoldingItself)
{
	StandingFighter fighter;
	RK_State& state = fighter.State();
	state.isBeingPickedUp = true;
	fighter.world.Steps(1);
	// Unlike a knock-out, being picked up leaves active set; only the balance and the full spring
	// go.
	EXPECT_TRUE(state.active);
	EXPECT_FALSE(state.balanced);
	EXPECT_LT(state.springRamp, 60000.0f);
}

TEST(RK_State, OwnContainerFieldsWinOverTheSharedOnes)
{
	gametest::FighterWorld world;
	world.LoadText(R"({"objects": [
		{"name": "Containers",
		 "components": [{"type": "CointainerManager", "particleContainer": "Containers/Shared"}],
		 "children": [{"name": "Shared"}, {"name": "Own"}]},
		{"template": "fighters/Fighter.json", "name": "Fighter",
		 "overrides": {"": {"RK_State": {"particleContainer": "Containers/Own"}}}},
		{"template": "fighters/Fighter.json", "name": "Other", "position": [3, 0, 0]}]})");
	// Both fighters come from the same template and differ in the override alone, so the second
	// one shows the fallback to the manager's container.
	world.Steps(1);
	EXPECT_EQ(world.Fighter("Fighter").state->particleContainer.Get(), world.Fixture().Find("Containers/Own"));
	EXPECT_EQ(world.Fighter("Other").state->particleContainer.Get(), world.Fixture().Find("Containers/Shared"));
}

} // namespace
