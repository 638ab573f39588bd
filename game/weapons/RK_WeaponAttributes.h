#pragma once

#include "weapons/BodyRegion.h"
#include "weapons/WeaponBlows.h"

#include "eng/AudioClip.h"
#include "eng/Collider.h"
#include "eng/Collision.h"
#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
class FixedJoint;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// A weapon object's own description and what its contacts do. A blade cuts
/// off the body part it meets, any other weapon takes health by the region it
/// meets, and a piercing weapon sticks into what it meets through a fixed
/// joint that can be torn out 0.3 s later. Contacts count whether the weapon
/// is held, thrown or lying free: only their speed and what they meet matter.
/// After each frame it keeps the weapon's layer and its out-of-bounds reset
/// in step with whether it is held or stuck.
class RK_WeaponAttributes : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	// --- Melee ------------------------------------------------------------------------
	/// Contacts sever instead of taking health.
	bool isBlade = false;
	/// Strike strength a holding hand takes on; a right punch charges toward
	/// 100 times this (a bare fist is 14).
	float attackForce = 14.0f;
	/// Where strike impulses are applied while held; also where an object
	/// pierce shows its effect.
	eng::Ref<eng::SceneObject> attackPoint;
	/// The weapon's rigid body: what punches push while it is held, and the
	/// carrier of the pierce joint.
	eng::Ref<eng::RigidBody> weaponPhysics;
	/// Contact speed (m/s) at or above which a contact hits, default 50.
	float impactRequiredDamage = 50.0f;
	/// Health taken by a hit on the head (default 20), on the hips or trunk
	/// (10), on an arm, hand, leg or foot (5).
	float headHitDamage = 20.0f;
	float bodyHitDamage = 10.0f;
	float limbHitDamage = 5.0f;
	/// Strike clips a holding hand plays.
	std::vector<eng::AudioClipRef> attackSounds;

	// --- Piercing -----------------------------------------------------------------------
	bool canPierce = false;
	/// Contact speed (m/s) at or above which it sticks, default 25.
	float pierceForceRequired = 25.0f;
	/// Break force (N) of the pierce joint once armed, 0.3 s after sticking;
	/// default 30000.
	float breakForceRequired = 30000.0f;
	eng::TemplateRef piercePlayerParticle;
	eng::TemplateRef pierceObjectParticle;

	// --- Guns (aimed and fired by the fighter's weapon handling) -------------------------
	bool isGun = false;
	/// Hits on a body part also cut it off.
	bool burst = false;
	/// Seconds between two shots of one hand, default 0.25.
	float fireRate = 0.25f;
	/// Upward impulse on the firing hand, default 10.
	float recoilForce = 10.0f;
	/// Impulse on a body a shot strikes, default 100.
	float hitForce = 100.0f;
	eng::TemplateRef shell;
	/// Muzzle: where shots start and the flash shows.
	eng::Ref<eng::SceneObject> shootPoint;
	/// Where a spent casing is thrown out, with its rotation.
	eng::Ref<eng::SceneObject> shellPoint;
	/// Health taken by a shot in the head (default 100), trunk (30), limb (10).
	float headShotDamage = 100.0f;
	float bodyShotDamage = 30.0f;
	float limbShotDamage = 10.0f;
	eng::TemplateRef hitPlayerParticle;
	eng::TemplateRef hitObjectParticle;
	eng::TemplateRef headShotParticle;
	std::vector<eng::AudioClipRef> gunSounds;
	eng::AudioClipRef bulletHitPlayerSound;
	eng::AudioClipRef bulletHitObjectSound;

	// --- Holding ------------------------------------------------------------------------
	/// Off while a hand holds the weapon, on again when it is dropped, so
	/// that the grip never fights the hand.
	std::vector<eng::Ref<eng::Collider>> weaponHandleColliders;
	/// The first of these is on only while a right punch swings the weapon.
	std::vector<eng::Ref<eng::Collider>> weaponOnNonAtk;
	/// A hand holds the weapon; written only by the fighter's weapon handling.
	bool weaponAssigned = false;
	/// The weapon is stuck in something.
	bool pierced = false;
	/// Parent of the weapon when it comes free unheld; given by the fighter
	/// whose list it is on.
	eng::Ref<eng::SceneObject> weaponContainer;

	/// Records the weapon's own layer.
	void OnStart() override;
	void OnCollisionEnter(const eng::Collision& collision) override;
	/// A contact of the weapon, or of the hand that holds it, with something
	/// else than its holder: at the hit speed a blade cuts off the part it
	/// meets and any other weapon takes health.
	void Strike(const eng::Collision& collision);
	/// Joint, reset-switch and layer upkeep, after every other update.
	void OnLateUpdate() override;

	/// Arms the pierce joint: from now on a pull above breakForceRequired
	/// tears the weapon out.
	void SetBreakForce();
	/// The health a shot of this gun takes in that region; 0 off the parts.
	float ShotDamage(EBodyRegion region) const;
	/// The pierce joint, while the weapon is stuck (or one left over).
	eng::FixedJoint* PierceJoint() const;

private:
	/// Cuts off the struck body part.
	void Sever(const eng::Collision& collision) const;
	/// Takes the struck fighter's health by the region struck, once a blow.
	void Hit(const eng::Collision& collision);
	/// Sticks into the struck body when the contact allows it.
	void Pierce(const eng::Collision& collision);
	/// The health a hit on that object of the fighter takes; 0 off its parts.
	float RegionDamage(const RK_Dependencies& fighter, const eng::SceneObject& struck) const;
	/// The hand the weapon's hold joint ties it to, or nullptr.
	eng::SceneObject* HoldingHand() const;
	/// Puts the weapon and everything below it on one layer.
	void SetLayer(int layer);

	/// The weapon's parent at the moment it stuck.
	eng::Ref<eng::SceneObject> weaponPrevParent;
	int thisWeaponLayerRecord = 0;
	WeaponBlows m_blows;
};

} // namespace Rukkus
