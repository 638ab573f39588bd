// Taking weapons into the hands and letting them go: the equip key picks up
// the nearest weapon of the fighter's list within reach and drops what the
// hand holds; the marker shows what a press would take; a cut-off hand lets
// its weapon go; a weapon stuck in something comes free when picked up.

#include "WeaponWorld.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "damage/RK_Dismemberment.h"
#include "effects/RK_ObjectOutOfBound.h"
#include "weapons/RK_WeaponHolder.h"

#include "eng/Collider.h"
#include "eng/Engine.h"
#include "eng/Layers.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

using Rukkus::RK_WeaponAttributes;
using Rukkus::RK_Weapons;

/// Long enough for an attach to have happened: it waits one frame.
constexpr int cAttachFrames = 3;

bool OnList(const RK_Weapons& weapons, const RK_WeaponAttributes& weapon)
{
	return std::any_of(weapons.weapons.begin(), weapons.weapons.end(),
	                   [&](const auto& entry) { return entry == &weapon.GetSceneObject(); });
}

bool AllEnabled(const std::vector<eng::Ref<eng::Collider>>& colliders, bool enabled)
{
	return std::all_of(colliders.begin(), colliders.end(), [&](const auto& c) { return c->enabled == enabled; });
}

TEST(RK_Weapons, TheEquipKeyDropsTheWeaponInHandAndPicksItUpAgain)
{
	gametest::WeaponWorld world(gametest::ArmedFighter("Hero", 0.0f, 0.0f, 0.0f, "[\"Hero/Weapons_Holder/Sword\"]"));
	world.Steps(25);
	Rukkus::RK_Dependencies& hero = world.Fighter("Hero");
	RK_Weapons& weapons = *hero.weapons;
	Rukkus::RK_WeaponHolder& hand = *weapons.equipRight;
	RK_WeaponAttributes* sword = world.Held("Hero");
	ASSERT_NE(sword, nullptr) << "the start-up weapon";
	const int fighterLayer = hero.GetSceneObject().layer;
	EXPECT_EQ(sword->GetSceneObject().layer, fighterLayer) << "a held weapon takes its holder's layer";
	EXPECT_FALSE(sword->GetComponent<Rukkus::RK_ObjectOutOfBound>()->enabled);
	EXPECT_FLOAT_EQ(hand.attackForce, sword->attackForce);
	EXPECT_EQ(hand.weaponPhysics, sword->weaponPhysics);

	world.PressEquip("Hero");
	EXPECT_FALSE(weapons.weaponAssignedRight);
	EXPECT_FALSE(sword->weaponAssigned);
	EXPECT_TRUE(OnList(weapons, *sword));
	EXPECT_TRUE(AllEnabled(sword->weaponHandleColliders, true));
	EXPECT_EQ(sword->GetSceneObject().GetParent(), world.Fixture().Find("Containers/Weapons"));
	EXPECT_FLOAT_EQ(hand.attackForce, hero.controller->punchForce) << "the bare hand again";
	EXPECT_EQ(hand.weaponPhysics, hero.player->handRightPhysics);
	EXPECT_EQ(sword->GetSceneObject().layer, 0) << "its own layer back by the next late update";
	EXPECT_TRUE(sword->GetComponent<Rukkus::RK_ObjectOutOfBound>()->enabled);
	world.Steps(25); // it falls at the fighter's feet

	world.PressEquip("Hero");
	EXPECT_FALSE(OnList(weapons, *sword)) << "taken off the list at once";
	EXPECT_TRUE(AllEnabled(sword->weaponHandleColliders, false));
	world.Steps(cAttachFrames);
	EXPECT_EQ(world.Held("Hero"), sword);
	EXPECT_TRUE(weapons.weaponAssignedRight);
	EXPECT_EQ(sword->GetSceneObject().GetParent(), &hand.GetSceneObject());
	EXPECT_FLOAT_EQ(hand.attackForce, sword->attackForce);
	EXPECT_EQ(sword->GetSceneObject().layer, fighterLayer);
}

