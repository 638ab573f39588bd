/*
 * Drives a template fighter through its input flags and fixed 0.02 s physics steps, then reads the
 * controller's ramps, joint drives, colliders and body velocities to pin down how punches, guards
 * and kicks behave. An attack has three phases here: holding the key charges or poses a limb, the
 * step that sees the key up throws and goes limp, and a delayed reset restores the standing state.
 * Delays are bracketed by one check shortly before the due time and one shortly after. Each case
 * or test builds a fresh world, so no charge, pending reset or changed holder carries over.
 */
#include "AttackWorld.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/GloveTwister.h"
#include "control/PunchWindUps.h"
#include "control/RK_Controller.h"
#include "control/ShieldObject.h"
#include "motion/RK_Procedural.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_WeaponHolder.h"
#include "weapons/RK_Weapons.h"

#include "eng/Collider.h"
#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{

using eng::Quat;
using Rukkus::RK_Controller;
using Rukkus::RK_Player;

/// Charge after n held 0.02 s steps toward goal: 5 % of what is left per step.
float ChargeAfter(int steps, float goal) { return goal * (1.0f - std::pow(0.95f, static_cast<float>(steps))); }

// Both inputs are brought to unit length first, so a rotation that has drifted off it does not
// distort the angle.
float DegreesBetween(Quat a, Quat b) { return eng::AngleDegrees(a.Normalized(), b.Normalized()); }

/// A free, weightless ball far from the fighter: a throw given to it shows up
/// unchanged as its velocity after one step.
eng::RigidBody& AddProbe(gametest::FighterWorld& world, eng::Vec3 position, float mass)
{
	eng::SceneObject& probe = world.GetScene().CreateObject("Probe");
	probe.SetPosition(position);
	eng::RigidBody& body = probe.AddComponent<eng::RigidBody>();
	body.mass = mass;
	body.useGravity = false;
	probe.AddComponent<eng::SphereCollider>().radius = 0.05f;
	return body;
}

/// Aims the controller at a node, as head tracking does when it has a target.
/// Head tracking itself is off so that only the test chooses the target.
void TrackNode(RK_Controller& controller, eng::SceneObject& node)
{
	controller.enableHeadTracking = false;
	controller.headTracking = true;
	controller.trackObject = &node;
}

// The charge is checked against ChargeAfter, then the throw against charge and aim. The probe
// stands in as the holder's strike body, so the result is read from one free body instead of a
// jointed arm.
TEST(RK_ControllerAttacks, RightPunchChargesTowardTheHolderForceAndThrowsItsStrikeBodyAlongTheAim)
{
	struct Case
	{
		const char* name;
		// The charge goal is this force times 100, so 14 charges toward 1400 and 5 toward 500.
		float attackForce; ///< the holder's: 14 is the bare hand, 5 a light weapon
		bool tracked;
	};
	for (const Case& c :
	     {Case{"bare hand, straight ahead", 14.0f, false}, Case{"bare hand, at the target", 14.0f, true},
	      Case{"light weapon, straight ahead", 5.0f, false}})
	{
		SCOPED_TRACE(c.name);
		gametest::AttackWorld world;
		Rukkus::RK_Dependencies& hub = world.Hub();
		Rukkus::RK_WeaponHolder& holder = *hub.weapons->equipRight;
		// Checked before the holder is changed below: with nothing picked up, its force equals the
		// controller's own punchForce.
		EXPECT_FLOAT_EQ(holder.attackForce, hub.controller->punchForce);
		const eng::Vec3 probeAt{6.0f, 3.0f, 0.0f};
		eng::RigidBody& probe = AddProbe(world, probeAt, 2.0f);
		holder.attackForce = c.attackForce;
		holder.weaponPhysics = &probe;
		holder.attackPoint = &probe.GetSceneObject();
		eng::SceneObject& target = world.GetScene().CreateObject("Target");
		// The offset from the probe is (0, 3, 4), of length 5, which gives the aim (0, 0.6, 0.8)
		// expected below. It is measured from the strike body, not from the fighter.
		target.SetPosition(probeAt + eng::Vec3{0.0f, 3.0f, 4.0f});
		if (c.tracked)
			TrackNode(*hub.controller, target);

		world.Inputs().keyPunchRight_Input = true;
		world.Steps(25);
		// After 25 steps 1 - 0.95^25 is about 0.723, so force 14 has charged to about 1012 and
		// force 5 to about 361.
		const float charge = ChargeAfter(25, c.attackForce * 100.0f);
		EXPECT_NEAR(hub.controller->GetPunchRightRamp(), charge, charge * 1e-4f);
		EXPECT_TRUE(hub.controller->punching);

		// The release step reads the hips' pose left by the step before.
		const eng::Vec3 aim =
		    c.tracked ? eng::Vec3{0.0f, 0.6f, 0.8f} : hub.player->rootPhysics->GetSceneObject().Forward();
		world.Inputs().keyPunchRight_Input = false;
		world.Steps(1);
		// The punch acts as an impulse, so the mass divides it: 1012 on the 2 kg probe gives about
		// 506 m/s. The kick test below expects no such division.
		const eng::Vec3 expected = aim * (charge / probe.mass);
		EXPECT_NEAR(eng::Distance(probe.GetVelocity(), expected), 0.0f, charge * 1e-3f)
		    << probe.GetVelocity().x << ", " << probe.GetVelocity().y << ", " << probe.GetVelocity().z;
		EXPECT_EQ(hub.controller->GetPunchRightRamp(), 0.0f);
		EXPECT_FALSE(hub.controller->punching);
	}
}

