#include "weapons/RegisterWeaponComponents.h"

#include "body/RK_Dependencies.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_WeaponHolder.h"
#include "weapons/RK_Weapons.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterWeaponComponents(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Dependencies>("RK_Dependencies").Field("weapons", &RK_Dependencies::weapons);

	using W = RK_Weapons;
	registry.Register<W>("RK_Weapons")
	    .Field("dependencies", &W::dependencies)
	    .Field("equipLeft", &W::equipLeft)
	    .Field("equipRight", &W::equipRight);

	using H = RK_WeaponHolder;
	registry.Register<H>("RK_WeaponHolder").Field("dependencies", &H::dependencies);

	registry.Register<RK_WeaponAttributes>("RK_WeaponAttributes")
	    .Field("weaponOnNonAtk", &RK_WeaponAttributes::weaponOnNonAtk);
}

} // namespace Rukkus
