// Hands that hold: what a hand's detector remembers, when a hold forms, how a
// held fighter is lifted, and everything that lets go. Two template fighters
// stand face to face on the physics ground, the grabber driven through its
// input snapshot.

#include "AttackWorld.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"
#include "damage/RK_ImpactDetect.h"
#include "input/RK_Inputs.h"
#include "weapons/RK_Weapons.h"

#include "eng/Collider.h"
#include "eng/Collision.h"
#include "eng/ConfigurableJoint.h"
#include "eng/Layers.h"
#include "eng/PhysicsWorld.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "support/CsvTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using eng::Vec3;
using Rukkus::RK_Controller;
using Rukkus::RK_Dependencies;
using Rukkus::RK_GrabDetector;

constexpr int cStepsPerSecond = 50;

/// Joints on an object: a hand has its own body joint, and one more while it holds.
size_t JointsOn(const eng::SceneObject& object) { return object.GetComponents<eng::ConfigurableJoint>().size(); }

/// "Grabber" at the origin facing +z and "Held" ahead of it facing back, both
/// settled; the test writes the grabber's snapshot.
class TwoFighters
{
public:
	explicit TwoFighters(float distance = 0.6f)
	{
		world.LoadText(gametest::ArenaWith(gametest::FighterAt("Grabber", 0.0f, 0.0f) + ",\n" +
		                                   gametest::FighterAt("Held", 0.0f, distance, 180.0f)));
		world.Steps(25);
	}

	RK_Dependencies& Grabber() { return world.Fighter("Grabber"); }
	RK_Dependencies& Held() { return world.Fighter("Held"); }
	RK_Controller& Controller() { return *Grabber().controller; }
	RK_GrabDetector& Detector(bool left)
	{
		return *(left ? Controller().grabDetectLeft : Controller().grabDetectRight);
	}
	void Buttons(bool left, bool right)
	{
		Grabber().inputs->mouseLeft_input = left;
		Grabber().inputs->mouseRight_input = right;
	}
	/// Both buttons held until both hands hold the fighter ahead, at most a second.
	bool HoldWithBothHands()
	{
		Buttons(true, true);
		for (int step = 0; step < cStepsPerSecond; ++step)
		{
			world.Steps(1);
			if (Controller().IsGrabbingLeft() && Controller().IsGrabbingRight())
				return true;
		}
		return false;
	}
	/// Vertical momentum of every body part of both fighters, kg·m/s.
	float VerticalMomentum()
	{
		float momentum = 0.0f;
		for (RK_Dependencies* fighter : {&Grabber(), &Held()})
			for (const Rukkus::RK_Player::PartFields& part : Rukkus::RK_Player::Parts())
				if (const eng::RigidBody* body = (fighter->player.Get()->*part.physics).Get())
					momentum += body->mass * body->GetVelocity().y;
		return momentum;
	}

	gametest::FighterWorld world;
};

class Holding : public ::testing::Test, public TwoFighters
{
};

TEST_F(Holding, BothHandsOnAFighterHoldItLimpAtTheHipsAndMarkedAsPickedUp)
{
	const eng::SceneObject& hips = Held().player->rootPhysics->GetSceneObject();
	const float standing = hips.GetPosition().y;
	ASSERT_TRUE(HoldWithBothHands());
	for (const bool left : {true, false})
	{
		const RK_GrabDetector& detector = Detector(left);
		const eng::ConfigurableJoint* joint = (left ? detector.connectedJointLeft : detector.connectedJointRight).Get();
		ASSERT_NE(joint, nullptr) << left;
		EXPECT_EQ(&joint->GetSceneObject(), &detector.GetSceneObject()) << "on the hand";
		EXPECT_EQ(&joint->connectedBody->GetSceneObject().GetRoot(), &Held().GetSceneObject()) << "on the held fighter";
		EXPECT_EQ(joint->slerpDrive, Grabber().player->grabJointDrive);
		EXPECT_EQ(left ? detector.connectedJointRight : detector.connectedJointLeft, nullptr)
		    << "a hand's detector carries only that hand's joint";
	}
	EXPECT_TRUE(Held().state->isBeingPickedUp);
	world.Steps(cStepsPerSecond / 2);
	// Grounded, a held fighter's hips regain one step of their ramp before the
	// mark takes it away again: under 1 % of their standing 60000.
	EXPECT_LT(Held().player->rootJoint->slerpDrive.positionSpring, 700.0f);
	EXPECT_FALSE(Held().state->balanced);
	EXPECT_GT(hips.GetPosition().y, standing + 0.3f) << "lifted";
	EXPECT_FALSE(Grabber().state->isBeingPickedUp);
	EXPECT_TRUE(Grabber().state->balanced) << "the grabber stays on its feet";
}