// The pose index is read before each punch and must stay the same while the key is held. The first
// value is the one in place before any release; each later one comes from the release of the punch
// before.
TEST(RK_ControllerAttacks, EachRightPunchWindsUpIntoThePoseDrawnAtTheLastRelease)
{
	gametest::AttackWorld world;
	const RK_Controller& controller = *world.Hub().controller;
	const RK_Player& player = *world.Hub().player;
	std::set<int> seen;
	for (int punch = 0; punch < 15; ++punch)
	{
		const int drawn = controller.GetRandomizeAtk();
		ASSERT_GE(drawn, 0);
		ASSERT_LE(drawn, 2);
		seen.insert(drawn);
		world.Inputs().keyPunchRight_Input = true;
		// After 0.8 s of holding, the joint targets must be within 1 degree of the drawn pose.
		world.Steps(40);
		EXPECT_EQ(controller.GetRandomizeAtk(), drawn) << "the pose changes only at a release";
		const Rukkus::PunchWindUp& pose = Rukkus::cRightWindUps[static_cast<size_t>(drawn)];
		EXPECT_LT(DegreesBetween(player.armRightJoint->targetRotation, Quat::Euler(pose.armDegrees)), 1.0f)
		    << "punch " << punch;
		EXPECT_LT(DegreesBetween(player.handRightJoint->targetRotation, Quat::Euler(pose.handDegrees)), 1.0f)
		    << "punch " << punch;
		world.Inputs().keyPunchRight_Input = false;
		// Another 0.8 s takes the arm well past its reset, due 0.2 s after the release, before the
		// next punch begins.
		world.Steps(40);
	}
	// The range check above limits the values to 0, 1 and 2, so a set of three means that each
	// pose came up.
	EXPECT_EQ(seen.size(), 3u) << "fifteen releases draw every pose";
}

