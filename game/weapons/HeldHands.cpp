/*
 * Takes a snapshot of what a fighter's hands hold and whether a weapon is in reach; a fighter
 * without weapon handling gets all false.
 */
#include "weapons/HeldHands.h"

#include "body/RK_Dependencies.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"

namespace Rukkus
{

HeldHands HeldHands::Of(const RK_Dependencies& fighter)
{
	HeldHands hands;
	const RK_Weapons* weapons = fighter.weapons.Get();
	if (weapons == nullptr)
		return hands;
	for (const bool left : {true, false})
		if (const RK_WeaponAttributes* held = weapons->HeldWeapon(left))
		{
			hands.weapon = true;
			// Accumulates over both passes, left hand first.
			hands.weaponRight = hands.weaponRight || !left;
			(left ? hands.gunLeft : hands.gunRight) = held->isGun;
		}
	hands.pickup = weapons->WeaponInReach() != nullptr;
	return hands;
}

} // namespace Rukkus