// Weightless and clear of the ground, nothing but the lift changes the two
// fighters' vertical momentum: per hand and step, the touched part gains
// 0.25 m/s, every part of the held fighter (the touched one too) 0.25 / 3 m/s,
// and the grabber's feet lose 0.5 m/s each.
TEST_F(Holding, EachStepTheLiftRaisesTheHeldFighterAgainstTheGrabbersFeet)
{
	ASSERT_TRUE(HoldWithBothHands());
	world.Steps(5);
	eng::PhysicsWorld::Find(world.GetScene())->GetSettings().gravity = {};
	for (RK_Dependencies* fighter : {&Grabber(), &Held()})
	{
		eng::SceneObject& top = fighter->GetSceneObject();
		top.SetPosition(top.GetPosition() + Vec3{0.0f, 0.4f, 0.0f});
		for (const Rukkus::RK_Player::PartFields& part : Rukkus::RK_Player::Parts())
			(fighter->player.Get()->*part.physics)->SetVelocity({});
	}
	const float grabForce = Controller().grabForce;
	const Rukkus::RK_Player& grabber = *Grabber().player;
	float heldMass = 0.0f;
	for (const Rukkus::RK_Player::PartFields& part : Rukkus::RK_Player::Parts())
		heldMass += (Held().player.Get()->*part.physics)->mass;
	float expected = 0.0f;
	for (const bool left : {true, false})
	{
		const RK_GrabDetector& detector = Detector(left);
		const float touched = (left ? detector.connectedJointLeft : detector.connectedJointRight)->connectedBody->mass;
		expected += touched * grabForce + heldMass * grabForce / 3.0f -
		            (grabber.footLeftPhysics->mass + grabber.footRightPhysics->mass) * 2.0f * grabForce;
	}

	const float before = VerticalMomentum();
	world.Steps(1);
	EXPECT_NEAR(VerticalMomentum() - before, expected, 0.015f * expected) << "kg·m/s";
	EXPECT_TRUE(Grabber().state->Grounded()) << "the ground is still within the probe";
}

// What a contact leaves in a hand's detector: only a body of another object
// on a grabbable layer, judged by the body's own object (a glove collider of
// no layer of its own belongs to a hand on "Rukkus"), and only the first.
TEST_F(Holding, AHandRemembersTheFirstGrabbableBodyOfAnotherObjectItTouches)
{
	eng::SceneObject& wall = world.GetScene().CreateObject("Wall");
	wall.layer = *eng::Layers::NameToLayer("Objects");
	wall.AddComponent<eng::BoxCollider>();
	eng::SceneObject& ball = world.GetScene().CreateObject("Ball");
	ball.layer = *eng::Layers::NameToLayer("Default");
	eng::RigidBody& ballBody = ball.AddComponent<eng::RigidBody>();
	ball.AddComponent<eng::SphereCollider>();
	const Rukkus::RK_Player& own = *Grabber().player;
	const Rukkus::RK_Player& other = *Held().player;
	eng::SceneObject& otherGlove = *other.handRightPhysics->GetSceneObject().Find("GloveRight");

	struct Case
	{
		const char* name;
		eng::RigidBody* body;
		eng::SceneObject* object;
		bool remembered;
	};
	const Case cases[] = {
	    {"another fighter's part", other.bodyUpperPhysics.Get(), &other.bodyUpperPhysics->GetSceneObject(), true},
	    {"another fighter's glove", other.handRightPhysics.Get(), &otherGlove, true},
	    {"its own fighter's part", own.bodyUpperPhysics.Get(), &own.bodyUpperPhysics->GetSceneObject(), false},
	    {"scenery on a grabbable layer", nullptr, &wall, false},
	    {"a body on a layer it cannot grab", &ballBody, &ball, false},
	};
	RK_GrabDetector& detector = Detector(true);
	for (const Case& c : cases)
	{
		detector.Forget();
		eng::Collision contact;
		contact.rigidBody = c.body;
		contact.sceneObject = c.object;
		detector.OnCollisionEnter(contact);
		EXPECT_EQ(detector.collisionDetected, c.remembered) << c.name;
		EXPECT_EQ(detector.detectedObject.Get(), c.remembered ? c.body : nullptr) << c.name;
	}

	// A later contact leaves the first one in place.
	detector.Forget();
	eng::Collision first;
	first.rigidBody = other.handRightPhysics.Get();
	first.sceneObject = &otherGlove;
	detector.OnCollisionEnter(first);
	eng::Collision later;
	later.rigidBody = other.headPhysics.Get();
	later.sceneObject = &other.headPhysics->GetSceneObject();
	detector.OnCollisionEnter(later);
	EXPECT_EQ(detector.detectedObject.Get(), other.handRightPhysics.Get());
}