// Arm and hand go through three drives: the stiff pose drive while held, no drive from the release
// step on, and the standing drive after the reset. Both keys run through the same checks.
TEST(RK_ControllerAttacks, PunchesStiffenTheArmLetItGoAtReleaseAndRestoreItsDrive0_2sLater)
{
	struct Case
	{
		const char* name;
		// A pointer to member, so that one test body can press either key in the world's input
		// snapshot.
		bool Rukkus::RK_Inputs::*key;
		Rukkus::EBodyPart arm, hand;
	};
	for (const Case& c : {Case{"guard", &Rukkus::RK_Inputs::keyPunchLeft_Input, Rukkus::EBodyPart::ArmLeft,
	                           Rukkus::EBodyPart::HandLeft},
	                      Case{"right punch", &Rukkus::RK_Inputs::keyPunchRight_Input, Rukkus::EBodyPart::ArmRight,
	                           Rukkus::EBodyPart::HandRight}})
	{
		SCOPED_TRACE(c.name);
		gametest::AttackWorld world;
		RK_Player& player = *world.Hub().player;
		auto drivesAre = [&](const Rukkus::DriveRecord& arm, const Rukkus::DriveRecord& hand)
		{ return player.Joint(c.arm)->slerpDrive == arm && player.Joint(c.hand)->slerpDrive == hand; };
		// Taken before the key goes down, as the reference for what the reset must bring back.
		const Rukkus::DriveRecord standingArm = player.Drive(c.arm);
		const Rukkus::DriveRecord standingHand = player.Drive(c.hand);

		world.Inputs().*c.key = true;
		world.Steps(10);
		EXPECT_TRUE(drivesAre(player.armsPoseJointDrive, player.armsPoseJointDrive));
		world.Inputs().*c.key = false;
		world.Steps(1);
		EXPECT_TRUE(drivesAre(player.noJointDrive, player.noJointDrive));
		// The release step counts too: 1 + 8 steps are 0.18 s and two more make 0.22 s, so the
		// checks lie on either side of the 0.2 s reset.
		world.Steps(8); // 0.18 s after the release
		EXPECT_TRUE(drivesAre(player.noJointDrive, player.noJointDrive));
		world.Steps(2); // 0.22 s
		EXPECT_TRUE(drivesAre(standingArm, standingHand));

		// Held again before the reset is due: the reset leaves the stiff arm alone.
		world.Inputs().*c.key = true;
		// Released for 5 steps, or 0.1 s, then held for 10 more. The reset falls due 0.1 s into
		// the second hold, and the check comes 0.1 s after that.
		world.Steps(5);
		world.Inputs().*c.key = false;
		world.Steps(5);
		world.Inputs().*c.key = true;
		world.Steps(10);
		EXPECT_TRUE(drivesAre(player.armsPoseJointDrive, player.armsPoseJointDrive));
	}
}

// Two timers are at work: the raise counts from the start of the guard, the reset from its
// release. A long guard meets them in that order, a short tap in the reverse order.
TEST(RK_ControllerAttacks, ShieldIsUpFrom0_4sAfterTheGuardStartsUntilItsReset)
{
	gametest::AttackWorld world;
	Rukkus::RK_Dependencies& hub = world.Hub();
	const eng::BoxCollider& shield = *hub.controller->shieldObject->shieldCollider;
	const eng::SceneObject& glove =
	    hub.player->handLeftJoint->GetSceneObject().GetComponentInChildren<Rukkus::GloveTwister>()->GetSceneObject();
	EXPECT_FALSE(shield.enabled) << "the shield starts down";

	// A guard held for 1 s.
	world.Inputs().keyPunchLeft_Input = true;
	world.Steps(1);
	// The glove turns in the first step of the guard, long before the shield comes up, and turns
	// back in the release step, while the shield is still up.
	EXPECT_LT(DegreesBetween(glove.GetLocalRotation(), Quat::Euler(0.0f, 0.0f, 61.398f)), 0.01f);
	world.Steps(18); // 0.38 s
	EXPECT_FALSE(shield.enabled);
	world.Steps(2); // 0.42 s
	EXPECT_TRUE(shield.enabled);
	// This completes 50 steps, or 1 s, of holding: 1 + 18 + 2 + 29.
	world.Steps(29);
	world.Inputs().keyPunchLeft_Input = false;
	world.Steps(1);
	EXPECT_LT(DegreesBetween(glove.GetLocalRotation(), Quat::Identity()), 0.01f);
	world.Steps(8); // 0.18 s after the release
	EXPECT_TRUE(shield.enabled);
	world.Steps(2); // 0.22 s
	EXPECT_FALSE(shield.enabled);

	// A 0.1 s tap: its reset comes first, then its own sequence raises the
	// shield at 0.4 s, and the shield stays up until a later guard's reset.
	world.Inputs().keyPunchLeft_Input = true;
	world.Steps(5);
	world.Inputs().keyPunchLeft_Input = false;
	// The tap ends at 0.1 s, so its reset is due at 0.3 s. At 0.32 s that has passed and the raise
	// at 0.4 s is still to come, which shows that letting go early does not cancel the raise.
	world.Steps(11); // 0.32 s after the start
	EXPECT_FALSE(shield.enabled);
	world.Steps(5); // 0.42 s
	EXPECT_TRUE(shield.enabled);
	world.Steps(100);
	EXPECT_TRUE(shield.enabled);
}

