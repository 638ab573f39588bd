// What a weapon's contacts do: blunt hits take health by region at the hit
// speed, blades cut off the part they meet, nothing happens to the holder,
// and a piercing weapon sticks into fighters and objects, holds 0.3 s and
// tears out under a hard pull.

#include "WeaponWorld.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"

#include "eng/Collider.h"
#include "eng/FixedJoint.h"
#include "eng/Layers.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Rukkus::EBodyPart;
using Rukkus::RK_WeaponAttributes;

/// A contact of the weapon with a body at speed, as the physics reports it.
eng::Collision ContactWith(eng::RigidBody& struck, float speed)
{
	eng::Collision contact;
	contact.relativeVelocity = {0.0f, 0.0f, -speed};
	contact.sceneObject = &struck.GetSceneObject();
	contact.rigidBody = &struck;
	contact.collider = struck.GetComponent<eng::Collider>();
	contact.layer = struck.GetSceneObject().layer;
	return contact;
}

/// Physics steps (0.02 s) after which a weapon's next contact is a blow of its own.
constexpr int cStepsPastABlow = static_cast<int>(Rukkus::WeaponBlows::cBlowSeconds / 0.02f) + 1;

/// A bare dummy at the origin and one loose weapon of each kind a few metres off.
class WeaponContact : public ::testing::Test
{
protected:
	WeaponContact()
	    : world(gametest::ArmedFighter("Dummy", 0.0f, 0.0f) + ",\n" +
	            gametest::LooseWeapon("Club", "Club", {3, 0.2f, 0}) + ",\n" +
	            gametest::LooseWeapon("Sword", "Sword", {4, 0.2f, 0}) + ",\n" +
	            gametest::LooseWeapon("Spear", "Spear", {5, 0.2f, 4}))
	{
		world.Steps(5);
	}

	Rukkus::RK_Dependencies& Dummy() { return world.Fighter("Dummy"); }
	eng::RigidBody& Part(EBodyPart part) { return *Dummy().player->Physics(part); }
	float Health() { return Dummy().health->playerHealth; }
	bool Severed(EBodyPart part) { return Dummy().dismember->IsSevered(Part(part).GetSceneObject()); }

	gametest::WeaponWorld world;
};

TEST_F(WeaponContact, ABluntHitTakesHealthByRegionFromTheHitSpeedOn)
{
	struct Case
	{
		const char* name;
		EBodyPart part;
		float belowHitSpeed; ///< m/s under impactRequiredDamage
		float damage;
	};
	RK_WeaponAttributes& club = world.Weapon("Club");
	for (const Case& c : {Case{"head at the hit speed", EBodyPart::Head, 0.0f, club.headHitDamage},
	                      Case{"head just below it", EBodyPart::Head, 0.01f, 0.0f},
	                      Case{"hips", EBodyPart::Root, 0.0f, club.bodyHitDamage},
	                      Case{"trunk", EBodyPart::BodyUpper, 0.0f, club.bodyHitDamage},
	                      Case{"hand", EBodyPart::HandLeft, 0.0f, club.limbHitDamage},
	                      Case{"foot", EBodyPart::FootRight, 0.0f, club.limbHitDamage}})
	{
		SCOPED_TRACE(c.name);
		// Each case a blow of its own.
		world.Steps(cStepsPastABlow);
		const float before = Health();
		club.OnCollisionEnter(ContactWith(Part(c.part), club.impactRequiredDamage - c.belowHitSpeed));
		EXPECT_FLOAT_EQ(before - Health(), c.damage);
		EXPECT_FALSE(Severed(c.part)) << "blunt weapons do not cut";
	}
	// A collider of a fighter that is none of its parts (the glove) takes nothing.
	eng::SceneObject& glove = *world.Fixture().Find("Dummy/Player_Container/HandRight/GloveRight");
	eng::Collision onGlove = ContactWith(Part(EBodyPart::HandRight), 500.0f);
	onGlove.sceneObject = &glove;
	world.Steps(cStepsPastABlow);
	const float before = Health();
	club.OnCollisionEnter(onGlove);
	EXPECT_FLOAT_EQ(Health(), before);
}