// At the end of each frame a detector forgets its contact when a hand button
// is up and that hand's joint is not on it: it does not know which hand it
// is on, so only both buttons held, or a hold of the released hand, keep it.
TEST_F(Holding, ADetectorKeepsItsContactOnlyWhileBothButtonsAreHeldOrThatHandHolds)
{
	struct Case
	{
		const char* name;
		bool leftHeld, rightHeld, leftJoint, rightJoint, kept;
	};
	const Case cases[] = {
	    {"both buttons held", true, true, false, false, true},
	    {"left button up", false, true, false, false, false},
	    {"right button up", true, false, false, false, false},
	    {"left button up, left joint on it", false, true, true, false, true},
	    {"right button up, right joint on it", true, false, false, true, true},
	    {"left button up, right joint on it", false, true, false, true, false},
	    {"both up, both joints on it", false, false, true, true, true},
	};
	RK_GrabDetector& detector = Detector(true);
	// Any joint stands in for a hold joint; the frame is never stepped.
	const eng::Ref<eng::ConfigurableJoint> someJoint = Grabber().player->handLeftJoint;
	for (const Case& c : cases)
	{
		detector.collisionDetected = true;
		detector.detectedObject = Held().player->bodyUpperPhysics;
		detector.connectedJointLeft = c.leftJoint ? someJoint : nullptr;
		detector.connectedJointRight = c.rightJoint ? someJoint : nullptr;
		Buttons(c.leftHeld, c.rightHeld);
		detector.OnLateUpdate();
		EXPECT_EQ(detector.detectedObject != nullptr, c.kept) << c.name;
		EXPECT_EQ(detector.collisionDetected, c.kept) << c.name;
	}
	detector.connectedJointLeft = detector.connectedJointRight = nullptr;
}

// With one button held the hand forgets its contact at the end of every
// frame, so a hold forms only when a further physics step follows the
// contact within the same frame: never at one step a frame, soon at three.
// Once formed it holds until the button is let go, but is not lifted after
// the frame it formed in.
TEST(Grab, OneButtonHoldsOnlyWhenAFrameHasAStepAfterTheContact)
{
	struct Case
	{
		float frameSeconds;
		bool holds;
	};
	for (const Case& c : {Case{0.02f, false}, Case{0.06f, true}})
	{
		SCOPED_TRACE(c.frameSeconds);
		TwoFighters fresh;
		fresh.world.Fixture().GetTestEngine().SetFrameSeconds(c.frameSeconds);
		fresh.Buttons(true, false);
		fresh.world.Fixture().GetTestEngine().Simulate(1.0f);
		EXPECT_EQ(fresh.Controller().IsGrabbingLeft(), c.holds);
		EXPECT_FALSE(fresh.Controller().IsGrabbingRight());
		if (!c.holds)
			continue;
		EXPECT_NE(fresh.Detector(true).connectedJointLeft, nullptr);
		EXPECT_EQ(fresh.Detector(true).detectedObject, nullptr) << "forgotten: no lift";
		fresh.Buttons(false, false);
		fresh.world.Steps(1);
		EXPECT_FALSE(fresh.Controller().IsGrabbingLeft());
		EXPECT_EQ(fresh.Detector(true).connectedJointLeft, nullptr);
	}
}

