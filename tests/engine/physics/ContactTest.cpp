// Contact and trigger events after the step: impact speed, begin and end
// pairing, listeners on the body's object, destruction inside handlers,
// layers, and fast bodies against thin walls.

#include "eng/Collision.h"
#include "eng/ConfigurableJoint.h"
#include "eng/PhysicsLayers.h"
#include "support/PhysicsTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace eng;

namespace
{

/// Logs every contact and trigger handler it gets, in order.
class ContactLog : public Component
{
public:
	std::vector<std::string> events;
	std::vector<Collision> enters;
	bool destroyOtherOnEnter = false;

	void OnCollisionEnter(const Collision& c) override
	{
		events.push_back("enter");
		enters.push_back(c);
		if (destroyOtherOnEnter && c.rigidBody != nullptr)
			GetScene().Destroy(c.rigidBody->GetSceneObject());
	}
	void OnCollisionStay(const Collision&) override { Note("stay"); }
	void OnCollisionExit(const Collision&) override { events.push_back("exit"); }
	void OnTriggerEnter(Collider&) override { events.push_back("trigger enter"); }
	void OnTriggerStay(Collider&) override { Note("trigger stay"); }
	void OnTriggerExit(Collider&) override { events.push_back("trigger exit"); }

	int Count(const std::string& name) const
	{
		int n = 0;
		for (const std::string& e : events)
			n += e == name ? 1 : 0;
		return n;
	}

private:
	/// Stays are collapsed so the log reads enter, stay, exit.
	void Note(const char* name)
	{
		if (events.empty() || events.back() != name)
			events.emplace_back(name);
	}
};

} // namespace

TEST(Contact, EnterCarriesTheImpactVelocityAndPairsWithExit)
{
	support::PhysicsTestContext context;
	context.CreateFloor();
	RigidBody& ball = context.CreateSphere({0, 0.6f, 0}, 0.25f, 2);
	auto& log = ball.GetSceneObject().AddComponent<ContactLog>();
	ball.SetVelocity({1, -8, 0});
	context.Step();
	const Vec3 before = ball.GetVelocity();
	context.Simulate(0.3f);

	ASSERT_EQ(log.enters.size(), 1u);
	const Collision& hit = log.enters[0];
	// The floor stands still: relative velocity is minus the ball's at
	// impact, which is up to one step of gravity faster than a step before.
	EXPECT_NEAR(hit.relativeVelocity.y, -before.y, 0.25f + 9.81f * 0.02f);
	EXPECT_NEAR(hit.relativeVelocity.x, -before.x, 0.05f);
	ASSERT_FALSE(hit.contacts.empty());
	EXPECT_GT(hit.contacts[0].normal.y, 0.99f) << "normal points from the floor to the ball";
	EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
	EXPECT_EQ(hit.rigidBody, nullptr);
	EXPECT_EQ(hit.layer, 0);

	// Lifting it off ends the contact once.
	ball.SetPosition({0, 3, 0});
	ball.SetVelocity({});
	context.Step(2);
	EXPECT_EQ(log.Count("enter"), 1);
	EXPECT_EQ(log.Count("exit"), 1);
	EXPECT_EQ(log.events.back(), "exit");
}

TEST(Contact, BodiesHitEachOtherWithTheirRelativeVelocity)
{
	support::PhysicsTestContext settings{{Vec3{}, 2, 10}};
	RigidBody& a = settings.CreateSphere({-1, 1, 0}, 0.2f, 1);
	RigidBody& b = settings.CreateSphere({1, 1, 0}, 0.2f, 1);
	auto& logA = a.GetSceneObject().AddComponent<ContactLog>();
	auto& logB = b.GetSceneObject().AddComponent<ContactLog>();
	a.SetVelocity({5, 0, 0});
	b.SetVelocity({-3, 0, 0});
	settings.Simulate(0.5f);
	ASSERT_EQ(logA.enters.size(), 1u);
	ASSERT_EQ(logB.enters.size(), 1u);
	EXPECT_NEAR(logA.enters[0].relativeVelocity.x, -8.0f, 0.05f);
	EXPECT_NEAR(logB.enters[0].relativeVelocity.x, 8.0f, 0.05f);
	EXPECT_EQ(logA.enters[0].rigidBody, &b);
	EXPECT_EQ(logB.enters[0].collider, logA.enters[0].thisCollider);
}

