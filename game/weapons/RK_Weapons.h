#pragma once

#include "eng/Component.h"
#include "eng/ConfigurableJoint.h"
#include "eng/FieldCodec.h"
#include "eng/Layers.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/PhysicsWorld.h"
#include "eng/SceneObject.h"
#include "eng/Sequence.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;
class RK_WeaponAttributes;
class RK_WeaponHolder;

/// A fighter's weapon handling: it starts the fighter with a weapon of its
/// own set in the right hand, picks up the nearest weapon of its list within
/// reach when a hand's equip key is pressed, holds it through a locked joint,
/// and drops it on the next press or when the hand is cut off. A marker shows
/// the weapon the next press would take. Holding a hand's aim button turns
/// its weapon toward what lies under the aiming cross; a gun raises the arm
/// after it and fires at that point.
class RK_Weapons : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Farthest a weapon may lie from the hips to be picked up or marked, in
	/// metres; default 3.
	float equipRange = 3.0f;
	/// The strike holders of the left and right hand.
	eng::Ref<RK_WeaponHolder> equipLeft;
	eng::Ref<RK_WeaponHolder> equipRight;
	/// The weapons this fighter may pick up; a weapon leaves the list when
	/// taken and comes back when dropped.
	std::vector<eng::Ref<eng::SceneObject>> weapons;
	/// The fighter's own weapon set, in the order the shop sells it: the
	/// player starts with the one its profile chose, an AI fighter with one at
	/// random.
	std::vector<eng::Ref<eng::SceneObject>> weaponsHolder;
	/// Weapons free to pick up are also head-tracking targets.
	bool enableWeaponHeadTrack = false;

	// Guns: the aiming cross and trackers, the flash and the layers the
	// aiming ray passes through.
	eng::TemplateRef muzzleFlash;
	eng::Ref<eng::SceneObject> aimLeftTracker, aimRightTracker, trackerPointLeft, trackerPointRight;
	/// Shown while a gun picked up is in hand; a gun the fighter starts with
	/// shows it once it is first aimed.
	eng::Ref<eng::SceneObject> crossHair;
	eng::LayerMask playerLayer;

	/// Parent of dropped weapons; the shared containers' when none. Likewise
	/// the parents of casings and gun effects, and the shared marker.
	eng::Ref<eng::SceneObject> weaponContainer, shellContainer, particleContainer;
	eng::Ref<eng::SceneObject> indicator;

	/// A weapon is held in that hand (attached, not merely on its way).
	bool weaponAssignedLeft = false;
	bool weaponAssignedRight = false;
	/// The hand is aiming a gun; punches and the guard leave that hand alone.
	bool shootingLeft = false;
	bool shootingRight = false;
	/// The world point under the aiming cross when a gun last fired.
	eng::Vec3 shootDir;

	/// Puts the start-up weapon of the set at the front of the list.
	void OnCreate() override;
	/// Takes the shared containers, hands the list its container and puts the
	/// start-up weapon in the right hand.
	void OnStart() override;
	/// The marker, the equip keys, then the guns, while the fighter is up.
	void OnUpdate() override;
	/// Aims the hands, while the fighter is up.
	void OnFixedUpdate() override;

	/// The end of a hand's pause between two shots.
	void shotRateLeft();
	void shotRateRight();
	/// Cuts off what the hand's last shot struck, if it is a body part.
	void WeaponLeftSever();
	void WeaponRightSever();

	/// Lets go of the hand's weapon; nothing without a hold joint.
	void DropWeaponLeft();
	void DropWeaponRight();
	void DropAllWeapons();
	/// The right hand swaps its weapon for the one of the set the profile
	/// chooses now, as the fighter on the menu's stage does at EQUIP: the
	/// weapon in hand goes back to the set, out of sight. Nothing when the
	/// hand holds that one already.
	void TakeChosenWeapon();

	/// The weapon a hand holds, or nullptr.
	RK_WeaponAttributes* HeldWeapon(bool left) const;
	/// The weapon the marker shows, which the equip key would take: the
	/// nearest free one within equipRange while a hand is free; else nullptr.
	const RK_WeaponAttributes* WeaponInReach() const;

