/*
 * Moves weapons between a fighter's pick-up list and its two hands. Hand operations are written
 * once against a Hand, a table of member pointers that Left() or Right() supplies. A pick-up runs
 * CanTake, PreparePickup and StartAttach, whose sequence builds the locked joint after a wait and
 * then sets the hand's assigned flag; DropWeapon undoes this and puts the weapon back on the list.
 * The hold joint tells which weapon a hand has, the assigned flag whether the hand is taken.
 * OnCreate has to choose the start-up weapon before OnStart equips it.
 */
#include "weapons/RK_Weapons.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"
#include "core/CointainerManager.h"
#include "effects/RK_Sound.h"
#include "input/RK_Inputs.h"
#include "motion/JointPose.h"
#include "profile/CharacterStatsManager.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_WeaponHolder.h"
#include "weapons/RK_WeaponsHand.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/FixedJoint.h"

#include <algorithm>

namespace Rukkus
{

const RK_Weapons::Hand& RK_Weapons::Left()
{
	// The entries must follow the member order of Hand: two of the same type, such as the assigned
	// and shooting flags, could be swapped and still compile. The table is static because attach
	// sequences and timed calls keep a reference to it across frames, and DropWeapon compares its
	// address.
	static const Hand hand{&RK_Weapons::equipLeft,
	                       &RK_Weapons::weaponAssignedLeft,
	                       &RK_Weapons::shootingLeft,
	                       &RK_Weapons::severedLeftArm,
	                       &RK_Weapons::attachingLeft,
	                       &RK_Weapons::weaponLeftJoint,
	                       &RK_Inputs::keyEquipLeft_Input,
	                       &RK_Controller::grabDetectLeft,
	                       &RK_GrabDetector::connectedJointLeft,
	                       EBodyPart::ArmLeft,
	                       EBodyPart::HandLeft,
	                       &RK_Inputs::mouseLeft_input,
	                       &RK_Weapons::aimLeftTracker,
	                       &RK_Weapons::trackerPointLeft,
	                       &RK_Weapons::leftArmAimTrackRot,
	                       &RK_Weapons::leftArmAimFrame,
	                       &RK_Weapons::shotLeft,
	                       &RK_Weapons::hitObjectLeft,
	                       "shotRateLeft",
	                       &RK_Weapons::shotRateLeft,
	                       "WeaponLeftSever",
	                       &RK_Weapons::WeaponLeftSever};
	return hand;
}

const RK_Weapons::Hand& RK_Weapons::Right()
{
	static const Hand hand{&RK_Weapons::equipRight,
	                       &RK_Weapons::weaponAssignedRight,
	                       &RK_Weapons::shootingRight,
	                       &RK_Weapons::severedRightArm,
	                       &RK_Weapons::attachingRight,
	                       &RK_Weapons::weaponRightJoint,
	                       &RK_Inputs::keyEquipRight_Input,
	                       &RK_Controller::grabDetectRight,
	                       &RK_GrabDetector::connectedJointRight,
	                       EBodyPart::ArmRight,
	                       EBodyPart::HandRight,
	                       &RK_Inputs::mouseRight_input,
	                       &RK_Weapons::aimRightTracker,
	                       &RK_Weapons::trackerPointRight,
	                       &RK_Weapons::rightArmAimTrackRot,
	                       &RK_Weapons::rightArmAimFrame,
	                       &RK_Weapons::shotRight,
	                       &RK_Weapons::hitObjectRight,
	                       "shotRateRight",
	                       &RK_Weapons::shotRateRight,
	                       "WeaponRightSever",
	                       &RK_Weapons::WeaponRightSever};
	return hand;
}

namespace
{

RK_WeaponAttributes* AttributesOf(const eng::Ref<eng::SceneObject>& weapon)
{
	// Gives nullptr for an empty entry as well as for an object without attributes, so callers
	// need a single check.
	return weapon != nullptr ? weapon->GetComponent<RK_WeaponAttributes>() : nullptr;
}

bool Contains(const std::vector<eng::Ref<eng::SceneObject>>& list, const eng::SceneObject& object)
{
	return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry == &object; });
}