TEST(Contact, ListenersOnTheBodyObjectHearChildCollidersAndMayDestroyTheOther)
{
	support::PhysicsTestContext context;
	context.CreateFloor();
	SceneObject& root = context.GetScene().CreateObject("Fighter");
	root.SetPosition({0, 0.5f, 0});
	auto& body = root.AddComponent<RigidBody>();
	SceneObject& foot = context.GetScene().CreateObject("Foot", &root);
	foot.SetLocalPosition({0, -0.3f, 0});
	foot.AddComponent<SphereCollider>().radius = 0.1f;
	auto& onBody = root.AddComponent<ContactLog>();
	auto& onFoot = foot.AddComponent<ContactLog>();

	RigidBody& crate = context.CreateBox({0, 3, 0}, {0.3f, 0.3f, 0.3f}, 1);
	Ref<SceneObject> crateObject = &crate.GetSceneObject();
	onBody.destroyOtherOnEnter = true;
	context.Simulate(1.0f);

	EXPECT_GE(onFoot.Count("enter"), 1) << "the foot's own listener hears the floor";
	EXPECT_GE(onBody.Count("enter"), 1) << "so does the body's object";
	EXPECT_FALSE(crateObject) << "destroyed inside a handler, at the end of the frame";
	EXPECT_NEAR(body.GetPosition().y, 0.4f, 0.02f) << "resting on its foot";
}

TEST(Contact, TriggersReportOverlapsAndPushNothing)
{
	support::PhysicsTestContext context;
	auto& zone = context.CreateStaticBox({0, 0, 0}, {2, 2, 2});
	zone.isTrigger = true;
	auto& zoneLog = zone.GetSceneObject().AddComponent<ContactLog>();
	RigidBody& ball = context.CreateSphere({0, 3, 0}, 0.2f, 1);
	auto& ballLog = ball.GetSceneObject().AddComponent<ContactLog>();
	context.Simulate(1.5f);
	EXPECT_LT(ball.GetPosition().y, -3.0f) << "fell through";
	EXPECT_EQ(zoneLog.Count("trigger enter"), 1);
	EXPECT_EQ(zoneLog.Count("trigger exit"), 1);
	EXPECT_EQ(ballLog.Count("trigger enter"), 1);
	EXPECT_EQ(ballLog.Count("enter"), 0);
}

TEST(Contact, DisabledColliderTakesPartInNothing)
{
	support::PhysicsTestContext context;
	auto& floor = context.CreateFloor();
	auto& log = floor.GetSceneObject().AddComponent<ContactLog>();
	RigidBody& ball = context.CreateSphere({0, 0.3f, 0}, 0.25f, 1);
	context.Simulate(0.5f);
	EXPECT_EQ(log.Count("enter"), 1);
	floor.enabled = false;
	context.Simulate(0.5f);
	EXPECT_LT(ball.GetPosition().y, -0.5f);
	EXPECT_EQ(log.Count("exit"), 0) << "a disabled collider hears nothing";
}

TEST(Contact, LayerMatrixAndRunTimeLayerChangesFilterContacts)
{
	support::PhysicsTestContext context;
	const int ground = *Layers::NameToLayer("Ground");
	const int objects = *Layers::NameToLayer("Objects");
	context.CreateFloor(0, ground);
	PhysicsLayers::SetCollision(ground, objects, false);
	RigidBody& ghost = context.CreateSphere({0, 0.5f, 0}, 0.2f, 1, objects);
	RigidBody& solid = context.CreateSphere({2, 0.5f, 0}, 0.2f, 1, objects);
	context.Step();
	solid.GetSceneObject().layer = 0; // back to "Default", which meets the ground
	context.Simulate(1.0f);
	EXPECT_LT(ghost.GetPosition().y, -1.0f);
	EXPECT_NEAR(solid.GetPosition().y, 0.2f, 0.02f);
}