// A weapon exactly at equipRange from the hips is marked and taken; a hair
// farther it is neither. Time stands still, so the distance holds.
TEST(RK_Weapons, AWeaponExactlyAtEquipRangeIsMarkedAndTakenAndOneFartherIsNot)
{
	for (const bool beyond : {false, true})
	{
		SCOPED_TRACE(beyond ? "just beyond" : "exactly at the range");
		gametest::WeaponWorld world(gametest::ArmedFighter("Hero", 0.0f, 0.0f, 0.0f, "[]", "[\"Axe\"]") + ",\n" +
		                            gametest::LooseWeapon("Axe", "Axe", {2.2f, 0.2f, 0.5f}));
		world.Steps(25);
		RK_Weapons& weapons = *world.Fighter("Hero").weapons;
		RK_WeaponAttributes& axe = world.Weapon("Axe");
		world.Fixture().GetEngine().GetTime().timeScale = 0.0f;
		const float distance =
		    eng::Distance(axe.GetSceneObject().GetPosition(), world.Fighter("Hero").player->rootPhysics->GetPosition());
		weapons.equipRange = beyond ? std::nextafter(distance, 0.0f) : distance;
		world.PressEquip("Hero");
		const eng::SceneObject& marker = *world.Fixture().Find("Containers/Marker");
		EXPECT_EQ(marker.IsActiveSelf(), !beyond);
		if (!beyond)
		{
			EXPECT_LT(eng::Distance(marker.GetPosition(), axe.GetSceneObject().GetPosition()), 1e-4f);
		}
		EXPECT_EQ(OnList(weapons, axe), beyond) << "taken off the list by the pickup";
		world.Fixture().GetEngine().GetTime().timeScale = 1.0f;
		world.Steps(cAttachFrames);
		EXPECT_EQ(world.Held("Hero") == &axe, !beyond);
	}
}

// The nearest weapon of the list is in another fighter's hand: the key does
// nothing, even with a free one farther off but within reach.
TEST(RK_Weapons, TheNearestWeaponHeldByAnotherFighterBlocksThePickup)
{
	gametest::WeaponWorld world(
	    gametest::ArmedFighter("Hero", 0.0f, 0.0f, 0.0f, "[]", "[\"Rival/Weapons_Holder/Club\", \"Knife\"]") + ",\n" +
	    gametest::ArmedFighter("Rival", 0.7f, 0.3f, -90.0f, "[\"Rival/Weapons_Holder/Club\"]") + ",\n" +
	    gametest::LooseWeapon("Knife", "Knife", {-2.0f, 0.2f, 0.0f}));
	world.Steps(25);
	ASSERT_NE(world.Held("Rival"), nullptr);
	world.PressEquip("Hero");
	world.Steps(cAttachFrames);
	EXPECT_EQ(world.Held("Hero"), nullptr);
	EXPECT_TRUE(OnList(*world.Fighter("Hero").weapons, world.Weapon("Knife")));
	EXPECT_FALSE(world.Fixture().Find("Containers/Marker")->IsActiveSelf()) << "the nearest is not free";
}

// Cutting off the left hand, or the whole left arm, lets the left weapon go;
// the left key does nothing from then on, and the right hand works on.
TEST(RK_Weapons, ACutOffHandDropsItsWeaponAndItsKeyDoesNothingMore)
{
	struct Case
	{
		const char* name;
		void (Rukkus::RK_Dismemberment::*cut)();
	};
	for (const Case& c :
	     {Case{"hand", &Rukkus::RK_Dismemberment::HandLeftSever}, Case{"arm", &Rukkus::RK_Dismemberment::ArmLeftSever}})
	{
		SCOPED_TRACE(c.name);
		gametest::WeaponWorld world(gametest::ArmedFighter("Hero", 0.0f, 0.0f, 0.0f, "[\"Hero/Weapons_Holder/Hammer\"]",
		                                                   "[\"Knife\", \"Club\"]") +
		                            ",\n" + gametest::LooseWeapon("Knife", "Knife", {-0.8f, 0.2f, 0.6f}) + ",\n" +
		                            gametest::LooseWeapon("Club", "Club", {-1.6f, 0.2f, 0.6f}));
		world.Steps(25);
		Rukkus::RK_Dependencies& hero = world.Fighter("Hero");
		RK_WeaponAttributes& knife = world.Weapon("Knife");
		world.PressEquip("Hero", true);
		world.Steps(cAttachFrames);
		ASSERT_EQ(world.Held("Hero", true), &knife);

		(*hero.dismember.*c.cut)();
		world.Steps(1);
		EXPECT_FALSE(hero.weapons->weaponAssignedLeft);
		EXPECT_FALSE(knife.weaponAssigned);
		EXPECT_TRUE(OnList(*hero.weapons, knife));
		world.Steps(25);
		world.PressEquip("Hero", true);
		world.Steps(cAttachFrames);
		EXPECT_EQ(world.Held("Hero", true), nullptr) << "the cut side takes nothing";
		EXPECT_TRUE(OnList(*hero.weapons, knife));

		world.PressEquip("Hero");
		EXPECT_EQ(world.Held("Hero"), nullptr) << "the right hand still drops";
	}
}