void Remove(std::vector<eng::Ref<eng::SceneObject>>& list, const eng::SceneObject& object)
{
	// Erases all entries that refer to the object, so a weapon listed twice is gone after one
	// call.
	std::erase_if(list, [&](const auto& entry) { return entry == &object; });
}

void SetEnabled(const std::vector<eng::Ref<eng::Collider>>& colliders, bool enabled)
{
	for (const eng::Ref<eng::Collider>& collider : colliders)
		if (eng::Collider* found = collider.Get())
			found->enabled = enabled;
}

} // namespace

// --- Start-up ---------------------------------------------------------------------------

void RK_Weapons::OnCreate()
{
	// With an empty set startingWeapon stays null, and StartingIndex, which needs at least one
	// entry, is not called.
	if (weaponsHolder.empty())
		return;
	// At the front of the list, where the start-up equip takes it from even
	// when the scene has already listed weapons lying around for this fighter.
	startingWeapon = weaponsHolder[StartingIndex()];
	if (startingWeapon != nullptr && !Contains(weapons, *startingWeapon))
		weapons.insert(weapons.begin(), startingWeapon);
}

size_t RK_Weapons::StartingIndex() const
{
	const RK_Inputs* inputs = dependencies != nullptr ? dependencies->inputs.Get() : nullptr;
	// Both callers have checked that the set is not empty. With three weapons last is 2, so a
	// stored choice of 5 or -1 falls back to index 0.
	const int last = static_cast<int>(weaponsHolder.size()) - 1;
	if (inputs != nullptr && inputs->simpleAI)
		return static_cast<size_t>(GetScene().GetEngine().GetRandom().Range(0, last));
	const CharacterStatsManager* profile = CharacterStatsManager::GetInstance();
	const int chosen = profile != nullptr ? profile->GetChoosenWeapon() : 0;
	// A damaged or hand-edited profile may name a weapon the set does not have.
	return chosen >= 0 && chosen <= last ? static_cast<size_t>(chosen) : 0;
}

void RK_Weapons::OnStart()
{
	// A reference the fighter already has wins over the shared one. The pairs hold pointers
	// because the loop writes back into the fighter's own fields.
	if (CointainerManager* shared = CointainerManager::GetInstance())
	{
		for (auto [own, common] : {std::pair{&weaponContainer, &shared->weaponContainer},
		                           std::pair{&shellContainer, &shared->shellContainer},
		                           std::pair{&particleContainer, &shared->particleContainer},
		                           std::pair{&indicator, &shared->equipIndicator}})
			if (*own == nullptr)
				*own = *common;
	}
	// This has to come before the equip, which takes the start-up weapon off the list: the loop
	// over the list would then miss it and leave it without its container.
	WeaponReferences();
	WeaponEquipNow();
}

void RK_Weapons::WeaponReferences()
{
	// The rest rotations must be read before any aiming, since AimHand turns these same trackers
	// and later measures the arm's target from the stored rest.
	if (aimLeftTracker != nullptr)
		leftArmAimTrackRot = aimLeftTracker->GetLocalRotation();
	if (aimRightTracker != nullptr)
		rightArmAimTrackRot = aimRightTracker->GetLocalRotation();
	RecordArmFrame(Left());
	RecordArmFrame(Right());
	for (const eng::Ref<eng::SceneObject>& entry : weapons)
		if (RK_WeaponAttributes* weapon = AttributesOf(entry))
			weapon->weaponContainer = weaponContainer;
}

