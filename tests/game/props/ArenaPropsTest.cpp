// The arena props with the physics running: buttons pressed by the player's
// hands, the saw disc, the updraft, the goal and the rope line.

#include "body/FighterWorld.h"
#include "body/RK_Player.h"
#include "props/RK_Button_1.h"
#include "props/RK_Button_2.h"
#include "props/RK_Disc.h"
#include "props/RK_Trigger.h"

#include "eng/Collision.h"
#include "eng/Input.h"
#include "eng/LineRenderer.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using eng::EKey;
using eng::Vec3;

// One element of a scene's object list, without a trailing comma: each use appends a comma and its
// own objects after it.
constexpr const char* cPlayer =
    R"({"template": "fighters/Fighter.json", "name": "Player", "tag": "Player", "position": [0, 0, 0],
	    "overrides": {"": {"RK_Inputs": {"simpleAI": false}, "RK_Health": {"isEnemy": false},
	                       "RK_Weapons": {"weaponsHolder": []}}}})";

// A path that finds no object counts as 0, the same as an empty container, so a check for at least
// one child also covers the container being there.
size_t ChildCount(gametest::FighterWorld& world, std::string_view path)
{
	const eng::SceneObject* container = world.Fixture().Find(path);
	return container != nullptr ? container->GetChildren().size() : 0;
}

// --- Buttons -------------------------------------------------------------------