// Off the ground a reaching hand takes nothing, though it remembers what it
// touched; the hold forms when the fighter lands. A hold taken on the ground
// stays while the fighter is carried through the air.
TEST_F(Holding, NoHoldFormsInTheAirAndAHoldLastsThroughIt)
{
	eng::SceneObject& grabber = Grabber().GetSceneObject();
	grabber.SetPosition(grabber.GetPosition() + Vec3{0.0f, 2.0f, 0.0f});
	Buttons(true, true);
	world.Steps(3);
	for (const bool left : {true, false})
	{
		Detector(left).collisionDetected = true;
		Detector(left).detectedObject = Held().player->bodyUpperPhysics;
	}
	int airborneSteps = 0;
	while (!Grabber().state->Grounded() && airborneSteps < cStepsPerSecond)
	{
		EXPECT_FALSE(Controller().IsGrabbingLeft() || Controller().IsGrabbingRight()) << "in the air";
		world.Steps(1);
		++airborneSteps;
	}
	EXPECT_GT(airborneSteps, 5);
	world.Steps(2);
	EXPECT_TRUE(Controller().IsGrabbingLeft() && Controller().IsGrabbingRight()) << "formed on landing";

	// Both fighters carried 3 m up: no ground, no lift, but the holds stay.
	for (RK_Dependencies* fighter : {&Grabber(), &Held()})
	{
		eng::SceneObject& top = fighter->GetSceneObject();
		top.SetPosition(top.GetPosition() + Vec3{0.0f, 3.0f, 0.0f});
	}
	world.Steps(10);
	ASSERT_FALSE(Grabber().state->Grounded());
	EXPECT_TRUE(Controller().IsGrabbingLeft() && Controller().IsGrabbingRight());
	EXPECT_NE(Detector(true).connectedJointLeft, nullptr);
	EXPECT_TRUE(Held().state->isBeingPickedUp);
}

/// One way a held fighter is let go.
struct LetGo
{
	const char* name;
	void (*act)(RK_Dependencies& grabber);
	bool leftLets, rightLets;
	/// Nothing holds the fighter any more, so it must stand up again.
	bool standsAgain;
};

std::string LetGoName(const ::testing::TestParamInfo<LetGo>& param) { return param.param.name; }

class HoldingLetsGo : public Holding, public ::testing::WithParamInterface<LetGo>
{
};

// Every release acts in the next physics step: the hand's joint is gone, and
// the drop clears the held fighter's mark.
TEST_P(HoldingLetsGo, InTheNextStepAndTheHeldFighterIsNoLongerMarked)
{
	const LetGo& letGo = GetParam();
	ASSERT_TRUE(HoldWithBothHands());
	world.Steps(10);
	letGo.act(Grabber());
	world.Steps(1);
	for (const bool left : {true, false})
	{
		SCOPED_TRACE(left ? "left" : "right");
		const bool lets = left ? letGo.leftLets : letGo.rightLets;
		const RK_GrabDetector& detector = Detector(left);
		EXPECT_EQ(left ? Controller().IsGrabbingLeft() : Controller().IsGrabbingRight(), !lets);
		EXPECT_EQ((left ? detector.connectedJointLeft : detector.connectedJointRight) == nullptr, lets);
		EXPECT_EQ(JointsOn(detector.GetSceneObject()), lets ? 1u : 2u) << "the hold joint is destroyed";
	}
	EXPECT_FALSE(Held().state->isBeingPickedUp);
	if (!letGo.standsAgain)
		return;
	int steps = 0;
	while (!Held().state->balanced && steps < 3 * cStepsPerSecond)
	{
		world.Steps(1);
		++steps;
	}
	EXPECT_TRUE(Held().state->balanced) << "stands again within 3 s";
	EXPECT_TRUE(Held().state->active);
}

INSTANTIATE_TEST_SUITE_P(
    Grab, HoldingLetsGo,
    ::testing::Values(LetGo{"ButtonsUp",
                            [](RK_Dependencies& g) { g.inputs->mouseLeft_input = g.inputs->mouseRight_input = false; },
                            true, true, true},
                      LetGo{"KnockedOut", [](RK_Dependencies& g) { g.state->KnockedOut(); }, true, true, true},
                      LetGo{"Dead", [](RK_Dependencies& g) { g.state->Die(); }, true, true, true},
                      // The drop of the left hand clears the mark that the right hand's hold
                      // of the same fighter still lifts.
                      LetGo{"WeaponInTheLeftHand", [](RK_Dependencies& g) { g.weapons->weaponAssignedLeft = true; },
                            true, false, false}),
    LetGoName);