// The weapon hangs under the right hand's holder, and its collider is listed in weaponOnNonAtk.
// The punch must switch that collider on in its first step and leave it on until the reset 0.2 s
// after the release.
TEST(RK_ControllerAttacks, AStrikeColliderOfAWeaponInTheRightHandIsOnFromThePunchUntilItsReset)
{
	gametest::AttackWorld world;
	Rukkus::RK_Dependencies& hub = world.Hub();
	eng::SceneObject& weapon = world.GetScene().CreateObject("Weapon", &hub.weapons->equipRight->GetSceneObject());
	eng::BoxCollider& strike = weapon.AddComponent<eng::BoxCollider>();
	strike.size = {0.02f, 0.02f, 0.02f};
	// It starts off, so that finding it on after one step can only come from the punch.
	strike.enabled = false;
	weapon.AddComponent<Rukkus::RK_WeaponAttributes>().weaponOnNonAtk = {&strike};

	world.Inputs().keyPunchRight_Input = true;
	world.Steps(1);
	EXPECT_TRUE(strike.enabled);
	world.Steps(10);
	world.Inputs().keyPunchRight_Input = false;
	// The first of these nine steps is the release itself; two more reach 0.22 s, past the reset.
	world.Steps(9); // 0.18 s after the release
	EXPECT_TRUE(strike.enabled);
	world.Steps(2);
	EXPECT_FALSE(strike.enabled);
}

// The target is tracked in all four cases, so the grounded ones also show that a kick from the
// ground ignores it and goes along the hips' forward direction.
TEST(RK_ControllerAttacks, AKickThrowsTheShoeByItsChargeAheadOnTheGroundAndAtTheTargetInTheAir)
{
	struct Case
	{
		const char* name;
		bool left;
		bool grounded;
	};
	for (const Case& c : {Case{"left, on the ground", true, true}, Case{"right, on the ground", false, true},
	                      Case{"left, in the air", true, false}, Case{"right, in the air", false, false}})
	{
		SCOPED_TRACE(c.name);
		gametest::AttackWorld world;
		Rukkus::RK_Dependencies& hub = world.Hub();
		RK_Controller& controller = *hub.controller;
		const eng::Vec3 probeAt{-6.0f, 3.0f, 0.0f};
		eng::RigidBody& probe = AddProbe(world, probeAt, 0.5f);
		(c.left ? controller.leftShoe : controller.rightShoe) = &probe;
		// The fighter template tones kicks down for its own feet; the probe
		// takes the full strength, whose goal is 2000.
		controller.kickForce = 20.0f;
		eng::SceneObject& target = world.GetScene().CreateObject("Target");
		// The offset (3, 0, 4) has length 5, hence the aim (0.6, 0, 0.8) for the kicks in the air.
		target.SetPosition(probeAt + eng::Vec3{3.0f, 0.0f, 4.0f});
		TrackNode(controller, target);
		if (!c.grounded)
			hub.state->groundLayer = {}; // nothing below counts as ground
		// A reference into the input snapshot, so assigning to it presses or releases the chosen
		// leg's key.
		bool& key = c.left ? world.Inputs().keyKickLeft_Input : world.Inputs().keyKickRight_Input;

		key = true;
		world.Steps(10);
		// 1 - 0.95^10 is about 0.401, so ten steps toward 2000 give about 803.
		const float charge = ChargeAfter(10, controller.kickForce * 100.0f);
		EXPECT_NEAR(c.left ? controller.GetKickLeftRamp() : controller.GetKickRightRamp(), charge, charge * 1e-4f);
		EXPECT_TRUE(controller.kicking);
		// Speed and aim are read before the release step, because the kick itself changes the
		// hips' motion.
		const float rootRiseBefore = hub.player->rootPhysics->GetVelocity().y;
		const eng::Vec3 aim =
		    c.grounded ? hub.player->rootPhysics->GetSceneObject().Forward() : eng::Vec3{0.6f, 0.0f, 0.8f};
		key = false;
		world.Steps(1);
		// The charge is the speed itself, whatever the shoe's mass: about 803 m/s here, where an
		// impulse on the 0.5 kg probe would give twice that.
		EXPECT_NEAR(eng::Distance(probe.GetVelocity(), aim * charge), 0.0f, charge * 1e-3f);
		EXPECT_FALSE(controller.kicking);
		// The hop of a kick on the ground; none in the air.
		const float rootRise = hub.player->rootPhysics->GetVelocity().y - rootRiseBefore;
		if (c.grounded)
			EXPECT_GT(rootRise, 1.0f);
		else
			EXPECT_LT(rootRise, 0.5f);
	}
}