/// The player's fighter before a wave button, just left of its way ahead
/// (the spawner brings crates), and a laser switch over two lamps. Contacts are handed to the buttons as
/// the physics hands them over, from the fighter's own hand and foot
/// objects; the hand actions are the mouse buttons, sampled by the fighter.
struct Buttons
{
	Buttons()
	{
		world.LoadText(gametest::ArenaWith(std::string(cPlayer) + R"(,
			{"name": "Spawner", "position": [10, 0, 10], "components": [
				{"type": "RK_EnemySpawner", "enemies": ["props/Crate.json"], "spawnPoint": "Spawner"}]},
			{"name": "LampA"}, {"name": "LampB"},
			{"template": "props/PushButton.json", "name": "WaveButton", "position": [-0.35, 1.55, 1.3], "components": [
				{"type": "RK_Button_1", "playerToPush": "Player", "spawner": "Spawner"}]},
			{"template": "props/PushButton.json", "name": "Switch", "position": [3, 1.55, 1.3], "components": [
				{"type": "RK_Button_2", "playerToPush": "Player", "lasers": ["LampA", "LampB"]}]})"));
		// The spawner brings a wave of its own at the start. Its size is measured here and not
		// assumed, and the tests count later waves in multiples of it.
		world.Steps(2);
		firstWave = Crates();
	}
	// Counts the top-level objects whose name begins with Crate; rfind with position 0 tests only
	// the start of the name, so a suffix does not matter.
	size_t Crates()
	{
		size_t count = 0;
		for (const eng::SceneObject* top : world.GetScene().GetRootObjects())
			count += top->name.rfind("Crate", 0) == 0 ? 1 : 0;
		return count;
	}
	// The key keeps its state until it is fed again. The step lets the fighter sample it; without
	// that, a contact handed over next would still meet the old hand action.
	void Hold(EKey button, bool down)
	{
		eng::Input& input = world.Fixture().GetEngine().GetInput();
		input.FeedKey(button, down);
		world.Steps(1);
	}
	// The path is relative to the player's fighter and must exist, since the result is
	// dereferenced unchecked.
	eng::SceneObject& Part(const char* path) { return *world.Fixture().Find(std::string("Player/") + path); }
	// Fills in only the touching object; the rest of the contact keeps its defaults.
	static eng::Collision Touch(eng::SceneObject& part)
	{
		eng::Collision contact;
		contact.sceneObject = &part;
		return contact;
	}

	gametest::FighterWorld world;
	size_t firstWave = 0;
};

TEST(PressButton, AHandPressesOncePerTouchWhileAHandActionIsHeld)
{
	Buttons arena;
	// Has to stop the test on failure, because the wave count below divides by this number.
	ASSERT_GE(arena.firstWave, 1u) << "the spawner's own first wave";
	auto& button = *arena.world.Fixture().Get<Rukkus::RK_Button_1>("WaveButton");
	eng::SceneObject& left = arena.Part("Player_Container/HandLeft");
	eng::SceneObject& right = arena.Part("Player_Container/HandRight");
	eng::SceneObject& foot = arena.Part("Player_Container/FootLeft");
	// Crates present divided by the size of the first wave: 1 means only the spawner's own wave, 2
	// means one press has worked.
	const auto waves = [&] { return arena.Crates() / arena.firstWave; };

	button.OnCollisionEnter(Buttons::Touch(left));
	EXPECT_EQ(waves(), 1u) << "a hand with no hand action held presses nothing";
	arena.Hold(EKey::MouseLeft, true);
	button.OnCollisionEnter(Buttons::Touch(foot));
	EXPECT_EQ(waves(), 1u) << "only the hands press";
	button.OnCollisionEnter(Buttons::Touch(left));
	EXPECT_EQ(waves(), 2u);
	EXPECT_TRUE(button.pressed);
	EXPECT_TRUE(button.isReverseButton);

	button.OnCollisionEnter(Buttons::Touch(right));
	EXPECT_EQ(waves(), 2u) << "the other hand on a pressed button";
	// With both hand actions held, a hand leaving does not release the button, so the touch that
	// follows meets a pressed button and calls nothing.
	arena.Hold(EKey::MouseRight, true);
	button.OnCollisionExit(Buttons::Touch(left));
	EXPECT_TRUE(button.pressed) << "let go with both hand actions held";
	button.OnCollisionEnter(Buttons::Touch(left));
	EXPECT_EQ(waves(), 2u);

	// Only the left action stays held from here, so the hand's exit can release the button. The
	// foot's exit is tried first, while the button is still pressed.
	arena.Hold(EKey::MouseRight, false);
	button.OnCollisionExit(Buttons::Touch(foot));
	EXPECT_TRUE(button.pressed) << "a foot leaving lets nothing go";
	button.OnCollisionExit(Buttons::Touch(left));
	EXPECT_FALSE(button.pressed);
	button.OnCollisionEnter(Buttons::Touch(right));
	EXPECT_EQ(waves(), 2u) << "a hand bouncing on the face right after a press";
	// The touch just before was ignored although the button was released. After 30 steps, 0.6 s,
	// the same kind of touch counts again and brings the third wave.
	arena.world.Steps(30);
	button.OnCollisionEnter(Buttons::Touch(right));
	EXPECT_EQ(waves(), 3u);
}

TEST(PressButton, TheLaserSwitchTurnsItsLasersOffAndOnAgain)
{
	Buttons arena;
	auto& laserSwitch = *arena.world.Fixture().Get<Rukkus::RK_Button_2>("Switch");
	eng::SceneObject& hand = arena.Part("Player_Container/HandRight");
	arena.Hold(EKey::MouseRight, true);
	// The lamps start shown, so three presses leave them off, on and off. The third round shows
	// that the switch keeps alternating.
	for (const bool shownAfter : {false, true, false})
	{
		laserSwitch.OnCollisionEnter(Buttons::Touch(hand));
		laserSwitch.OnCollisionExit(Buttons::Touch(hand));
		// Waits out the short time after a press in which a new touch is ignored; without it the
		// next round would toggle nothing.
		arena.world.Steps(30);
		for (const char* lamp : {"LampA", "LampB"})
			EXPECT_EQ(arena.world.Fixture().Find(lamp)->IsActiveSelf(), shownAfter) << lamp;
	}
	EXPECT_EQ(arena.Crates(), arena.firstWave) << "the switch brings no wave";
}

// A fighter walking into the button with a reaching hand presses it through
// the physics, once.
TEST(PressButton, AReachingHandWalkedIntoTheButtonCallsOneWave)
{
	Buttons arena;
	arena.Hold(EKey::MouseLeft, true);
	arena.world.Fixture().GetEngine().GetInput().FeedKey(EKey::W, true);
	arena.world.Steps(60);
	arena.world.Fixture().GetEngine().GetInput().FeedKey(EKey::W, false);
	// Runs on for 1.2 s after the walk key is up, with the hand action still held, so that a
	// second press from a hand resting or bouncing on the button would show in the count.
	arena.world.Steps(60);
	EXPECT_EQ(arena.Crates(), 2 * arena.firstWave);
}

// --- Disc ----------------------------------------------------------------------

struct DiscPush
{
	Vec3 at;
	float mass;
	Vec3 velocity; ///< after the push
};

TEST(RK_Disc, PushesWhatItTouchesAwayFromItsCentreWithAnImpulseOf50)
{
	// The speed is 50 divided by the mass: 5 kg gives 10 m/s along x. 50 kg gives 1 m/s, shared
	// between up and back as 0.70711 each, since the direction is normalised.
	const DiscPush cases[] = {
	    {{2, 0, 0}, 5.0f, {10, 0, 0}},
	    {{0, 1, -1}, 50.0f, {0, 0.70711f, -0.70711f}},
	    {{0, 0, 0}, 1.0f, {0, 0, 0}}, // on the centre: no direction to push in
	};
	for (const DiscPush& c : cases)
	{
		SCOPED_TRACE(c.mass);
		gametest::FighterWorld world;
		char ball[256];
		std::snprintf(ball, sizeof ball,
		              R"({"name": "Ball", "position": [%g, %g, %g], "components": [
				{"type": "RigidBody", "mass": %g, "useGravity": false}, {"type": "SphereCollider", "radius": 0.1}]})",
		              c.at.x, c.at.y, c.at.z, static_cast<double>(c.mass));
		world.LoadText(std::string(R"({"objects": [{"name": "Disc", "components": [{"type": "RK_Disc"}]}, )") + ball +
		               "]}");
		// The ball is weightless, so neither this step nor the one after the push adds speed of
		// its own, and the velocity read at the end is the push alone.
		world.Steps(1);
		eng::Collision contact;
		contact.sceneObject = world.Fixture().Find("Ball");
		contact.rigidBody = world.Fixture().Get<eng::RigidBody>("Ball");
		world.Fixture().Get<Rukkus::RK_Disc>("Disc")->OnCollisionEnter(contact);
		world.Steps(1);
		const Vec3 v = contact.rigidBody->GetVelocity();
		EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
		EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
		EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
	}
}