// A layer that keeps its tree apart: bodies under one top-level object pass
// through one another (a ragdoll's own parts, the weapon in its hand), bodies
// of two trees collide (two ragdolls on one layer), and a body that joins or
// leaves the tree (a weapon taken up or let go) does so from the next step,
// even while the two already overlap.
TEST(Contact, ALayerKeepsTheBodiesOfOneTreeApartAndMeetsOtherTrees)
{
	struct Case
	{
		const char* name;
		bool startsInTree;
		bool movesAfterASecond;
		bool meets;
	};
	const Case cases[] = {
	    {"two trees", false, false, true},
	    {"one tree", true, false, false},
	    {"joins the tree it rests on", false, true, false},
	    {"leaves the tree from inside its body", true, true, true},
	};
	const int layer = *Layers::NameToLayer("Rukkus");
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		support::PhysicsTestContext context;
		PhysicsLayers::SetIgnoreWithinObject(layer, true);
		context.CreateFloor();
		SceneObject& tree = context.GetScene().CreateObject("Tree");
		RigidBody& box = context.CreateBox({0, 0.25f, 0}, {1, 0.5f, 1}, 20, layer);
		box.GetSceneObject().SetParent(&tree);
		RigidBody& ball = context.CreateSphere({0, 1.5f, 0}, 0.2f, 1, layer);
		auto& log = ball.GetSceneObject().AddComponent<ContactLog>();
		const auto inTree = [&](bool in) { ball.GetSceneObject().SetParent(in ? &tree : nullptr); };
		inTree(c.startsInTree);
		context.Simulate(1.0f);
		if (c.movesAfterASecond)
		{
			inTree(!c.startsInTree);
			log.enters.clear();
			context.Simulate(1.0f);
		}
		const bool touchedTheBox = std::any_of(log.enters.begin(), log.enters.end(),
		                                       [&](const Collision& hit) { return hit.rigidBody == &box; });
		EXPECT_EQ(touchedTheBox, c.meets);
		// Apart they are at least 0.45 m from centre to centre; through each
		// other the ball lies on the floor within the box, 0.05 m from its centre.
		const float apart = Distance(ball.GetPosition(), box.GetPosition());
		EXPECT_EQ(apart > 0.4f, c.meets) << apart;
	}
}

TEST(Contact, FastSmallBodyDoesNotPassAThinWall)
{
	support::PhysicsTestContext context{{Vec3{}, 2, 10}};
	context.CreateStaticBox({0, 1, 5}, {4, 4, 0.1f});
	RigidBody& shell = context.CreateSphere({0, 1, 0}, 0.05f, 1);
	shell.collisionDetection = ECollisionDetection::Continuous;
	shell.SetVelocity({0, 0, 60});
	context.Simulate(0.5f);
	EXPECT_LT(shell.GetPosition().z, 5.0f);
}

// A fast body under continuous detection is slowed a substep before it
// touches, so that it lands exactly on the surface; its contact must still
// carry the speed it came in with (a punch at 160 m/s is not one at 83).
TEST(Contact, FastBodyContactCarriesItsImpactSpeed)
{
	for (const float speed : {60.0f, 140.0f, 160.0f})
	{
		SCOPED_TRACE(speed);
		support::PhysicsTestContext context{{Vec3{}, 2, 10}};
		context.CreateStaticBox({0, 1, 3}, {2, 2, 0.3f});
		RigidBody& fist = context.CreateSphere({0, 1, 0}, 0.06f, 1);
		fist.collisionDetection = ECollisionDetection::Continuous;
		auto& log = fist.GetSceneObject().AddComponent<ContactLog>();
		fist.SetVelocity({0, 0, speed});
		context.Simulate(0.2f);
		ASSERT_FALSE(log.enters.empty());
		EXPECT_NEAR(log.enters[0].relativeVelocity.Length(), speed, speed * 0.02f);
	}
}