TEST(RK_Weapons, PickingUpAStuckWeaponPullsItOutFirst)
{
	gametest::WeaponWorld world(gametest::ArmedFighter("Hero", 0.0f, 0.0f, 0.0f, "[]", "[\"Spear\"]") + ",\n" +
	                            gametest::LooseWeapon("Spear", "Spear", {0.5f, 1.0f, 1.2f}));
	world.Steps(2);
	RK_WeaponAttributes& spear = world.Weapon("Spear");
	eng::SceneObject& post = world.GetScene().CreateObject("Post");
	post.layer = eng::Layers::NameToLayer("Objects").value();
	post.SetPosition({0.5f, 1.0f, 2.2f});
	post.AddComponent<eng::BoxCollider>().size = {0.3f, 2.0f, 0.3f};
	eng::RigidBody& postBody = post.AddComponent<eng::RigidBody>();
	postBody.isKinematic = true;
	eng::Collision contact;
	contact.relativeVelocity = {0.0f, 0.0f, 40.0f};
	contact.sceneObject = &post;
	contact.rigidBody = &postBody;
	contact.layer = post.layer;
	spear.OnCollisionEnter(contact);
	ASSERT_TRUE(spear.pierced);
	world.Steps(23);
	ASSERT_NE(spear.PierceJoint(), nullptr) << "still stuck";

	world.PressEquip("Hero");
	world.Steps(cAttachFrames);
	EXPECT_EQ(spear.PierceJoint(), nullptr) << "released at the next step";
	EXPECT_FALSE(spear.pierced);
	EXPECT_EQ(world.Held("Hero"), &spear);
	EXPECT_EQ(spear.GetSceneObject().GetParent(), &world.Fighter("Hero").weapons->equipRight->GetSceneObject());
}

// The aiming cross: the start-up gun leaves it alone; a gun picked up shows
// it; dropping one of two guns leaves it, dropping the last hides it.
TEST(RK_Weapons, TheCrossShowsWhileAGunPickedUpIsInHand)
{
	gametest::WeaponWorld world(
	    R"({"name": "Cross", "active": false},)" +
	    gametest::ArmedFighter("Hero", 0.0f, 0.0f, 0.0f, "[\"Hero/Weapons_Holder/Pistol\"]", "[\"Rifle\"]") + ",\n" +
	    gametest::LooseWeapon("Rifle", "Rifle", {-0.8f, 0.2f, 0.6f}));
	RK_Weapons& weapons = *world.Fighter("Hero").weapons;
	weapons.crossHair = world.Fixture().Find("Cross");
	const eng::SceneObject& cross = *weapons.crossHair;
	world.Steps(25);
	ASSERT_NE(world.Held("Hero"), nullptr);
	EXPECT_FALSE(cross.IsActiveSelf()) << "the start-up gun";
	world.PressEquip("Hero", true);
	world.Steps(cAttachFrames);
	ASSERT_NE(world.Held("Hero", true), nullptr);
	EXPECT_TRUE(cross.IsActiveSelf());
	world.PressEquip("Hero");
	EXPECT_TRUE(cross.IsActiveSelf()) << "the other hand still holds a gun";
	world.PressEquip("Hero", true);
	EXPECT_FALSE(cross.IsActiveSelf());
}

} // namespace
