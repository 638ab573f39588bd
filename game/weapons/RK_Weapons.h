#pragma once

#include "eng/Component.h"
#include "eng/ConfigurableJoint.h"
#include "eng/FieldCodec.h"
#include "eng/Layers.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/SceneObject.h"
#include "eng/Sequence.h"

#include <vector>

namespace Rukkus
{

class RK_Dependencies;
class RK_WeaponAttributes;
class RK_WeaponHolder;

/// A fighter's weapon handling: it starts the fighter with a weapon of its
/// own set in the right hand, picks up the nearest weapon of its list within
/// reach when a hand's equip key is pressed, holds it through a locked joint,
/// and drops it on the next press or when the hand is cut off. A marker shows
/// the weapon the next press would take.
class RK_Weapons : public eng::Component
{
public:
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
	/// Shown while a gun is in hand; the start-up weapon leaves it alone.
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

	/// Puts the start-up weapon of the set at the front of the list.
	void OnCreate() override;
	/// Takes the shared containers, hands the list its container and puts the
	/// start-up weapon in the right hand.
	void OnStart() override;
	/// The marker, then the equip keys, while the fighter is up.
	void OnUpdate() override;

	/// Lets go of the hand's weapon; nothing without a hold joint.
	void DropWeaponLeft();
	void DropWeaponRight();
	void DropAllWeapons();

	/// The weapon a hand holds, or nullptr.
	RK_WeaponAttributes* HeldWeapon(bool left) const;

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
	/// Rest rotations of the aim trackers.
	eng::Quat leftArmAimTrackRot;
	eng::Quat rightArmAimTrackRot;
};

} // namespace Rukkus