private:
	struct Hand;
	static const Hand& Left();
	static const Hand& Right();

	void WeaponReferences();
	void WeaponEquipNow();
	void WeaponIndicator();
	void WeaponEquip();
	/// The equip key of one hand: pick up the nearest weapon in reach, or drop.
	void EquipHand(const Hand& hand);
	/// Marks a side whose arm or hand is cut off; with drop, lets its weapon go.
	void CheckSide(const Hand& hand, bool drop);
	void DropWeapon(const Hand& hand);
	RK_WeaponAttributes* HeldWeapon(const Hand& hand) const;

	// --- Aiming and firing (RK_WeaponsShoot.cpp) ------------------------------------
	void WeaponAim();
	/// Notes the arm joint's frame as the chest sees it in the built pose.
	void RecordArmFrame(const Hand& hand);
	/// Turns the hand's tracker to the aim point; for a gun, steers the arm
	/// after it; after a gun, puts the arm back at rest.
	void AimHand(const Hand& hand);
	/// Where the trackers look: the last point under the cross, else far ahead.
	eng::Vec3 AimPoint() const;
	void WeaponShoot();
	/// The world point under the aiming cross as the view shows it, if
	/// anything lies there.
	std::optional<eng::RaycastHit> CrossRay() const;
	/// One shot of the hand when its gun is ready and its button held.
	void FireHand(const Hand& hand);
	/// What a shot that struck does: push, health, sever, effects, sounds.
	void ApplyHit(const Hand& hand, const RK_WeaponAttributes& gun, const eng::RaycastHit& hit);
	void SeverLastHit(const Hand& hand);

	/// Whether the hand may take weapon now: free, not holding a grab and the
	/// weapon held by nobody.
	bool CanTake(const Hand& hand, const RK_WeaponAttributes& weapon) const;
	/// Takes the weapon off the list and readies it for the hand.
	void PreparePickup(RK_WeaponAttributes& weapon, bool showCross);
	/// Starts the attach of a prepared weapon to the hand, with its sounds.
	void StartAttach(const Hand& hand, RK_WeaponAttributes& weapon);
	eng::Sequence AttachSequence(const Hand& hand, eng::Ref<RK_WeaponAttributes> weapon);
	/// The entry of the list nearest to the hips (the first of equals), or nullptr.
	RK_WeaponAttributes* NearestWeapon() const;
	float DistanceTo(const RK_WeaponAttributes& weapon) const;
	/// Index of the start-up weapon in the set: the profile's for the player,
	/// one at random for an AI fighter.
	size_t StartingIndex() const;
	/// The one switch of the aiming cross: on for a gun picked up or aimed,
	/// off when the last gun is let go.
	void ShowCross(bool shown);
	void PlaySound(bool equip) const;
	bool IsUp() const;

	eng::Ref<eng::SceneObject> closestWeapon;
	/// The weapon of the set the fighter starts with, if any.
	eng::Ref<eng::SceneObject> startingWeapon;
	bool severedLeftArm = false;
	bool severedRightArm = false;
	/// The weapon's hold joint in each hand; none once it has broken.
	eng::Ref<eng::ConfigurableJoint> weaponLeftJoint;
	eng::Ref<eng::ConfigurableJoint> weaponRightJoint;
	/// The hand's attach is under way: it takes no second weapon meanwhile.
	bool attachingLeft = false;
	bool attachingRight = false;
	/// Rest rotations of the aim trackers: the arm's target while the aim
	/// lies straight ahead of the chest.
	eng::Quat leftArmAimTrackRot;
	eng::Quat rightArmAimTrackRot;
	/// Each arm joint's frame in the chest's frame as built, which carries a
	/// turn of the aim seen from the chest into the joint's target.
	eng::Quat leftArmAimFrame;
	eng::Quat rightArmAimFrame;
	/// The last ray through the cross struck something (shootDir holds where).
	bool raycastHitObject = false;
	/// The hand has fired and waits out its gun's fireRate.
	bool shotLeft = false;
	bool shotRight = false;
	/// What each hand's last shot struck.
	eng::Ref<eng::SceneObject> hitObjectLeft;
	eng::Ref<eng::SceneObject> hitObjectRight;
};

} // namespace Rukkus
