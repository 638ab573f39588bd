/*
 * Handles a weapon's contacts and its state between them. OnCollisionEnter passes a contact to
 * Strike, which severs or takes health, and then to Pierce, which may joint the weapon to what it
 * met. OnLateUpdate follows the pierced flag and the joint: when the joint is gone it gives the
 * weapon a parent again, and it sets the layer while the weapon is free. Shots share the region
 * lookup through ShotDamage.
 */
#include "weapons/RK_WeaponAttributes.h"

#include "body/FighterLayer.h"
#include "body/RK_Dependencies.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"
#include "effects/RK_ObjectOutOfBound.h"

#include "eng/ComponentRegistry.h"
#include "eng/ConfigurableJoint.h"
#include "eng/Engine.h"
#include "eng/FixedJoint.h"
#include "eng/Layers.h"
#include "eng/Scene.h"

#include <functional>

namespace Rukkus
{

namespace
{

/// Seconds a fresh pierce holds whatever pulls on it.
constexpr float cPierceArmSeconds = 0.3f;

bool IsLayer(int layer, const char* name)
{
	// A name without a layer matches nothing, so the caller's test simply fails.
	const std::optional<int> named = eng::Layers::NameToLayer(name);
	return named.has_value() && *named == layer;
}

float ByRegion(EBodyRegion region, float head, float trunk, float limb)
{
	switch (region)
	{
	case EBodyRegion::Head:
		return head;
	case EBodyRegion::Trunk:
		return trunk;
	case EBodyRegion::Limb:
		return limb;
	case EBodyRegion::None:
		break;
	}
	// None takes no health, and Hit stops on 0 before it counts a blow.
	return 0.0f;
}

/// Runs visit on the object and every object below it.
void ForTree(eng::SceneObject& object, const std::function<void(eng::SceneObject&)>& visit)
{
	visit(object);
	for (eng::SceneObject* child : object.GetChildren())
		ForTree(*child, visit);
}

} // namespace

// SetLayer later overwrites the layer of the whole weapon, so its own is kept here for when it is
// let go.
void RK_WeaponAttributes::OnStart() { thisWeaponLayerRecord = GetSceneObject().layer; }

namespace
{

// A held weapon hangs in its holder's tree, so it never strikes its holder.
bool Foreign(const eng::Collision& collision, const eng::SceneObject& weapon)
{
	// Comparing roots also covers a stuck weapon: it hangs under the struck object, so contacts
	// within that tree are ignored. The null test lets the methods behind this check dereference
	// sceneObject.
	return collision.sceneObject != nullptr && &collision.sceneObject->GetRoot() != &weapon.GetRoot();
}

} // namespace

void RK_WeaponAttributes::OnCollisionEnter(const eng::Collision& collision)
{
	if (!Foreign(collision, GetSceneObject()))
		return;
	// Strike comes first because Pierce moves the weapon into the struck object's tree, where
	// Foreign would reject the same contact.
	Strike(collision);
	Pierce(collision);
}

void RK_WeaponAttributes::Strike(const eng::Collision& collision)
{
	// Checked again here because Strike is public and also takes contacts of the holding hand,
	// which don't pass through OnCollisionEnter above.
	if (!Foreign(collision, GetSceneObject()) || collision.relativeVelocity.Length() < impactRequiredDamage)
		return;
	if (isBlade)
		Sever(collision);
	else
		Hit(collision);
}

void RK_WeaponAttributes::Sever(const eng::Collision& collision) const
{
	if (RK_ImpactDetect* part = collision.sceneObject->GetComponent<RK_ImpactDetect>())
		part->DismemberOnCommand();
}

void RK_WeaponAttributes::Hit(const eng::Collision& collision)
{
	RK_Dependencies* fighter = RK_Dependencies::Of(*collision.sceneObject);
	RK_Health* health = fighter != nullptr ? fighter->health.Get() : nullptr;
	if (health == nullptr)
		return;
	const float damage = RegionDamage(*fighter, *collision.sceneObject);
	if (damage <= 0.0f)
		return;
	// m_blows decides how much of the damage counts at this time; health falls by that amount, not
	// by the full damage.
	if (const float added = m_blows.Add(*fighter, damage, GetScene().GetEngine().GetTime().time); added > 0.0f)
		health->SetDamage(added);
}

float RK_WeaponAttributes::RegionDamage(const RK_Dependencies& fighter, const eng::SceneObject& struck) const
{
	return ByRegion(RegionOf(fighter, struck), headHitDamage, bodyHitDamage, limbHitDamage);
}

float RK_WeaponAttributes::ShotDamage(EBodyRegion region) const
{
	// Same mapping as RegionDamage with the shot values: by default a trunk shot takes 30 where a
	// trunk hit takes 10.
	return ByRegion(region, headShotDamage, bodyShotDamage, limbShotDamage);
}

void RK_WeaponAttributes::Pierce(const eng::Collision& collision)
{
	const int layer = collision.layer;
	const bool fighter = IsFighterLayer(layer);
	// The speed limit is separate from Strike's: with the defaults a contact at 30 m/s sticks (25)
	// but does no damage (50). Only fighters and the Objects layer can be pierced, and both sides
	// need a rigid body for the joint.
	if (!canPierce || pierced || collision.relativeVelocity.Length() < pierceForceRequired ||
	    collision.rigidBody == nullptr || weaponPhysics == nullptr || !(fighter || IsLayer(layer, "Objects")))
		return;
	// Set before anything else changes, so that further contacts don't add a second joint.
	pierced = true;
	eng::FixedJoint& joint = weaponPhysics->GetSceneObject().AddComponent<eng::FixedJoint>();
	joint.connectedBody = collision.rigidBody;

	eng::SceneObject& struck = *collision.sceneObject;
	// Has to be read before SetParent replaces it; OnLateUpdate falls back on it when a held
	// weapon comes free and no hand is found.
	weaponPrevParent = GetSceneObject().GetParent();
	GetSceneObject().SetParent(&struck, true);

	const eng::TemplateRef& effect = fighter ? piercePlayerParticle : pierceObjectParticle;
	// On a fighter the effect sits at the struck part's position; on an object it sits at the
	// attack point, or at the object's position when there is none.
	const eng::Vec3 at = fighter || attackPoint == nullptr ? struck.GetPosition() : attackPoint->GetPosition();
	if (effect)
	{
		eng::SceneObject& shown = GetScene().Instantiate(*effect, at, eng::Quat::Identity());
		shown.SetParent(&struck, true);
		// Local scale one makes the effect's size follow the struck object's scale.
		shown.SetLocalScale(eng::Vec3::One());
	}
	Invoke("SetBreakForce", cPierceArmSeconds, [this] { SetBreakForce(); });
}

void RK_WeaponAttributes::SetBreakForce()
{
	// Looked up again rather than captured by the timer, since the joint may have gone in the
	// meantime.
	if (eng::FixedJoint* joint = PierceJoint())
		joint->breakForce = breakForceRequired;
}

eng::SceneObject* RK_WeaponAttributes::HoldingHand() const
{
	// The hold joint is a ConfigurableJoint on the weapon and the pierce joint a FixedJoint, so
	// the two lookups never mix them up.
	const eng::ConfigurableJoint* hold = GetComponent<eng::ConfigurableJoint>();
	return hold != nullptr && hold->connectedBody != nullptr ? &hold->connectedBody->GetSceneObject() : nullptr;
}

eng::FixedJoint* RK_WeaponAttributes::PierceJoint() const
{
	return weaponPhysics != nullptr ? weaponPhysics->GetSceneObject().GetComponent<eng::FixedJoint>() : nullptr;
}

void RK_WeaponAttributes::OnLateUpdate()
{
	if (canPierce)
	{
		eng::FixedJoint* joint = PierceJoint();
		// A joint left over from a pierce that ended goes at the next step.
		if (!pierced && joint != nullptr)
			joint->breakForce = 0.0f;
		// Torn out, or pulled out by a pickup: back under the hand that holds
		// it (where it was when it stuck, unless it was picked up stuck), or
		// among the loose weapons.
		if (pierced && joint == nullptr)
		{
			// Cleared first, so the reset switch and the layer below already treat the weapon as
			// free in this same update.
			pierced = false;
			eng::SceneObject* hand = HoldingHand();
			GetSceneObject().SetParent(
			    weaponAssigned ? (hand != nullptr ? hand : weaponPrevParent.Get()) : weaponContainer.Get(), true);
		}
	}
	// The out-of-bounds reset runs only for a loose weapon; otherwise it could act on one that is
	// held or stuck.
	if (RK_ObjectOutOfBound* reset = GetComponent<RK_ObjectOutOfBound>())
		reset->enabled = !weaponAssigned && !pierced;
	// While stuck, GetRoot is the root of the struck object, whose layer is not the holder's, so
	// the layer stays as it was until the weapon is free.
	if (!pierced)
		SetLayer(weaponAssigned ? GetSceneObject().GetRoot().layer : thisWeaponLayerRecord);
}

void RK_WeaponAttributes::SetLayer(int layer)
{
	ForTree(GetSceneObject(), [layer](eng::SceneObject& object) { object.layer = layer; });
}

void RK_WeaponAttributes::Register(eng::ComponentRegistry& registry)
{
	using A = RK_WeaponAttributes;
	// weaponAssigned and pierced are left out: they are state that changes during play, not scene
	// data.
	registry.Register<A>("RK_WeaponAttributes")
	    .Field("isBlade", &A::isBlade)
	    .Field("attackForce", &A::attackForce)
	    .Field("attackPoint", &A::attackPoint)
	    .Field("weaponPhysics", &A::weaponPhysics)
	    .Field("impactRequiredDamage", &A::impactRequiredDamage)
	    .Field("headHitDamage", &A::headHitDamage)
	    .Field("bodyHitDamage", &A::bodyHitDamage)
	    .Field("limbHitDamage", &A::limbHitDamage)
	    .Field("attackSounds", &A::attackSounds)
	    .Field("canPierce", &A::canPierce)
	    .Field("pierceForceRequired", &A::pierceForceRequired)
	    .Field("breakForceRequired", &A::breakForceRequired)
	    .Field("piercePlayerParticle", &A::piercePlayerParticle)
	    .Field("pierceObjectParticle", &A::pierceObjectParticle)
	    .Field("isGun", &A::isGun)
	    .Field("burst", &A::burst)
	    .Field("fireRate", &A::fireRate)
	    .Field("recoilForce", &A::recoilForce)
	    .Field("hitForce", &A::hitForce)
	    .Field("shell", &A::shell)
	    .Field("shootPoint", &A::shootPoint)
	    .Field("shellPoint", &A::shellPoint)
	    .Field("headShotDamage", &A::headShotDamage)
	    .Field("bodyShotDamage", &A::bodyShotDamage)
	    .Field("limbShotDamage", &A::limbShotDamage)
	    .Field("hitPlayerParticle", &A::hitPlayerParticle)
	    .Field("hitObjectParticle", &A::hitObjectParticle)
	    .Field("headShotParticle", &A::headShotParticle)
	    .Field("weaponHandleColliders", &A::weaponHandleColliders)
	    .Field("gunSounds", &A::gunSounds)
	    .Field("bulletHitPlayerSound", &A::bulletHitPlayerSound)
	    .Field("bulletHitObjectSound", &A::bulletHitObjectSound)
	    .Field("weaponOnNonAtk", &A::weaponOnNonAtk)
	    .Field("weaponContainer", &A::weaponContainer);
}

} // namespace Rukkus