// The real saw, turning: a fighter pushed against it loses the part that
// touches, which flies off away from the disc, with sparks.
TEST(RK_Disc, TheSpinningSawCutsOffThePartThatTouchesIt)
{
	gametest::FighterWorld world;
	world.LoadText(gametest::ArenaWith(std::string(cPlayer) + R"(,
		{"template": "props/Disc.json", "name": "Saw", "position": [0.9, 1.3, 0], "rotation": [0, 90, 0],
		 "overrides": {"": {"RK_Disc": {"particleContainer": "Containers/Particles"}}}})"));
	world.Steps(5);
	eng::RigidBody& arm = *world.Fighter("Player").player->armRightPhysics;
	// Drives the arm along +x towards the saw at x = 0.9, adding 8 m/s in each step whatever the
	// arm's mass. The loop ends once a part has been cut off, or after 25 steps, half a second, if
	// none was.
	for (int i = 0; i < 25 && ChildCount(world, "Containers/Dismembered") == 0; ++i)
	{
		arm.AddForce({8, 0, 0}, eng::EForceMode::VelocityChange);
		world.Steps(1);
	}
	EXPECT_GE(ChildCount(world, "Containers/Dismembered"), 1u);
	EXPECT_GE(ChildCount(world, "Containers/Particles"), 1u) << "sparks";
}

// --- Updraft -------------------------------------------------------------------

// Without gravity, every body in the zone gains 9.81 m/s each second: light,
// heavy, or one body whose two colliders are both in the zone.
TEST(RK_WindForce, AcceleratesEveryBodyInsideBy981WhateverItsMass)
{
	// The zone reaches 10 m to each side and 20 m up, so only Outside, at x = 30, lies beyond it.
	// In the 60 steps a body rises about 7 m and does not leave through the top.
	gametest::FighterWorld world;
	world.LoadText(R"({"objects": [
		{"name": "Updraft", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [20, 40, 20]},
			{"type": "RK_WindForce", "windForce": 9.81}]},
		{"name": "Light", "position": [-3, 0, 0], "components": [{"type": "RigidBody", "mass": 1, "useGravity": false},
			{"type": "SphereCollider", "radius": 0.2}]},
		{"name": "Heavy", "position": [3, 0, 0], "components": [{"type": "RigidBody", "mass": 50, "useGravity": false},
			{"type": "BoxCollider", "size": [1, 1, 1]}]},
		{"name": "Pair", "position": [0, 0, 3], "components": [{"type": "RigidBody", "mass": 3, "useGravity": false}],
		 "children": [{"name": "A", "position": [-0.3, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.2}]},
		              {"name": "B", "position": [0.3, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.2}]}]},
		{"name": "Outside", "position": [30, 0, 0], "components": [{"type": "RigidBody", "mass": 1, "useGravity": false},
			{"type": "SphereCollider", "radius": 0.2}]}
	]})");
	world.Steps(10);
	const char* const bodies[] = {"Light", "Heavy", "Pair", "Outside"};
	float before[4];
	// The bodies are already moving after the first ten steps, so the gain is measured from here
	// and not from rest.
	for (int i = 0; i < 4; ++i)
		before[i] = world.Fixture().Get<eng::RigidBody>(bodies[i])->GetVelocity().y;
	world.Steps(50); // 1 s
	for (int i = 0; i < 4; ++i)
	{
		const float gained = world.Fixture().Get<eng::RigidBody>(bodies[i])->GetVelocity().y - before[i];
		// A push counted per collider would give Pair 19.62, and a plain force of 9.81 would give
		// Heavy only about 0.2.
		EXPECT_NEAR(gained, i < 3 ? 9.81f : 0.0f, 0.02f) << bodies[i];
	}
}

