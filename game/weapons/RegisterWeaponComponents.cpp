/*
 * Binds the strings used in scene data to the C++ component types and their member pointers, one
 * Register chain per type. The function only fills the registry passed in, which scene loaders
 * such as the strike trial's are constructed with, so it has to run before a scene naming these
 * components is loaded.
 */
#include "weapons/RegisterWeaponComponents.h"

#include "body/RK_Dependencies.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_WeaponHolder.h"
#include "weapons/RK_Weapons.h"
#include "weapons/Weapon_Indicator.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterWeaponComponents(eng::ComponentRegistry& registry)
{
	// Of the hub's references only weapons is bound here; others that the weapon code reads, such
	// as health, player and dismember, are not part of this call.
	registry.Register<RK_Dependencies>("RK_Dependencies").Field("weapons", &RK_Dependencies::weapons);

	using W = RK_Weapons;
	// Scene data spells these exact strings: the strike trial overrides "weaponsHolder" under
	// "RK_Weapons". The compiler checks the member pointer but not the text, so renaming a member
	// leaves its scene key unchanged until the string is edited too.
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

	using H = RK_WeaponHolder;
	registry.Register<H>("RK_WeaponHolder").Field("dependencies", &H::dependencies);

	using A = RK_WeaponAttributes;
	// Melee and gun values share this one type. Despite its name, impactRequiredDamage is a
	// contact speed in m/s: the strike trial compares its fastest contact with it.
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

	registry.Register<Weapon_Indicator>("Weapon_Indicator").Field("cameraToFace", &Weapon_Indicator::cameraToFace);
}

} // namespace Rukkus
