#include "weapons/RK_WeaponHolder.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "effects/RK_Sound.h"
#include "weapons/RK_WeaponAttributes.h"

namespace Rukkus
{

void RK_WeaponHolder::OnCreate() { SetBareHand(); }

void RK_WeaponHolder::SetBareHand()
{
	const RK_Dependencies* hub = dependencies.Get();
	if (hub != nullptr && hub->controller != nullptr)
		attackForce = hub->controller->punchForce;
	weaponPhysics = GetComponent<eng::RigidBody>();
	attackPoint = &GetSceneObject();
	if (hub != nullptr && hub->sound != nullptr)
		attackSounds = hub->sound->attackSounds;
}

void RK_WeaponHolder::SetWeapon(const RK_WeaponAttributes& weapon, RK_Dependencies& fighter)
{
	attackForce = weapon.attackForce;
	attackPoint = weapon.attackPoint;
	weaponPhysics = weapon.weaponPhysics;
	dependencies = &fighter;
}

} // namespace Rukkus