// One swing meets a fighter with several parts in a few steps (a hammer on
// the trunk, an arm and the head): the blow takes what its hardest-hit part
// takes, not the sum (an enemy's hammer took 57 of the player's 100 at once).
TEST_F(WeaponContact, OneSwingsContactsWithAFighterAreOneBlow)
{
	RK_WeaponAttributes& club = world.Weapon("Club");
	const float speed = club.impactRequiredDamage + 20.0f;
	const float start = Health();
	club.OnCollisionEnter(ContactWith(Part(EBodyPart::BodyUpper), speed));
	club.OnCollisionEnter(ContactWith(Part(EBodyPart::ArmLeft), speed));
	world.Steps(1);
	club.OnCollisionEnter(ContactWith(Part(EBodyPart::Head), speed));
	club.OnCollisionEnter(ContactWith(Part(EBodyPart::Head), speed));
	EXPECT_FLOAT_EQ(start - Health(), club.headHitDamage) << "the trunk's share, then the rest up to the head's";

	// The next swing is a blow of its own.
	world.Steps(cStepsPastABlow);
	club.OnCollisionEnter(ContactWith(Part(EBodyPart::HandLeft), speed));
	EXPECT_FLOAT_EQ(start - Health(), club.headHitDamage + club.limbHitDamage);

	// Another weapon's contact in the same moment is another blow.
	RK_WeaponAttributes& spear = world.Weapon("Spear");
	const float before = Health();
	spear.OnCollisionEnter(ContactWith(Part(EBodyPart::FootLeft), spear.impactRequiredDamage));
	EXPECT_FLOAT_EQ(before - Health(), spear.limbHitDamage);
}

// A charged club or hammer now and then meets a part at 1300 to 1600 m/s:
// the part's own contact takes it as a knock, not as a cut.
TEST_F(WeaponContact, TheHardestBluntBlowsCutNothing)
{
	RK_WeaponAttributes& club = world.Weapon("Club");
	for (const EBodyPart part : {EBodyPart::ArmLeft, EBodyPart::BodyUpper, EBodyPart::Head})
	{
		eng::Collision blow;
		blow.relativeVelocity = {0.0f, 0.0f, 1600.0f};
		blow.sceneObject = &club.GetSceneObject();
		blow.rigidBody = club.weaponPhysics.Get();
		blow.layer = club.GetSceneObject().layer;
		Part(part).GetSceneObject().GetComponent<Rukkus::RK_ImpactDetect>()->OnCollisionEnter(blow);
		EXPECT_FALSE(Severed(part)) << static_cast<int>(part);
	}
	EXPECT_TRUE(Dummy().state->isAlive);
}

TEST_F(WeaponContact, ABladeCutsOffThePartItMeetsAndTakesNoHealth)
{
	struct Case
	{
		const char* name;
		EBodyPart part;
		float speed;
		bool cuts;
	};
	RK_WeaponAttributes& sword = world.Weapon("Sword");
	const float hit = sword.impactRequiredDamage;
	for (const Case& c : {Case{"a foot below the hit speed", EBodyPart::FootLeft, hit - 0.01f, false},
	                      Case{"a foot at the hit speed", EBodyPart::FootLeft, hit, true},
	                      Case{"the hips, which cannot be cut", EBodyPart::Root, 400.0f, false}})
	{
		SCOPED_TRACE(c.name);
		sword.OnCollisionEnter(ContactWith(Part(c.part), c.speed));
		EXPECT_EQ(Severed(c.part), c.cuts);
		EXPECT_FLOAT_EQ(Health(), 100.0f);
	}
	EXPECT_TRUE(Dummy().state->isAlive);
}

TEST(WeaponContactOnItsHolder, AWeaponNeverStrikesTheFighterHoldingIt)
{
	for (const std::string weapon : {"Club", "Sword"})
	{
		SCOPED_TRACE(weapon);
		gametest::WeaponWorld world(
		    gametest::ArmedFighter("Holder", 0.0f, 0.0f, 0.0f, "[\"Holder/Weapons_Holder/" + weapon + "\"]"));
		world.Steps(5);
		RK_WeaponAttributes* held = world.Held("Holder");
		ASSERT_NE(held, nullptr);
		Rukkus::RK_Dependencies& holder = world.Fighter("Holder");
		held->OnCollisionEnter(ContactWith(*holder.player->headPhysics, 500.0f));
		EXPECT_FLOAT_EQ(holder.health->playerHealth, 100.0f);
		EXPECT_FALSE(holder.dismember->IsSevered(holder.player->headPhysics->GetSceneObject()));
		EXPECT_TRUE(holder.state->isAlive);
	}
}