// A body of several colliders: each contact takes the friction of the collider
// that touches, not of the body's first one (a grippy sole on a smooth foot).
TEST(Contact, EachColliderOfABodyKeepsItsOwnFriction)
{
	for (const bool soleGrips : {true, false})
	{
		SCOPED_TRACE(soleGrips ? "grippy sole" : "slippery sole");
		support::PhysicsTestContext context;
		context.CreateFloor().friction = 1.0f;
		RigidBody& foot = context.CreateBox({0, 0.35f, 0}, {0.2f, 0.2f, 0.4f}, 2);
		foot.GetComponent<BoxCollider>()->friction = soleGrips ? 0.0f : 1.0f;
		SceneObject& sole = context.GetScene().CreateObject("Sole", &foot.GetSceneObject());
		sole.SetLocalPosition({0, -0.175f, 0});
		auto& soleBox = sole.AddComponent<BoxCollider>();
		soleBox.size = {0.2f, 0.15f, 0.4f};
		soleBox.friction = soleGrips ? 1.0f : 0.0f;
		context.Simulate(0.3f); // settle on the sole
		foot.SetVelocity({0, 0, 3});
		context.Simulate(1.0f);
		if (soleGrips)
			EXPECT_LT(foot.GetPosition().z, 1.0f) << "the sole stops it within a few tenths of a metre";
		else
			EXPECT_GT(foot.GetPosition().z, 2.5f) << "a frictionless sole slides on";
	}
}

// A punch is an impulse on a light hand at the end of a heavier arm. Until the
// joint has acted, the hand's velocity is the raw impulse over its own mass, a
// speed it never moves with: the solver's share-out comes first. A contact
// that begins in the substep of the push must carry what the hand really
// moves with, as a contact a substep later does, not the raw figure (fists at
// 933 m/s cut hands off at a 600 m/s sever speed that fists never reach); a
// free body pushed into a wall keeps its whole push.
TEST(Contact, APushedBodyHitsWithTheSpeedItsJointsLeaveIt)
{
	constexpr float cImpulse = 300.0f;         // N s, along the arm
	constexpr float cRaw = cImpulse / 1.5f;    // m/s on the 1.5 kg hand alone
	constexpr float cShared = cImpulse / 7.5f; // m/s once the 6 kg arm moves with it
	const auto hitSpeed = [](bool jointed, float wallGap)
	{
		support::PhysicsTestContext context{{Vec3{}, 2, 10}};
		RigidBody& hand = context.CreateLimbPart({0, 1, 0.3f}, Vec3::Forward(), 0.15f, 0.05f, 1.5f);
		hand.collisionDetection = ECollisionDetection::Continuous;
		if (jointed)
		{
			RigidBody& arm = context.CreateLimbPart({0, 1, 0}, Vec3::Forward(), 0.3f, 0.05f, 6);
			hand.GetSceneObject().AddComponent<ConfigurableJoint>().connectedBody = &arm;
		}
		context.CreateStaticBox({0, 1, 0.95f + wallGap}, {1, 1, 1}); // front face wallGap past the fingertips
		auto& log = hand.GetSceneObject().AddComponent<ContactLog>();
		context.Step();
		hand.AddForce({0, 0, cImpulse}, EForceMode::Impulse);
		context.Step(4);
		return log.enters.empty() ? -1.0f : log.enters[0].relativeVelocity.Length();
	};
	for (const float gap : {0.01f, 0.1f, 0.3f, 1.0f})
	{
		SCOPED_TRACE(gap);
		const float jointed = hitSpeed(true, gap);
		EXPECT_GE(jointed, 0.95f * cShared);
		EXPECT_LT(jointed, 0.85f * cRaw);
		EXPECT_NEAR(hitSpeed(false, gap), cRaw, 0.02f * cRaw);
	}
}