// --- Goal ----------------------------------------------------------------------

// Another fighter standing in the goal does not fire it; the player's
// fighter put into it fires it once, however often it comes back.
TEST(RK_Trigger, FiresOnceAndOnlyForThePlayersFighter)
{
	gametest::FighterWorld world;
	world.LoadText(gametest::ArenaWith(std::string(cPlayer) + R"(,
		{"template": "fighters/Fighter.json", "name": "Other", "position": [0.55, 0, 6.5],
		 "overrides": {"": {"RK_Inputs": {"enabled": false}, "RK_Weapons": {"weaponsHolder": []}}}},
		{"template": "props/Goal.json", "name": "Goal", "position": [0, 0, 6],
		 "components": [{"type": "RK_Trigger", "rukkus": "Player/Player_Container/Root", "EndCollectable": "Goal/Cup",
			"confetti": "effects/Confetti.json", "particleContainer": "Containers/Particles", "endSound": "Goal/Fanfare"}]})"));
	// The other fighter stands in the goal during these steps, so the check that follows fails if
	// any fighter can fire it.
	world.Steps(20);
	const auto& goal = *world.Fixture().Get<Rukkus::RK_Trigger>("Goal");
	EXPECT_FALSE(goal.reachedEnd);
	eng::SceneObject& player = *world.Fixture().Find("Player");
	for (int visit = 0; visit < 2; ++visit)
	{
		// Put on the opposite side of the goal's centre from the other fighter, 1.1 m away across
		// and 1 m along, so the two bodies do not start inside each other.
		player.SetPosition({-0.55f, 0, 5.5f});
		world.Steps(10);
		EXPECT_TRUE(goal.reachedEnd);
		EXPECT_EQ(world.Fixture().Find("Goal/Cup"), nullptr) << "the prize is taken";
		EXPECT_EQ(ChildCount(world, "Containers/Particles"), 1u) << "confetti once";
		// Takes the fighter out of the goal, so that the second round is a real new entry. The
		// confetti count must then still be 1.
		player.SetPosition({0, 0, 0});
		world.Steps(10);
	}
}

// --- Rope ----------------------------------------------------------------------

// The line runs from the anchor over the segments from the third on to the
// end; a line with fewer points than that draws what it has room for.
TEST(RK_DrawRope, DrawsTheAnchorTheSegmentsFromTheThirdOnAndTheEnd)
{
	struct Line
	{
		size_t points;
		std::vector<float> heights; ///< expected y of each point
	};
	// Each segment's height is minus its index, so a drawn height tells which segment it came
	// from. Six points hold the anchor, S2 to S5 and the end; three leave room for S2 alone; a
	// single point goes to the end, not the anchor.
	const Line cases[] = {
	    {6, {10, -2, -3, -4, -5, -100}},
	    {3, {10, -2, -100}},
	    {1, {-100}},
	    {0, {}},
	};
	for (const Line& c : cases)
	{
		SCOPED_TRACE(c.points);
		gametest::FighterWorld world;
		// The line's preset points, all at zero, set how much room there is; the rope has to fill
		// them without changing their number.
		std::string positions;
		for (size_t i = 0; i < c.points; ++i)
			positions += std::string(i == 0 ? "" : ", ") + "[0, 0, 0]";
		std::string segments;
		std::string names;
		for (int i = 0; i < 6; ++i)
		{
			// Segment i is placed at y = -i, and its name goes into the list that the rope refers
			// to.
			segments +=
			    R"(, {"name": "S)" + std::to_string(i) + R"(", "position": [0, )" + std::to_string(-i) + ", 0]}";
			names += std::string(i == 0 ? "" : ", ") + "\"S" + std::to_string(i) + "\"";
		}
		world.LoadText(
		    R"({"objects": [{"name": "Start", "position": [0, 10, 0]}, {"name": "End", "position": [0, -100, 0]})" +
		    segments + R"(, {"name": "Rope", "components": [{"type": "LineRenderer", "positions": [)" + positions +
		    R"(]}, {"type": "RK_DrawRope", "line": "Rope", "ropeStart": "Start", "ropeEnd": "End",
		               "ropeSegments": [)" +
		    names + "]}]}]}");
		world.Steps(1);
		const std::vector<Vec3>& drawn = world.Fixture().Get<eng::LineRenderer>("Rope")->positions;
		// Stops before the loop on a mismatch, which would otherwise index past the end of the
		// drawn points.
		ASSERT_EQ(drawn.size(), c.points);
		for (size_t i = 0; i < c.points; ++i)
			EXPECT_FLOAT_EQ(drawn[i].y, c.heights[i]) << i;
	}
}

} // namespace
