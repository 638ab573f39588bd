#include "weapons/RegisterWeaponComponents.h"

#include "weapons/AimCrossSteer.h"
#include "weapons/RK_Shell.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_WeaponHolder.h"
#include "weapons/RK_Weapons.h"
#include "weapons/Weapon_Indicator.h"

namespace Rukkus
{

void RegisterWeaponComponents(eng::ComponentRegistry& registry)
{
	RK_Weapons::Register(registry);
	RK_WeaponHolder::Register(registry);
	RK_WeaponAttributes::Register(registry);
	RK_Shell::Register(registry);
	AimCrossSteer::Register(registry);
	Weapon_Indicator::Register(registry);
}

} // namespace Rukkus