void RK_Weapons::WeaponEquipNow()
{
	// Only the weapon of the fighter's own set: without one, a weapon the scene
	// left lying around would jump into the hand from wherever it lies.
	const Hand& right = Right();
	// IsUp also establishes that dependencies is set, which CanTake and PreparePickup rely on
	// without a check of their own.
	if (IsUp() && !severedRightArm && !weapons.empty() && weapons.front() == startingWeapon)
	{
		closestWeapon = weapons.front();
		// A weapon of the set may be switched off, as TakeChosenWeapon leaves the one it puts
		// away.
		if (closestWeapon != nullptr && !closestWeapon->IsActiveSelf())
			closestWeapon->SetActive(true);
		if (RK_WeaponAttributes* weapon = AttributesOf(closestWeapon); weapon != nullptr && CanTake(right, *weapon))
		{
			// The start-up weapon leaves the aiming cross alone, even a gun.
			PreparePickup(*weapon, false);
			StartAttach(right, *weapon);
		}
	}
	// Without the drop this just marks sides that are already cut, so that EquipHand refuses their
	// key from the first frame on.
	CheckSide(Left(), false);
	CheckSide(right, false);
}

void RK_Weapons::TakeChosenWeapon()
{
	if (weaponsHolder.empty())
		return;
	const eng::Ref<eng::SceneObject> chosen = weaponsHolder[StartingIndex()];
	RK_WeaponAttributes* held = HeldWeapon(Right());
	eng::SceneObject* inHand = held != nullptr ? &held->GetSceneObject() : nullptr;
	if (chosen == nullptr || chosen == inHand)
		return;
	if (inHand != nullptr)
	{
		// The drop frees the hand, without which CanTake would refuse the new weapon. It also puts
		// the old weapon back on the list, so that entry is removed again; otherwise NearestWeapon
		// could offer a weapon that is switched off.
		DropWeapon(Right());
		Remove(weapons, *inHand);
		inHand->SetActive(false);
	}
	// First in the list, where the start-up equip takes it from.
	startingWeapon = chosen;
	// Removing before inserting moves a weapon that is already listed instead of listing it twice.
	// WeaponEquipNow takes it only when it is the front entry.
	Remove(weapons, *chosen);
	weapons.insert(weapons.begin(), chosen);
	WeaponEquipNow();
}

// --- Every frame ------------------------------------------------------------------------

void RK_Weapons::OnUpdate()
{
	// Past this check dependencies is known to be set; EquipHand, DistanceTo and WeaponShoot use
	// it unchecked.
	if (!IsUp())
		return;
	WeaponIndicator();
	WeaponEquip();
	// It paces itself and does nothing without a fire button held.
	WeaponShoot();
}

void RK_Weapons::OnFixedUpdate()
{
	if (IsUp())
		WeaponAim();
}

bool RK_Weapons::IsUp() const
{
	// A fighter without a state counts as down, so it neither equips nor aims.
	const RK_State* state = dependencies != nullptr ? dependencies->state.Get() : nullptr;
	return state != nullptr && state->isAlive && !state->isKnockedOut;
}

void RK_Weapons::WeaponIndicator()
{
	eng::SceneObject* marker = indicator.Get();
	if (weapons.empty() || marker == nullptr)
		return;
	const RK_WeaponAttributes* marked = WeaponInReach();
	if (marked != nullptr)
		marker->SetPosition(marked->GetSceneObject().GetPosition());
	marker->SetActive(marked != nullptr);
}

const RK_WeaponAttributes* RK_Weapons::WeaponInReach() const
{
	if (weaponAssignedLeft && weaponAssignedRight)
		return nullptr;
	const RK_WeaponAttributes* nearest = NearestWeapon();
	// Just the nearest entry is judged: if it is already held or too far away, no other is tried,
	// which matches what EquipHand would do. The limit is inclusive, so at the default range a
	// weapon at exactly 3.0 is still marked.
	return nearest != nullptr && !nearest->weaponAssigned && DistanceTo(*nearest) <= equipRange ? nearest : nullptr;
}

void RK_Weapons::WeaponEquip()
{
	// The left hand goes first. With both keys down over one weapon the left hand gets it, because
	// PreparePickup has taken it off the list before the right hand looks.
	EquipHand(Left());
	EquipHand(Right());
	CheckSide(Left(), true);
	CheckSide(Right(), true);
}