/// A body on a layer for the spear to meet: kinematic, like a wall or a crate.
eng::RigidBody& Target(gametest::WeaponWorld& world, const std::string& layer, eng::Vec3 at)
{
	eng::SceneObject& object = world.GetScene().CreateObject("Target " + layer);
	object.layer = eng::Layers::NameToLayer(layer).value();
	object.SetPosition(at);
	object.AddComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
	eng::RigidBody& body = object.AddComponent<eng::RigidBody>();
	body.isKinematic = true;
	return body;
}

TEST_F(WeaponContact, ASpearSticksIntoFightersAndObjectsOnly)
{
	struct Case
	{
		const char* layer;
		bool sticks;
	};
	RK_WeaponAttributes& spear = world.Weapon("Spear");
	for (const Case& c : {Case{"Default", false}, Case{"Ground", false}, Case{"Objects", true}, Case{"Rukkus", true},
	                      Case{"Rukkus (Other)", true}})
	{
		SCOPED_TRACE(c.layer);
		eng::RigidBody& target = Target(world, c.layer, {5, 0.25f, 6});
		spear.OnCollisionEnter(ContactWith(target, spear.pierceForceRequired - 0.01f));
		EXPECT_FALSE(spear.pierced) << "too slow to stick";
		spear.OnCollisionEnter(ContactWith(target, spear.pierceForceRequired));
		EXPECT_EQ(spear.pierced, c.sticks);
		EXPECT_EQ(spear.PierceJoint() != nullptr, c.sticks);
		EXPECT_EQ(spear.GetSceneObject().GetParent() == &target.GetSceneObject(), c.sticks);
		if (c.layer == std::string("Objects"))
		{
			const eng::SceneObject* splinters = target.GetSceneObject().Find("SplintersEffect");
			ASSERT_NE(splinters, nullptr) << "the object's effect, under it";
			EXPECT_LT(eng::Distance(splinters->GetPosition(), spear.attackPoint->GetPosition()), 1e-3f);
		}
		// Free again for the next layer: the pickup's release, by hand.
		if (eng::FixedJoint* joint = spear.PierceJoint())
			world.GetScene().Destroy(*joint);
		spear.pierced = false;
		spear.GetSceneObject().SetParent(nullptr, true);
		world.Steps(1);
	}
}

// Stuck in a crate, the spear holds whatever pulls on it for 0.3 s; then a
// pull above its break force tears it out, and a spear nobody holds goes back
// among the loose weapons. A lighter pull never frees it.
TEST(SpearPierce, HoldsForAFewTenthsThenTearsOutUnderAPullAboveItsBreakForce)
{
	struct Case
	{
		float pullShare; ///< of the break force, straight out of the crate
		bool tearsOut;
	};
	for (const Case& c : {Case{0.6f, false}, Case{2.0f, true}})
	{
		SCOPED_TRACE(c.pullShare);
		// On a fighter's list, so that it knows the weapon container.
		gametest::WeaponWorld world(gametest::ArmedFighter("Owner", -4.0f, 0.0f, 0.0f, "[]", "[\"Spear\"]") + ",\n" +
		                            gametest::LooseWeapon("Spear", "Spear", {0, 1, 0}));
		world.Steps(2);
		RK_WeaponAttributes& spear = world.Weapon("Spear");
		spear.weaponPhysics->useGravity = false;
		eng::RigidBody& crate = Target(world, "Objects", {0, 1, 1.3f});
		spear.OnCollisionEnter(ContactWith(crate, 30.0f));
		ASSERT_TRUE(spear.pierced);

		const eng::Vec3 out{0.0f, 0.0f, -c.pullShare * spear.breakForceRequired};
		auto pullFor = [&](float seconds)
		{
			for (int step = 0; step < static_cast<int>(seconds / 0.02f + 0.5f); ++step)
			{
				spear.weaponPhysics->AddForce(out);
				world.Steps(1);
			}
		};
		pullFor(0.28f);
		EXPECT_TRUE(spear.pierced) << "armed only 0.3 s after sticking";
		EXPECT_NE(spear.PierceJoint(), nullptr);
		pullFor(0.1f);
		EXPECT_EQ(spear.pierced, !c.tearsOut);
		EXPECT_EQ(spear.PierceJoint() == nullptr, c.tearsOut);
		const eng::SceneObject* parent =
		    c.tearsOut ? world.Fixture().Find("Containers/Weapons") : &crate.GetSceneObject();
		EXPECT_EQ(spear.GetSceneObject().GetParent(), parent) << "loose among the weapons once torn out";
	}
}

} // namespace
