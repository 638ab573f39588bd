// Aiming and firing guns: the ray through the aiming cross finds the aim, the
// shot from the muzzle takes health by the region it strikes, a burst gun
// severs what it strikes, each hand fires at its gun's rate, the firing hand
// kicks up, and the arm follows the aim and goes back to rest.

#include "WeaponWorld.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "damage/RK_Health.h"
#include "input/RK_Inputs.h"
#include "motion/JointPose.h"
#include "motion/RK_Procedural.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"

#include "eng/Camera.h"
#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/Screen.h"
#include "eng/UiSystem.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

using Rukkus::EBodyPart;

constexpr int cStepsPerSecond = 50;

/// The shooter "Hero" at the origin facing +z, the player's fighter (so the
/// ray through the cross passes through its own body), holding holder's
/// weapon in the right hand; the unarmed "Dummy" 3 m ahead, facing it; a
/// camera the test points and the cross in the middle of the screen.
std::string GunArena(const std::string& holder, const std::string& extra, const std::string& weapons,
                     const std::string& dummyHolder)
{
	char hero[1024];
	std::snprintf(hero, sizeof hero,
	              R"({"template": "fighters/Fighter.json", "name": "Hero", "tag": "Player",
	                  "overrides": {"": {"RK_Inputs": {"simpleAI": false, "isMobileMode": true},
	                                     "RK_Health": {"isEnemy": false}, "RK_Camera": {"followCamera": "Camera"},
	                                     "RK_Weapons": {"weaponsHolder": %s, "weapons": %s, "crossHair": "HUD/Cross",
	                                                    "playerLayer": ["Rukkus"]}}}})",
	              holder.c_str(), weapons.c_str());
	return gametest::WeaponArena(std::string(R"(
		{"name": "Camera", "position": [0, 1.6, -2], "components": [{"type": "Camera", "fieldOfView": 60}]},
		{"name": "HUD", "components": [{"type": "UiCanvas"}],
		 "children": [{"name": "Cross", "active": false, "components": [{"type": "AimCross", "size": [40, 40]},
		                                                                  {"type": "AimCrossSteer", "dependencies": "Hero"}]}]},
		{"template": "fighters/Fighter.json", "name": "Dummy", "position": [0, 0, 3], "rotation": [0, 180, 0],
		 "overrides": {"": {"RK_Inputs": {"enabled": false}, "RK_Weapons": {"weaponsHolder": )") +
	                             dummyHolder + "}}}},\n" + hero + extra);
}

class GunWorld : public gametest::FighterWorld
{
public:
	/// extra: more scene objects, each after a comma; weapons: the shooter's
	/// list to pick up from; dummyHolder: the dummy's start-up weapon.
	explicit GunWorld(const std::string& holder, const std::string& extra = "", const std::string& weapons = "[]",
	                  const std::string& dummyHolder = "[]")
	{
		LoadText(GunArena(holder, extra, weapons, dummyHolder));
		Steps(cStepsPerSecond); // settled, the start-up weapon in hand
	}

	Rukkus::RK_Dependencies& Hero() { return Fighter("Hero"); }
	Rukkus::RK_Dependencies& Dummy() { return Fighter("Dummy"); }
	eng::SceneObject& Camera() { return *Fixture().Find("Camera"); }

	/// Puts the camera at from, looking at a world point (the cross is in the
	/// middle of the screen).
	void Look(eng::Vec3 from, eng::Vec3 at)
	{
		Camera().SetPose(from, eng::Quat::LookRotation((at - from).Normalized()));
	}
	/// Points the camera at a body part of a fighter from just behind the
	/// shooter's right hand, so that the muzzle's ray runs close to the
	/// camera's.
	void LookAtPart(const std::string& fighter, EBodyPart part)
	{
		const eng::Vec3 at = Fighter(fighter).player->Physics(part)->GetPosition();
		const eng::Vec3 hand = Hero().player->handRightPhysics->GetPosition();
		Look(hand + (hand - at).Normalized() * 0.5f, at);
	}
	void Hold(bool left, bool held)
	{
		Rukkus::RK_Inputs& inputs = *Hero().inputs;
		(left ? inputs.mouseLeft_input : inputs.mouseRight_input) = held;
	}
	/// Holds the fire button for that many frames and lets go.
	void Fire(int frames, bool left = false)
	{
		Hold(left, true);
		Steps(frames);
		Hold(left, false);
	}
	/// The objects under a container whose name is that.
	int CountUnder(const std::string& container, const std::string& name)
	{
		int count = 0;
		for (const eng::SceneObject* child : Fixture().Find("Containers/" + container)->GetChildren())
			count += child->name == name ? 1 : 0;
		return count;
	}
	float Health(const std::string& fighter) { return Fighter(fighter).health->playerHealth; }
	/// The part hangs on its joint (the hips, which have none, always do).
	bool Attached(const std::string& fighter, EBodyPart part)
	{
		return part == EBodyPart::Root ||
		       Rukkus::JointPose::IsConnected(Fighter(fighter).player.Get()->*Rukkus::RK_Player::Fields(part).joint);
	}
	int CutOff(const std::string& fighter)
	{
		int count = 0;
		for (size_t k = 0; k < Rukkus::cBodyPartCount; ++k)
			count += Attached(fighter, static_cast<EBodyPart>(k)) ? 0 : 1;
		return count;
	}
};

// One shot in each region takes that region's damage (head 100, trunk 30,
// limb 10 by default); the head shot at full health kills, and its effect
// still shows.
TEST(Guns, AShotTakesHealthByTheRegionItStrikes)
{
	struct Case
	{
		EBodyPart part;
		float damage;
	};
	const Case cases[] = {
	    {EBodyPart::Head, 100},   {EBodyPart::BodyUpper, 30}, {EBodyPart::Root, 30},
	    {EBodyPart::ArmLeft, 10}, {EBodyPart::LegRight, 10},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.part));
		GunWorld world(R"(["Hero/Weapons_Holder/Pistol"])");
		world.LookAtPart("Dummy", c.part);
		world.Fire(1);
		EXPECT_FLOAT_EQ(world.Health("Dummy"), 100.0f - c.damage);
		EXPECT_EQ(world.CountUnder("Particles", "BulletHitFlesh"), 1);
		EXPECT_EQ(world.CountUnder("Particles", "HeadShot"), c.part == EBodyPart::Head ? 1 : 0);
		EXPECT_EQ(world.CountUnder("Particles", "MuzzleFlash"), 1);
		EXPECT_EQ(world.CountUnder("Shells", "PistolCasing"), 1);
		world.Steps(2);
		EXPECT_EQ(world.Dummy().state->isAlive, c.part != EBodyPart::Head);
	}
}

/// A wall far behind the dummy to aim at, clear of it to either side.
const std::string cWall =
    R"(, {"name": "Wall", "position": [0, 3, 8], "components": [{"type": "BoxCollider", "size": [30, 6, 0.5]}]})";
/// A pistol on the ground at the shooter's left hand, on its list to pick up.
const std::string cLoosePistol =
    R"(, {"template": "weapons/Pistol.json", "name": "LoosePistol", "position": [-0.4, 0.1, 0.3]})";

/// A shooter with the rifle in its right hand and a pistol picked up into
/// its left, both guns ready; the pickup shows the cross.
class TwoGuns : public GunWorld
{
public:
	explicit TwoGuns(const std::string& extra = "")
	    : GunWorld(R"(["Hero/Weapons_Holder/Rifle"])", cLoosePistol + extra, R"(["LoosePistol"])")
	{
		Rukkus::RK_Inputs& inputs = *Hero().inputs;
		inputs.keyEquipLeft_Input = true;
		Steps(1);
		inputs.keyEquipLeft_Input = false;
		Steps(5);
	}
};

// Held down, each hand fires at once and then every fireRate seconds of its
// own gun (a frame later at most), the two hands apart: the rifle's 0.12 s
// does not wait for the pistol's 0.3 s. Every shot throws out a casing of
// its gun and flashes at its muzzle.
TEST(Guns, EachHandFiresAtItsOwnGunsRateWhileHeld)
{
	TwoGuns world(cWall);
	ASSERT_NE(world.Hero().weapons->HeldWeapon(true), nullptr) << "the pistol in the left hand";
	EXPECT_TRUE(world.Fixture().Find("HUD/Cross")->IsActiveSelf()) << "a gun picked up shows the cross";
	world.Look({0, 1.6f, -1.5f}, {3, 1.5f, 7.75f});
	world.Hold(true, true);
	world.Hold(false, true);
	struct Gun
	{
		const char* casing;
		float fireRate;
		std::vector<float> shots{};
		int seen = 0;
	};
	Gun guns[] = {{"PistolCasing", 0.3f}, {"RifleCasing", 0.12f}};
	constexpr float cFrame = 1.0f / cStepsPerSecond;
	for (int frame = 0; frame < 60; ++frame)
	{
		world.Steps(1);
		for (Gun& gun : guns)
		{
			const int now = world.CountUnder("Shells", gun.casing);
			ASSERT_LE(now - gun.seen, 1) << gun.casing << ": one shot a frame at most";
			if (now > gun.seen)
				gun.shots.push_back(static_cast<float>(frame) * cFrame);
			gun.seen = now;
		}
	}
	for (const Gun& gun : guns)
	{
		SCOPED_TRACE(gun.casing);
		ASSERT_GE(gun.shots.size(), 3u);
		EXPECT_FLOAT_EQ(gun.shots.front(), 0.0f) << "the first shot in the first frame";
		for (size_t k = 1; k < gun.shots.size(); ++k)
		{
			const float gap = gun.shots[k] - gun.shots[k - 1];
			EXPECT_GE(gap, gun.fireRate - 1e-4f) << "shot " << k;
			EXPECT_LE(gap, gun.fireRate + cFrame + 1e-4f) << "shot " << k;
		}
	}
}

// The arm, hanging with the gun pointing ahead while it aims straight ahead,
// turns after the aim: after half a second the barrel of either hand's gun
// points at the point under the cross, left, right, up and down, within
// 3 to 5 degrees for the pistol and 3 to 10 for the heavier rifle, which is
// carried muzzle up. (Shots fly from the muzzle to that point whatever the
// barrel's angle.)
TEST(Guns, TheArmTurnsTheGunToThePointUnderTheCross)
{
	const eng::Vec3 aims[] = {
	    {-3, 1.4f, 7.75f}, {3, 1.4f, 7.75f}, {0.8f, 4, 7.75f}, {1.5f, 0.3f, 7.75f}, {-5, 2.5f, 7.75f}};
	for (const bool left : {false, true})
		for (const eng::Vec3 aim : aims)
		{
			SCOPED_TRACE(::testing::Message() << (left ? "left " : "right ") << aim.x << " " << aim.y);
			TwoGuns world(cWall);
			world.Look({0, 1.6f, -1.5f}, aim);
			world.Hold(left, true);
			world.Steps(cStepsPerSecond / 2);
			const Rukkus::RK_WeaponAttributes& gun = *world.Hero().weapons->HeldWeapon(left);
			const eng::Vec3 muzzle = gun.shootPoint->GetPosition();
			EXPECT_LT(eng::AngleDegrees(gun.shootPoint->Forward(), world.Hero().weapons->shootDir - muzzle),
			          left ? 6.0f : 12.0f);
			EXPECT_TRUE(left ? world.Hero().weapons->shootingLeft : world.Hero().weapons->shootingRight);
		}
}

// A burst gun's hit on a body part cuts it off a tenth of a second later;
// its hit on the hips, which cannot be cut off, and a pistol's hit cut
// nothing.
TEST(Guns, ABurstGunSeversWhatItHitsATenthOfASecondLater)
{
	struct Case
	{
		const char* gun;
		EBodyPart part;
		bool severs;
	};
	const Case cases[] = {
	    {"Rifle", EBodyPart::HandLeft, true},
	    {"Rifle", EBodyPart::LegRight, true},
	    {"Rifle", EBodyPart::Root, false},
	    {"Pistol", EBodyPart::HandLeft, false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(::testing::Message() << c.gun << " " << static_cast<int>(c.part));
		GunWorld world(std::string(R"(["Hero/Weapons_Holder/)") + c.gun + "\"]");
		world.LookAtPart("Dummy", c.part);
		world.Fire(1);
		world.Steps(3);
		EXPECT_EQ(world.CutOff("Dummy"), 0) << "not yet";
		world.Steps(3);
		EXPECT_EQ(world.CutOff("Dummy"), c.severs ? 1 : 0);
		EXPECT_EQ(world.Attached("Dummy", c.part), !c.severs || c.part == EBodyPart::Root);
	}
}

// What a shot strikes decides its effect: a loose crate is pushed and shows
// the object effect, a wall (no body to push) too; a fighter's weapon, which
// is none of its body parts, takes no health but shows the fighter effect.
TEST(Guns, AShotOffTheBodyPartsTakesNoHealthAndShowsWhatItStruck)
{
	const std::string crate = R"(, {"template": "props/Crate.json", "name": "Crate", "position": [1.6, 0.3, 2.5]})";
	struct Case
	{
		const char* target;
		const char* effect;
	};
	const Case cases[] = {{"Crate", "BulletHitObject"},
	                      {"Wall", "BulletHitObject"},
	                      {"Dummy/Player_Container/HandRight/Hammer", "BulletHitFlesh"}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.target);
		GunWorld world(R"(["Hero/Weapons_Holder/Pistol"])", crate + cWall, "[]", R"(["Dummy/Weapons_Holder/Hammer"])");
		eng::SceneObject* target = world.Fixture().Find(c.target);
		ASSERT_NE(target, nullptr);
		// A weapon is aimed at by its striking end, clear of the hand.
		const Rukkus::RK_WeaponAttributes* weapon = target->GetComponent<Rukkus::RK_WeaponAttributes>();
		const eng::Vec3 at = weapon != nullptr ? weapon->attackPoint->GetPosition() : target->GetPosition();
		world.Look(world.Hero().player->handRightPhysics->GetPosition() + eng::Vec3{0, 0.2f, -0.5f}, at);
		world.Fire(1);
		world.Steps(1); // the push acts in the next physics step
		EXPECT_EQ(world.CountUnder("Particles", c.effect), 1);
		EXPECT_EQ(world.CountUnder("Particles", "BulletHitObject") + world.CountUnder("Particles", "BulletHitFlesh"),
		          1);
		EXPECT_FLOAT_EQ(world.Health("Dummy"), 100.0f);
		if (const eng::RigidBody* body = target->GetComponent<eng::RigidBody>())
		{
			EXPECT_GT(body->GetVelocity().Length(), 0.5f) << "pushed by the shot";
		}
	}
}

// The firing hand kicks up: in the frames after a shot it rises above where
// it is after the same shot without recoil by centimetres (the pistol's kick
// moves a whole fighter of some 150 kg), the other hand far less.
TEST(Guns, TheFiringHandKicksUp)
{
	auto handHeights = [](bool recoil)
	{
		GunWorld world(R"(["Hero/Weapons_Holder/Pistol"])", cWall);
		if (!recoil)
			world.Hero().weapons->HeldWeapon(false)->recoilForce = 0.0f;
		world.Look({0, 1.6f, -1.5f}, {3, 1.5f, 7.75f});
		world.Fire(1);
		std::vector<eng::Vec2> heights;
		for (int frame = 0; frame < 8; ++frame)
		{
			world.Steps(1);
			const Rukkus::RK_Player& body = *world.Hero().player;
			heights.push_back({body.handRightPhysics->GetPosition().y, body.handLeftPhysics->GetPosition().y});
		}
		return heights;
	};
	const std::vector<eng::Vec2> kicked = handHeights(true);
	const std::vector<eng::Vec2> still = handHeights(false);
	float firing = 0.0f, other = 0.0f;
	for (size_t k = 0; k < kicked.size(); ++k)
	{
		firing = std::max(firing, kicked[k].x - still[k].x);
		other = std::max(other, std::abs(kicked[k].y - still[k].y));
	}
	EXPECT_GT(firing, 0.015f);
	EXPECT_GT(firing, 2.0f * other);
}

// Nothing under the cross (the sky): nothing fires and the gun's tracker
// looks far ahead of the hips; the arm still aims there.
TEST(Guns, WithNothingUnderTheCrossNothingFires)
{
	GunWorld world(R"(["Hero/Weapons_Holder/Pistol"])");
	world.Look({0, 1.6f, -2}, {0, 60, 5});
	world.Hold(false, true);
	world.Steps(cStepsPerSecond / 2);
	EXPECT_EQ(world.CountUnder("Shells", "PistolCasing"), 0);
	EXPECT_EQ(world.CountUnder("Particles", "MuzzleFlash"), 0);
	EXPECT_FLOAT_EQ(world.Health("Dummy"), 100.0f);
	const Rukkus::RK_Weapons& weapons = *world.Hero().weapons;
	EXPECT_TRUE(weapons.shootingRight);
	const eng::SceneObject& tracker = *weapons.aimRightTracker;
	const eng::Vec3 ahead = world.Hero().player->rootPhysics->GetSceneObject().Forward() * 100.0f;
	EXPECT_LT(eng::AngleDegrees(tracker.Forward(), ahead - tracker.GetPosition()), 1.0f);
}

// The aim button of a hand: bare, it reaches; with a melee weapon, only the
// tracker turns to the aim; with a gun, the arm aims. Letting go of a gun's
// aim puts the arm back on its rest target and the four parts back on their
// standing drives in the next physics step.
TEST(Guns, TheAimButtonReachesAimsOrSteersTheGunArm)
{
	struct Case
	{
		const char* holder;
		bool reaches;
		bool aimsTheArm;
	};
	const Case cases[] = {{"[]", true, false},
	                      {R"(["Hero/Weapons_Holder/Club"])", false, false},
	                      {R"(["Hero/Weapons_Holder/Pistol"])", false, true}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.holder);
		GunWorld world(c.holder, cWall);
		world.Look({0, 1.6f, -1.5f}, {-3, 2.5f, 7.75f});
		const eng::SceneObject& tracker = *world.Hero().weapons->aimRightTracker;
		const eng::Quat trackerAtRest = tracker.GetLocalRotation();
		world.Hold(false, true);
		world.Steps(cStepsPerSecond / 2);
		Rukkus::RK_Dependencies& hero = world.Hero();
		EXPECT_EQ(hero.controller->reachingRight, c.reaches);
		EXPECT_EQ(hero.weapons->shootingRight, c.aimsTheArm);
		EXPECT_EQ(eng::AngleDegrees(tracker.GetLocalRotation(), trackerAtRest) > 10.0f, !c.reaches)
		    << "the tracker turns with a weapon in hand";
		EXPECT_EQ(world.CountUnder("Shells", "PistolCasing") > 0, c.aimsTheArm);

		world.Hold(false, false);
		world.Steps(1);
		EXPECT_FALSE(hero.weapons->shootingRight);
		Rukkus::RK_Player& body = *hero.player;
		if (c.aimsTheArm)
		{
			EXPECT_LT(eng::AngleDegrees(body.armRightJoint->targetRotation, hero.procedural->armRightTarget), 1.0f);
		}
		// A let-go reach hangs slack a moment before it stands stiff again.
		world.Steps(cStepsPerSecond / 2);
		for (const EBodyPart part :
		     {EBodyPart::BodyLower, EBodyPart::BodyUpper, EBodyPart::ArmRight, EBodyPart::HandRight})
			EXPECT_EQ(body.Joint(part)->slerpDrive, body.Drive(part)) << static_cast<int>(part);
	}
}