// A held part that is cut off leaves its fighter's tree; letting go still
// clears that fighter's mark, so it stands up again instead of lying limp
// for good.
TEST_F(Holding, LettingGoOfACutOffPartStillFreesItsFighter)
{
	ASSERT_TRUE(HoldWithBothHands());
	world.Steps(5);
	for (const bool left : {true, false})
	{
		const RK_GrabDetector& detector = Detector(left);
		eng::RigidBody& part = *(left ? detector.connectedJointLeft : detector.connectedJointRight)->connectedBody;
		ASSERT_NE(&part, Held().player->rootPhysics.Get());
		part.GetSceneObject().GetComponent<Rukkus::RK_ImpactDetect>()->DismemberOnCommand();
	}
	world.Steps(1);
	ASSERT_TRUE(Held().state->isAlive);
	Buttons(false, false);
	world.Steps(3 * cStepsPerSecond);
	EXPECT_FALSE(Held().state->isBeingPickedUp);
	EXPECT_TRUE(Held().state->balanced);
}

// A long crate on a stand at chest height: both hands take it, it goes along
// with the walking fighter and falls when let go.
TEST(Grab, ACrateHeldInBothHandsIsCarriedAlongAndFallsWhenLetGo)
{
	for (const float offset : {-0.1f, 0.0f, 0.1f})
	{
		SCOPED_TRACE(offset);
		char props[400];
		std::snprintf(props, sizeof props, R"(,
			{"name": "Stand", "position": [%g, 0.65, 0.65], "components": [{"type": "BoxCollider", "size": [0.3, 1.3, 0.3]}]},
			{"template": "props/Crate.json", "name": "Crate", "position": [%g, 1.5, 0.65]})",
		              static_cast<double>(offset), static_cast<double>(offset));
		gametest::FighterWorld world;
		world.LoadText(gametest::ArenaWith(gametest::FighterAt("Grabber", 0.0f, 0.0f) + props));
		world.Steps(25);
		RK_Dependencies& grabber = world.Fighter("Grabber");
		const eng::RigidBody& crate = *world.Fixture().Find("Crate")->GetComponent<eng::RigidBody>();
		grabber.inputs->mouseLeft_input = grabber.inputs->mouseRight_input = true;
		world.Steps(cStepsPerSecond / 2);
		ASSERT_TRUE(grabber.controller->IsGrabbingLeft() && grabber.controller->IsGrabbingRight());

		const Vec3 start = grabber.player->rootPhysics->GetPosition();
		grabber.inputs->key_Inputs = {0.0f, -1.0f};
		float farthest = 0.0f;
		for (int step = 0; step < cStepsPerSecond; ++step)
		{
			world.Steps(1);
			const Vec3 chest = grabber.player->bodyUpperPhysics->GetPosition();
			farthest = std::max(farthest, eng::Distance(crate.GetPosition(), chest));
		}
		grabber.inputs->key_Inputs = {};
		world.Steps(cStepsPerSecond / 2);
		EXPECT_GT(eng::Distance(grabber.player->rootPhysics->GetPosition(), start), 3.0f) << "walked";
		EXPECT_LT(farthest, 1.0f) << "the crate stayed in the hands";
		EXPECT_GT(crate.GetPosition().y, 1.2f) << "held up";

		// Carried high, it may come to rest on the fighter's head when let go
		// and slide off from there.
		grabber.inputs->mouseLeft_input = grabber.inputs->mouseRight_input = false;
		world.Steps(2 * cStepsPerSecond);
		EXPECT_LT(crate.GetPosition().y, 0.3f) << "on the ground";
		EXPECT_TRUE(grabber.state->balanced);
	}
}