// A long weapon struck into a spin turns far more between two substeps than
// the thickness of what lies in its arc: only sweeping each of its colliders
// along the turn finds the hit, wherever the target stands on the arc.
TEST(Contact, ASweptBladeSpinningAboutItsGripHitsWhatLiesInItsArc)
{
	struct Mode
	{
		const char* name;
		ECollisionDetection detection;
	};
	for (const Mode mode :
	     {Mode{"discrete", ECollisionDetection::Discrete}, Mode{"continuous", ECollisionDetection::Continuous},
	      Mode{"swept", ECollisionDetection::Swept}})
	{
		int hits = 0;
		int tries = 0;
		for (float degrees = 30.0f; degrees < 180.0f; degrees += 7.0f, ++tries)
		{
			support::PhysicsTestContext context{{Vec3{}, 2, 10}};
			SceneObject& sword = context.GetScene().CreateObject("Sword");
			sword.SetPosition({0, 1, 0});
			auto& body = sword.AddComponent<RigidBody>();
			body.mass = 2.0f;
			body.collisionDetection = mode.detection;
			for (const auto& [name, centre, size] : {std::tuple{"Grip", Vec3{0, 0, 0.1f}, Vec3{0.04f, 0.04f, 0.2f}},
			                                         std::tuple{"Blade", Vec3{0, 0, 0.55f}, Vec3{0.06f, 0.012f, 0.7f}}})
			{
				SceneObject& part = context.GetScene().CreateObject(name, &sword);
				part.SetLocalPosition(centre);
				part.AddComponent<BoxCollider>().size = size;
			}
			auto& log = sword.AddComponent<ContactLog>();
			context.Step();
			const Vec3 pivot = body.GetWorldCenterOfMass();
			const Vec3 out = Quat::Euler(degrees, 0, 0) * Vec3{0, 0, 0.5f};
			context.CreateSphere(pivot + out, 0.06f, 5.0f);
			body.SetAngularVelocity({45, 0, 0}); // edge first
			context.Step(4);                     // half a turn
			hits += log.enters.empty() ? 0 : 1;
		}
		SCOPED_TRACE(mode.name);
		if (mode.detection == ECollisionDetection::Swept)
			EXPECT_EQ(hits, tries);
		else
			EXPECT_LT(hits, tries * 3 / 4) << "the fixture must show the miss it guards against";
	}
}

// A blade spinning about its own middle moves its collider's origin not at
// all: a cast along the straight line from substep to substep, the blade held
// at its starting rotation, stays where the blade was and finds nothing. A
// small ball that the tip passes through between two substeps, 0.09 m from
// the blade at either end of that substep, is met only by a cast that
// follows the turn.
TEST(Contact, ASweptBladeTurningAboutItsMiddleMeetsABallOffItsStraightPath)
{
	constexpr float cSpin = 40.0f;                       // rad/s about x
	constexpr float cTurnPerSubstep = cSpin / 50.0f / 2; // two substeps a 50 Hz step
	for (const ECollisionDetection detection : {ECollisionDetection::Discrete, ECollisionDetection::Swept})
		for (const int substep : {0, 1, 2})
		{
			SCOPED_TRACE(testing::Message() << (detection == ECollisionDetection::Swept ? "swept" : "discrete")
			                                << ", ball in substep " << substep);
			support::PhysicsTestContext context{{Vec3{}, 2, 10}};
			RigidBody& blade = context.CreateBox({0, 1, 0}, {0.06f, 0.012f, 1.0f}, 2.0f);
			blade.collisionDetection = detection;
			auto& log = blade.GetSceneObject().AddComponent<ContactLog>();
			context.Step();
			// Halfway through the substep's turn, 0.45 m out along the blade.
			const float degrees = (static_cast<float>(substep) + 0.5f) * cTurnPerSubstep * cRadToDeg;
			context.CreateSphere(Vec3{0, 1, 0} + Quat::Euler(degrees, 0, 0) * Vec3{0, 0, 0.45f}, 0.03f, 1.0f);
			blade.SetAngularVelocity({cSpin, 0, 0});
			context.Step(2);
			EXPECT_EQ(log.enters.empty(), detection == ECollisionDetection::Discrete);
		}
}

// Joining two bodies that touch (a hand grabbing the crate it rests on) ends
// their contact: Bullet stops refreshing the contacts of a pair it no longer
// collides, and the old ones kept pushing from where they had been for as
// long as the joint held, turning a carried crate in the hands.
TEST(Contact, JoiningTwoTouchingBodiesEndsTheirContact)
{
	support::PhysicsTestContext context{{Vec3{}, 2, 10}};
	RigidBody& hand = context.CreateBox({0, 1, 0}, {0.2f, 0.2f, 0.2f}, 1.5f);
	RigidBody& crate = context.CreateBox({0.05f, 1, 0.19f}, {0.2f, 0.2f, 0.2f}, 6.0f);
	auto& log = crate.GetSceneObject().AddComponent<ContactLog>();
	context.Step();
	ASSERT_EQ(log.Count("enter"), 1);
	auto& joint = hand.GetSceneObject().AddComponent<ConfigurableJoint>();
	joint.connectedBody = &crate;
	context.Step(10);
	EXPECT_EQ(log.events.back(), "exit");
	EXPECT_LT(crate.GetAngularVelocity().Length(), 0.1f) << "nothing left to turn the pair";
}