// The right key goes down three steps before the left, so the right leg is already kicking when
// the left one asks. On the ground the left must neither start nor charge; in the air it does
// both.
TEST(RK_ControllerAttacks, OnTheGroundAKickWaitsForTheOtherLegsKickInTheAirBothGo)
{
	for (const bool grounded : {true, false})
	{
		SCOPED_TRACE(grounded ? "on the ground" : "in the air");
		gametest::AttackWorld world;
		Rukkus::RK_Dependencies& hub = world.Hub();
		const RK_Controller& controller = *hub.controller;
		if (!grounded)
			hub.state->groundLayer = {};
		world.Inputs().keyKickRight_Input = true;
		world.Steps(3);
		world.Inputs().keyKickLeft_Input = true;
		world.Steps(3);
		EXPECT_TRUE(controller.kickingRight);
		EXPECT_EQ(controller.kickingLeft, !grounded);
		EXPECT_EQ(controller.GetKickLeftRamp() > 0.0f, !grounded);
		// The release of the right kick comes after the left kick's turn in a
		// step, so the left kick starts in the step after it.
		world.Inputs().keyKickRight_Input = false;
		// The first step releases the right kick, and the second lets the left one start, its key
		// having been down all along.
		world.Steps(2);
		EXPECT_TRUE(controller.kickingLeft) << "free to start once the right kick has gone";
		EXPECT_TRUE(controller.kicking);
	}
}

// The leg and foot stay without drive for 0.3 s, longer than the 0.2 s of an arm, and then the
// drives and the leg's target return together.
TEST(RK_ControllerAttacks, AKickedLegGetsItsStandingDriveAndRestPoseBack0_3sAfterTheRelease)
{
	gametest::AttackWorld world;
	Rukkus::RK_Dependencies& hub = world.Hub();
	RK_Player& player = *hub.player;
	const Rukkus::RK_Procedural& procedural = *hub.procedural;
	world.Inputs().keyKickLeft_Input = true;
	world.Steps(10);
	// Confirms that the kick has really moved the leg's target away from rest; otherwise the final
	// check would pass without any return.
	EXPECT_GT(DegreesBetween(player.legLeftJoint->targetRotation, procedural.legLeftTarget), 30.0f);
	world.Inputs().keyKickLeft_Input = false;
	world.Steps(1);
	EXPECT_EQ(player.legLeftJoint->slerpDrive, player.noJointDrive);
	EXPECT_EQ(player.footLeftJoint->slerpDrive, player.noJointDrive);
	// With the release step this makes 14 steps, or 0.28 s; two more give 0.32 s, so the 0.3 s
	// reset lies between the checks.
	world.Steps(13); // 0.28 s after the release
	EXPECT_EQ(player.legLeftJoint->slerpDrive, player.noJointDrive);
	world.Steps(2); // 0.32 s
	EXPECT_EQ(player.legLeftJoint->slerpDrive, player.legLeftJointDrive);
	EXPECT_EQ(player.footLeftJoint->slerpDrive, player.footLeftJointDrive);
	EXPECT_LT(DegreesBetween(player.legLeftJoint->targetRotation, procedural.legLeftTarget), 1.0f);
}

} // namespace