void RK_Weapons::EquipHand(const Hand& hand)
{
	const RK_Inputs* inputs = dependencies->inputs.Get();
	if (inputs == nullptr || !(inputs->*hand.equipKey) || this->*hand.severed)
		return;
	// A hand aiming a gun neither drops it nor picks anything up.
	if (this->*hand.assigned && !(this->*hand.shooting))
	{
		DropWeapon(hand);
		// Ends here because the dropped weapon is back on the list and close by: going on would
		// let the same key press pick it up again.
		return;
	}
	// A hand that is aiming gets this far too; CanTake then turns it down because its assigned
	// flag is still set.
	RK_WeaponAttributes* nearest = NearestWeapon();
	if (nearest == nullptr)
		return;
	closestWeapon = &nearest->GetSceneObject();
	if (DistanceTo(*nearest) <= equipRange && CanTake(hand, *nearest))
	{
		PreparePickup(*nearest, true);
		StartAttach(hand, *nearest);
	}
}

void RK_Weapons::CheckSide(const Hand& hand, bool drop)
{
	const RK_Player* player = dependencies != nullptr ? dependencies->player.Get() : nullptr;
	if (player == nullptr)
		return;
	auto cut = [&](EBodyPart part) { return !JointPose::IsConnected(player->*RK_Player::Fields(part).joint); };
	// Once the side is marked only the hand is looked at again: a cut arm
	// takes its hand, whose own joint still holds it to the arm.
	if ((!(this->*hand.severed) && cut(hand.arm)) || cut(hand.hand))
	{
		// A cut hand leads here on each pass, not just the first. Once the weapon is gone
		// DropWeapon finds no joint and returns, and a weapon whose attach ends after the cut is
		// still let go.
		this->*hand.severed = true;
		if (drop)
			DropWeapon(hand);
	}
}

// --- Picking up ---------------------------------------------------------------------------

bool RK_Weapons::CanTake(const Hand& hand, const RK_WeaponAttributes& weapon) const
{
	const RK_Controller* controller = dependencies->controller.Get();
	// A missing controller or detector counts as not grabbing, so it does not prevent a pick-up.
	const RK_GrabDetector* detector = controller != nullptr ? (controller->*hand.grabDetector).Get() : nullptr;
	const bool grabbing = detector != nullptr && detector->*hand.grabJoint != nullptr;
	// The attaching flag covers the time between StartAttach and the end of the sequence, when
	// neither assigned flag is set yet. Without it a second key press could start another attach
	// to the same hand.
	return !weapon.weaponAssigned && !grabbing && !(this->*hand.assigned) && !(this->*hand.attaching);
}

void RK_Weapons::PreparePickup(RK_WeaponAttributes& weapon, bool showCross)
{
	// Stuck in something: the pierce joint lets go at the next physics step.
	if (eng::FixedJoint* stuck = weapon.PierceJoint())
		stuck->breakForce = 0.0f;
	// The handle colliders stay off while the weapon is held; DropWeapon turns them on again.
	SetEnabled(weapon.weaponHandleColliders, false);
	eng::SceneObject& object = weapon.GetSceneObject();
	// Taken off the list now, not when the attach ends, so that the other hand's search cannot
	// find the weapon during the wait.
	Remove(weapons, object);
	if (const RK_Controller* controller = dependencies->controller.Get(); enableWeaponHeadTrack && controller)
		Remove(*controller->headTrackContainer, object);
	if (showCross && weapon.isGun)
		ShowCross(true);
}

void RK_Weapons::StartAttach(const Hand& hand, RK_WeaponAttributes& weapon)
{
	// Set before the sequence starts, because the sequence is what clears it.
	this->*hand.attaching = true;
	StartSequence(AttachSequence(hand, &weapon));
	if (RK_WeaponHolder* holder = (this->*hand.holder).Get())
		holder->attackSounds = weapon.attackSounds;
	PlaySound(true);
}