/// The sandbox with the keyboard and mouse in the test's hands. The player
/// has put down the weapon it starts with: a hand that holds one takes
/// nothing else.
class SandboxGrab
{
public:
	SandboxGrab()
	{
		m_world.LoadFile("scenes/Sandbox.json");
		m_world.Steps(cStepsPerSecond / 4);
		Walk(eng::EKey::H, 1);
		m_world.Steps(cStepsPerSecond / 4);
	}
	gametest::FighterWorld& World() { return m_world; }
	RK_Dependencies& Player() { return m_world.Fighter("Player"); }
	support::TestEngine& Devices() { return m_world.Fixture().GetTestEngine(); }
	void Hands(bool down)
	{
		for (const eng::EKey button : {eng::EKey::MouseLeft, eng::EKey::MouseRight})
			down ? Devices().Press(button) : Devices().Release(button);
	}
	void Walk(eng::EKey key, int frames)
	{
		Devices().Press(key);
		m_world.Steps(frames);
		Devices().Release(key);
	}

private:
	gametest::FighterWorld m_world;
};

// Walking up to the dummy ahead and holding both buttons picks it up: it is
// marked, limp and its hips rise; let go, it lands and stands again.
TEST(SandboxGrab, WalkingUpToTheDummyAndHoldingBothButtonsPicksItUp)
{
	for (const int walkFrames : {23, 25, 30, 35, 42})
	{
		SCOPED_TRACE(walkFrames);
		SandboxGrab sandbox;
		RK_Dependencies& dummy = sandbox.World().Fighter("EnemyAhead");
		const float standing = dummy.player->rootPhysics->GetPosition().y;
		sandbox.Walk(eng::EKey::W, walkFrames);
		sandbox.World().Steps(cStepsPerSecond / 2);
		sandbox.Hands(true);
		float highest = standing;
		bool picked = false;
		for (int step = 0; step < 2 * cStepsPerSecond; ++step)
		{
			sandbox.World().Steps(1);
			picked = picked || dummy.state->isBeingPickedUp;
			highest = std::max(highest, dummy.player->rootPhysics->GetPosition().y);
		}
		EXPECT_TRUE(picked);
		EXPECT_TRUE(dummy.state->isBeingPickedUp) << "still held";
		EXPECT_GT(highest, standing + 0.2f) << "its hips rise";

		sandbox.Hands(false);
		sandbox.World().Steps(2);
		EXPECT_FALSE(dummy.state->isBeingPickedUp);
		int steps = 0;
		while (!dummy.state->balanced && steps < 3 * cStepsPerSecond)
		{
			sandbox.World().Steps(1);
			++steps;
		}
		EXPECT_TRUE(dummy.state->balanced) << "stands within 3 s";
		EXPECT_NEAR(dummy.player->rootPhysics->GetPosition().y, standing, 0.1f);
		EXPECT_TRUE(sandbox.Player().state->balanced);
	}
}

// Walking to the shelf on the right with both buttons held takes a crate in
// both hands; walking off carries it, and it falls when let go.
TEST(SandboxGrab, ACrateFromTheShelfGoesWithTheFighterAndFallsWhenLetGo)
{
	for (const int walkFrames : {35, 40, 50})
	{
		SCOPED_TRACE(walkFrames);
		SandboxGrab sandbox;
		const eng::RigidBody& crate = *sandbox.World().Fixture().Find("CrateShelfNear")->GetComponent<eng::RigidBody>();
		const Vec3 onShelf = crate.GetPosition();
		sandbox.Hands(true);
		sandbox.Walk(eng::EKey::D, walkFrames);
		sandbox.World().Steps(10);
		const RK_Controller& controller = *sandbox.Player().controller;
		ASSERT_TRUE(controller.IsGrabbingLeft() && controller.IsGrabbingRight());
		sandbox.Walk(eng::EKey::A, 30);
		sandbox.World().Steps(20);
		EXPECT_GT(eng::Distance(crate.GetPosition(), onShelf), 2.0f) << "carried off";
		EXPECT_LT(eng::Distance(crate.GetPosition(), sandbox.Player().player->bodyUpperPhysics->GetPosition()), 1.0f);
		const float carried = crate.GetPosition().y;
		sandbox.Hands(false);
		sandbox.World().Steps(cStepsPerSecond);
		// Lying flat or on its side it rests at 0.2 m, on an end at 0.55 m.
		EXPECT_LT(crate.GetPosition().y, 0.6f) << "fell from " << carried;
		EXPECT_TRUE(sandbox.Player().state->balanced);
	}
}

