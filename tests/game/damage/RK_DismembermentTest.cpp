// Cutting parts off a standing fighter, with the physics running.

#include "damage/RK_Dismemberment.h"

#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "damage/RK_ImpactDetect.h"

#include "eng/Collision.h"
#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Rukkus::EBodyPart;
using Rukkus::RK_Dismemberment;

/// One settled enemy fighter on the arena.
struct Cutting
{
	Cutting()
	{
		world.LoadArenaWithFighter(false);
		world.Steps(25);
	}
	Rukkus::RK_Dependencies& Hub() { return world.Fighter("Fighter"); }
	RK_Dismemberment& Cuts() { return *Hub().dismember; }
	Rukkus::RK_Player& Rig() { return *Hub().player; }
	eng::SceneObject& Part(EBodyPart part) { return Rig().Physics(part)->GetSceneObject(); }
	const eng::SceneObject* Container() { return Cuts().dismemberContainer.Get(); }

	gametest::FighterWorld world;
};

// Losses that kill and losses that do not; both legs off also stops walking.
TEST(RK_Dismemberment, LosingEnoughLimbsKills)
{
	using Sever = void (RK_Dismemberment::*)();
	struct Case
	{
		const char* name;
		std::vector<Sever> cuts;
		bool dies;
	};
	const Case cases[] = {
	    {"both legs", {&RK_Dismemberment::LegLeftSever, &RK_Dismemberment::LegRightSever}, false},
	    {"both legs and both arms",
	     {&RK_Dismemberment::LegLeftSever, &RK_Dismemberment::LegRightSever, &RK_Dismemberment::ArmLeftSever,
	      &RK_Dismemberment::ArmRightSever},
	     true},
	    {"both legs and both hands",
	     {&RK_Dismemberment::LegLeftSever, &RK_Dismemberment::LegRightSever, &RK_Dismemberment::HandLeftSever,
	      &RK_Dismemberment::HandRightSever},
	     true},
	    {"both feet and both hands",
	     {&RK_Dismemberment::FootLeftSever, &RK_Dismemberment::FootRightSever, &RK_Dismemberment::HandLeftSever,
	      &RK_Dismemberment::HandRightSever},
	     true},
	    {"both feet and both arms: the hands stay on their arms",
	     {&RK_Dismemberment::FootLeftSever, &RK_Dismemberment::FootRightSever, &RK_Dismemberment::ArmLeftSever,
	      &RK_Dismemberment::ArmRightSever},
	     false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Cutting cutting;
		for (Sever cut : c.cuts)
			(cutting.Cuts().*cut)();
		cutting.world.Steps(1);
		EXPECT_EQ(cutting.Hub().state->isAlive, !c.dies);
		if (std::string(c.name) == "both legs")
		{
			EXPECT_FALSE(cutting.Hub().controller->enableMove);
			EXPECT_FALSE(cutting.Hub().controller->enableJump);
		}
	}
}

// A cut at the lower body takes the trunk, the head and the arms, limp, and
// kills; the hips, legs and feet keep their place and drives.
TEST(RK_Dismemberment, ACutAtTheLowerBodyTakesSevenPartsAndKills)
{
	Cutting cutting;
	Rukkus::RK_Player& rig = cutting.Rig();
	const eng::JointDrive legDrive = rig.Drive(EBodyPart::LegLeft);
	cutting.Cuts().BodyLowerSever();
	EXPECT_FALSE(cutting.Hub().state->isAlive);
	for (const EBodyPart part : {EBodyPart::BodyLower, EBodyPart::BodyUpper, EBodyPart::Head, EBodyPart::ArmLeft,
	                             EBodyPart::HandLeft, EBodyPart::ArmRight, EBodyPart::HandRight})
	{
		EXPECT_EQ(cutting.Part(part).GetParent(), cutting.Container());
		EXPECT_EQ(rig.Joint(part)->slerpDrive, rig.noJointDrive);
		EXPECT_EQ(rig.Drive(part), rig.noJointDrive) << "stays limp through later restores";
	}
	EXPECT_TRUE(rig.bodyLowerJoint->connectedBody == nullptr);
	EXPECT_FALSE(rig.bodyUpperJoint->connectedBody == nullptr) << "parts beyond the cut keep their joints";
	for (const EBodyPart part : {EBodyPart::Root, EBodyPart::LegLeft, EBodyPart::FootRight})
		EXPECT_NE(cutting.Part(part).GetParent(), cutting.Container());
	EXPECT_EQ(rig.Drive(EBodyPart::LegLeft), legDrive) << "the legs keep their standing drive";
	EXPECT_TRUE(cutting.Cuts().bodyLowerSelfWound->IsActiveSelf());
	EXPECT_TRUE(cutting.Cuts().bodyLowerOtherWound->IsActiveSelf());
}

// The cut-off head is a loose body: knocked sideways, nothing pulls it back.
TEST(RK_Dismemberment, ACutOffHeadFliesFree)
{
	Cutting cutting;
	cutting.Cuts().HeadSever();
	cutting.Rig().headPhysics->AddForce({4.0f, 2.0f, 0.0f}, eng::EForceMode::VelocityChange);
	cutting.world.Steps(25);
	const float gap =
	    eng::Distance(cutting.Rig().headPhysics->GetPosition(), cutting.Rig().bodyUpperPhysics->GetPosition());
	EXPECT_GT(gap, 1.0f);
	EXPECT_TRUE(cutting.Rig().headPhysics->GetSceneObject().GetComponent<Rukkus::RK_ImpactDetect>() == nullptr);
}

/// Hands a body part's detector the same contact twice within one frame, as
/// the physics does when two bodies strike it in one step.
struct TwoContacts : eng::Component
{
	eng::Ref<Rukkus::RK_ImpactDetect> detector;
	eng::Collision collision;
	bool pending = true;
	void OnUpdate() override
	{
		if (!pending)
			return;
		pending = false;
		for (int contact = 0; contact < 2; ++contact)
			if (Rukkus::RK_ImpactDetect* target = detector.Get())
				target->OnCollisionEnter(collision);
	}
};

// A contact at the sever speed cuts the part off with a push; the part then
// takes no contact at all, though its detector goes only at the end of the
// frame. Switched off, the same contact on the head knocks out instead.
TEST(RK_Dismemberment, ASeverSpeedContactCutsUnlessDismembermentIsOff)
{
	for (const bool on : {true, false})
	{
		SCOPED_TRACE(on ? "on" : "off");
		Cutting cutting;
		cutting.Cuts().enabled = on;
		eng::SceneObject& blade = cutting.world.GetScene().CreateObject("Blade");
		blade.SetPosition({0.0f, 1.8f, 1.0f});
		eng::SceneObject& head = cutting.Part(EBodyPart::Head);
		TwoContacts& contacts = blade.AddComponent<TwoContacts>();
		contacts.detector = head.GetComponent<Rukkus::RK_ImpactDetect>();
		contacts.collision.sceneObject = &blade;
		contacts.collision.relativeVelocity = {0.0f, 0.0f, -cutting.Cuts().dismemberRequiredForce};
		cutting.world.Steps(1);

		Rukkus::RK_State& state = *cutting.Hub().state;
		EXPECT_EQ(head.GetParent() == cutting.Container(), on);
		EXPECT_EQ(state.isAlive, !on) << "cut off, or knocked out";
		EXPECT_TRUE(state.isKnockedOut);
		if (on)
		{
			EXPECT_FLOAT_EQ(state.impactForce, cutting.Cuts().dismemberForce) << "pushed with the sever force";
			int effects = 0;
			for (const eng::SceneObject* effect :
			     cutting.world.GetScene().FindByPath("Containers/Particles")->GetChildren())
				effects += effect->name == "ImpactEffect" ? 1 : 0;
			EXPECT_EQ(effects, 1) << "the second contact did nothing";
			EXPECT_TRUE(contacts.detector == nullptr) << "the cut part's detector is gone";
		}
	}
}

TEST(RK_Dismemberment, ASeveredPartThatFallsOutOfTheWorldIsHidden)
{
	Cutting cutting;
	cutting.Cuts().HandLeftSever();
	eng::SceneObject& hand = cutting.Part(EBodyPart::HandLeft);
	eng::SceneObject& foot = cutting.Part(EBodyPart::FootLeft);
	hand.SetPosition({0.0f, -25.0f, 0.0f});
	cutting.world.Steps(1);
	EXPECT_FALSE(hand.IsActiveSelf());
	EXPECT_TRUE(foot.IsActiveSelf()) << "attached parts are left to the fighter's own recovery";
}

} // namespace