// The weapon is passed as a Ref by value, so the sequence owns its copy and can test after the
// wait whether the weapon still exists. The hand may be a plain reference because Left() and
// Right() return static tables.
eng::Sequence RK_Weapons::AttachSequence(const Hand& hand, eng::Ref<RK_WeaponAttributes> weapon)
{
	// One frame, so that a pierce joint released by the pickup has broken.
	co_await eng::Wait(GetScene().GetEngine().GetTime().smoothDeltaTime);
	// Cleared ahead of the early exit below, or an attach that fails would block this hand for
	// good.
	this->*hand.attaching = false;
	RK_WeaponHolder* holder = (this->*hand.holder).Get();
	eng::RigidBody* palm = holder != nullptr ? holder->GetComponent<eng::RigidBody>() : nullptr;
	if (weapon == nullptr || palm == nullptr)
		co_return;
	eng::SceneObject& object = weapon->GetSceneObject();
	eng::SceneObject& grip = holder->GetSceneObject();
	// The weapon takes the grip's pose before the joint is made, since the joint is there to hold
	// it in that pose.
	object.SetPose(grip.GetPosition(), grip.GetRotation());
	object.SetParent(&grip, true);

	eng::ConfigurableJoint& joint = object.AddComponent<eng::ConfigurableJoint>();
	// With the three linear and three angular motions locked, the weapon has no play against the
	// palm.
	joint.xMotion = joint.yMotion = joint.zMotion = eng::EJointMotion::Locked;
	joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = eng::EJointMotion::Locked;
	joint.connectedBody = palm;
	// The joint sits on the weapon's object, not on the hand. HeldWeapon and DropWeapon depend on
	// this to get from the joint to the weapon.
	this->*hand.joint = &joint;

	holder->SetWeapon(*weapon, *dependencies);
	// The weapon's flag makes CanTake refuse it to any other hand, also another fighter's; the
	// hand's flag turns its next key press into a drop. Both are set last, once the hold exists.
	weapon->weaponAssigned = true;
	this->*hand.assigned = true;
}

RK_WeaponAttributes* RK_Weapons::NearestWeapon() const
{
	// The distance means nothing until a first weapon is found, hence the null test in the
	// comparison. Distances of 2.0, 1.5 and 1.5 give the second entry.
	RK_WeaponAttributes* nearest = nullptr;
	float nearestDistance = 0.0f;
	for (const eng::Ref<eng::SceneObject>& entry : weapons)
	{
		RK_WeaponAttributes* weapon = AttributesOf(entry);
		if (weapon == nullptr)
			continue;
		const float distance = DistanceTo(*weapon);
		// Strictly nearer only: among equals the earliest entry stays.
		if (nearest == nullptr || distance < nearestDistance)
			nearest = weapon, nearestDistance = distance;
	}
	return nearest;
}

float RK_Weapons::DistanceTo(const RK_WeaponAttributes& weapon) const
{
	const RK_Player* player = dependencies->player.Get();
	// Without a hips body all weapons count as 0 away: they are in reach, and the first usable
	// entry of the list is the nearest.
	if (player == nullptr || player->rootPhysics == nullptr)
		return 0.0f;
	return (weapon.GetSceneObject().GetPosition() - player->rootPhysics->GetPosition()).Length();
}

// --- Dropping -------------------------------------------------------------------------------

void RK_Weapons::DropWeaponLeft() { DropWeapon(Left()); }
void RK_Weapons::DropWeaponRight() { DropWeapon(Right()); }

void RK_Weapons::DropAllWeapons()
{
	if (weaponAssignedLeft)
		DropWeaponLeft();
	if (weaponAssignedRight)
		DropWeaponRight();
}

// Hand is private to this class, so callers outside name the side with a bool.
RK_WeaponAttributes* RK_Weapons::HeldWeapon(bool left) const { return HeldWeapon(left ? Left() : Right()); }

RK_WeaponAttributes* RK_Weapons::HeldWeapon(const Hand& hand) const
{
	// Goes by the joint, not by the assigned flag, so the answer is nullptr while a weapon is
	// still on its way to the hand.
	const eng::ConfigurableJoint* joint = (this->*hand.joint).Get();
	return joint != nullptr ? joint->GetComponent<RK_WeaponAttributes>() : nullptr;
}