// The same pick-up through the headless runner and its trace, the way a
// script drives a player (the weapon put down first): the grab columns show both hands holding and the
// dummy picked up with its hips raised, then let go and standing within 3 s.
TEST(SandboxGrab, TheTraceShowsThePickUpAndTheLettingGo)
{
	const std::string dir = ::testing::TempDir();
	const std::string scriptPath = dir + "grab-dummy.txt";
	const std::string tracePath = dir + "grab-dummy.csv";
	std::ofstream(scriptPath) << "0.3 down H\n0.4 up H\n0.5 down W\n1.0 up W\n1.5 down MouseLeft\n1.5 down MouseRight\n"
	                             "3.5 up MouseLeft\n3.5 up MouseRight\n";
	const std::string command = std::string(RK_GAME_BINARY) +
	                            " --headless --scene Sandbox --seconds 7 --frame-dt 0.02 --input " + scriptPath +
	                            " --trace " + tracePath;
	ASSERT_EQ(std::system(command.c_str()), 0) << command;

	const support::CsvTable trace = support::ReadCsv(tracePath);
	bool bothHeld = false;
	float highestHeld = 0.0f;
	double standingAgain = -1.0;
	for (const auto& cells : trace.rows)
	{
		const double t = trace.Number(cells, "t");
		const std::string& fighter = trace.Cell(cells, "fighter");
		if (fighter == "Player" && t < 3.5)
			bothHeld =
			    bothHeld || (trace.Cell(cells, "grabbing_left") == "1" && trace.Cell(cells, "grabbing_right") == "1");
		if (fighter != "EnemyAhead")
			continue;
		if (trace.Cell(cells, "picked_up") == "1")
		{
			EXPECT_LT(t, 3.55) << "let go with the buttons";
			highestHeld = std::max(highestHeld, trace.Number(cells, "root_y"));
		}
		if (t > 3.5 && standingAgain < 0.0 && trace.Cell(cells, "balanced") == "1")
			standingAgain = t;
	}
	EXPECT_TRUE(bothHeld);
	EXPECT_GT(highestHeld, 1.05f + 0.3f) << "the dummy's hips rose";
	ASSERT_GT(standingAgain, 0.0) << "the dummy stands again";
	EXPECT_LT(standingAgain - 3.5, 3.0);
}

// Letting go of a crate carried in both hands drops it: the hands come
// down no faster than a swing of the arms, not with a whip of the trunk
// that flings the crate. Carried, it moves at up to 6 m/s (the walk included);
// letting go adds little to that (it added up to 9 m/s, the hands 20 m/s).
TEST(SandboxGrab, ACrateLetGoFromBothHandsDropsInsteadOfFlying)
{
	for (const int carryFrames : {0, 5, 10, 15, 20, 25, 30, 35, 40})
	{
		SCOPED_TRACE(carryFrames);
		SandboxGrab sandbox;
		const eng::RigidBody& crate = *sandbox.World().Fixture().Find("CrateShelfNear")->GetComponent<eng::RigidBody>();
		sandbox.Hands(true);
		sandbox.Walk(eng::EKey::D, 40);
		sandbox.World().Steps(10);
		const RK_Controller& controller = *sandbox.Player().controller;
		ASSERT_TRUE(controller.IsGrabbingLeft() && controller.IsGrabbingRight());
		if (carryFrames > 0)
			sandbox.Walk(eng::EKey::A, carryFrames);
		sandbox.World().Steps(20);
		const Rukkus::RK_Player& player = *sandbox.Player().player;
		// Sideways and upward: falling is what a dropped crate does.
		auto thrown = [&]
		{
			const Vec3 v = crate.GetVelocity();
			return std::hypot(v.x, std::max(v.y, 0.0f), v.z);
		};
		const float carried = thrown();
		sandbox.Hands(false);
		float fastestCrate = 0.0f, fastestHand = 0.0f;
		for (int step = 0; step < cStepsPerSecond / 2; ++step)
		{
			sandbox.World().Steps(1);
			fastestCrate = std::max(fastestCrate, thrown());
			const Vec3 chest = player.bodyUpperPhysics->GetVelocity();
			fastestHand = std::max({fastestHand, (player.handLeftPhysics->GetVelocity() - chest).Length(),
			                        (player.handRightPhysics->GetVelocity() - chest).Length()});
		}
		EXPECT_LT(fastestCrate, carried + 4.5f) << "the crate was flung";
		EXPECT_LT(fastestHand, 12.0f) << "the hands whipped";
	}
}

} // namespace