// While a gun is aimed the pointer moves the cross: walked over from the
// wall onto the dummy ahead, a few pixels a frame as a hand on the mouse
// would, it brings the shots onto the dummy. It stops at the screen's edge
// and stays still while nothing is aimed.
TEST(Guns, ThePointerWalksTheCrossOntoWhatTheGunShoots)
{
	GunWorld world(R"(["Hero/Weapons_Holder/Pistol"])", cWall);
	world.Look({0, 1.6f, -1.5f}, {3, 1.5f, 7.75f});
	const eng::Camera& camera = *world.Camera().GetComponent<eng::Camera>();
	eng::UiElement& cross = *world.Fixture().Find("HUD/Cross")->GetComponent<eng::UiElement>();
	const eng::Vec2 screen = eng::Screen::GetSize();
	Rukkus::RK_Inputs& inputs = *world.Hero().inputs;
	auto crossAt = [&] { return eng::UiSystem::Locate(cross, screen).Center(); };

	inputs.mouse_Inputs = {300, 0};
	world.Steps(5);
	EXPECT_LT((crossAt() - screen * 0.5f).Length(), 1e-3f) << "nothing aimed: the pointer leaves it";

	world.Hold(false, true);
	int frames = 0;
	for (; frames < 2 * cStepsPerSecond && world.Health("Dummy") == 100.0f; ++frames)
	{
		const eng::Vec3 chest =
		    camera.WorldToScreenPoint(world.Dummy().player->bodyUpperPhysics->GetPosition(), screen);
		const eng::Vec2 gap = eng::Vec2{chest.x, chest.y} - crossAt();
		inputs.mouse_Inputs = gap.Length() > 12.0f ? gap.Normalized() * 12.0f : gap;
		world.Steps(1);
	}
	EXPECT_GT(frames, 5) << "it started well off the dummy";
	EXPECT_LT(world.Health("Dummy"), 100.0f) << "hit after " << frames << " frames";

	inputs.mouse_Inputs = {-5000, 9000};
	world.Steps(1);
	EXPECT_NEAR(crossAt().x, 0.0f, 1e-3f);
	EXPECT_NEAR(crossAt().y, screen.y, 1e-3f);
}

} // namespace