void RK_Weapons::DropWeapon(const Hand& hand)
{
	eng::ConfigurableJoint* joint = (this->*hand.joint).Get();
	// No joint means a bare hand, a weapon still on its way or a drop already done, so repeated
	// calls do nothing.
	if (joint == nullptr)
		return;
	eng::SceneObject& object = joint->GetSceneObject();
	RK_WeaponAttributes* weapon = object.GetComponent<RK_WeaponAttributes>();
	if (!Contains(weapons, object))
		weapons.push_back(&object);
	if (const RK_Controller* controller = dependencies->controller.Get(); enableWeaponHeadTrack && controller)
		if (!Contains(*controller->headTrackContainer, object))
			controller->headTrackContainer->push_back(&object);
	if (weapon != nullptr)
	{
		SetEnabled(weapon->weaponHandleColliders, true);
		// A weapon stuck in something stays where it is stuck.
		if (!weapon->pierced)
			object.SetParent(weaponContainer.Get(), true);
		// Comparing addresses works because each side has a single static table. With a gun in
		// both hands, dropping one keeps the cross; with a gun and a knife, dropping the gun hides
		// it.
		const RK_WeaponAttributes* other = HeldWeapon(&hand == &Left() ? Right() : Left());
		if (weapon->isGun && !(other != nullptr && other->isGun))
			ShowCross(false);
		weapon->weaponAssigned = false;
	}
	this->*hand.assigned = false;
	// The physics removes the joint at its next step; the hand is free now.
	joint->breakForce = 0.0f;
	// Forgotten at once, though the joint itself may last until the physics step: HeldWeapon gives
	// nullptr from here on and a second drop ends early.
	this->*hand.joint = nullptr;
	// This also clears the holder's weapon, so contacts of the hand stop landing that weapon's
	// blows.
	if (RK_WeaponHolder* holder = (this->*hand.holder).Get())
		holder->SetBareHand();
	PlaySound(false);
}

void RK_Weapons::ShowCross(bool shown)
{
	if (crossHair != nullptr)
		crossHair->SetActive(shown);
}

void RK_Weapons::PlaySound(bool equip) const
{
	RK_Sound* sound = dependencies != nullptr ? dependencies->sound.Get() : nullptr;
	if (sound == nullptr)
		return;
	const RK_Player* player = dependencies->player.Get();
	// The sound comes from the hips; this component's own node stands in when there is no hips
	// body.
	const eng::Vec3 at = player != nullptr && player->rootPhysics != nullptr ? player->rootPhysics->GetPosition()
	                                                                         : GetSceneObject().GetPosition();
	sound->PlayAt(equip ? sound->equipSound : sound->dropSound, at);
}

void RK_Weapons::Register(eng::ComponentRegistry& registry)
{
	using W = RK_Weapons;
	// Running state such as the assigned flags, the hold joints and startingWeapon is left out, so
	// scene data cannot set it and it starts from the defaults in the class.
	registry.Register<W>("RK_Weapons")
	    .Field("dependencies", &W::dependencies)
	    .Field("equipRange", &W::equipRange)
	    .Field("equipLeft", &W::equipLeft)
	    .Field("equipRight", &W::equipRight)
	    .Field("weapons", &W::weapons)
	    .Field("weaponsHolder", &W::weaponsHolder)
	    .Field("enableWeaponHeadTrack", &W::enableWeaponHeadTrack)
	    .Field("muzzleFlash", &W::muzzleFlash)
	    .Field("aimLeftTracker", &W::aimLeftTracker)
	    .Field("aimRightTracker", &W::aimRightTracker)
	    .Field("trackerPointLeft", &W::trackerPointLeft)
	    .Field("trackerPointRight", &W::trackerPointRight)
	    .Field("crossHair", &W::crossHair)
	    .Field("playerLayer", &W::playerLayer)
	    .Field("weaponContainer", &W::weaponContainer)
	    .Field("shellContainer", &W::shellContainer)
	    .Field("particleContainer", &W::particleContainer)
	    .Field("indicator", &W::indicator);
}

} // namespace Rukkus
