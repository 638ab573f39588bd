/*
 * Switches one hand between striking bare and striking with a weapon: SetBareHand and SetWeapon
 * overwrite the same strike fields, and a collision is passed on to the weapon while one is set.
 */
#include "weapons/RK_WeaponHolder.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "effects/RK_Sound.h"
#include "weapons/RK_WeaponAttributes.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RK_WeaponHolder::OnCreate() { SetBareHand(); }

void RK_WeaponHolder::SetBareHand()
{
	// Without a controller attackForce keeps its last value, which on creation is the default of
	// 100.
	const RK_Dependencies* hub = dependencies.Get();
	if (hub != nullptr && hub->controller != nullptr)
		attackForce = hub->controller->punchForce;
	weaponPhysics = GetComponent<eng::RigidBody>();
	attackPoint = &GetSceneObject();
	weapon = nullptr;
	if (hub != nullptr && hub->sound != nullptr)
		attackSounds = hub->sound->attackSounds;
}

// attackSounds is not touched here: RK_Weapons::StartAttach copies the weapon's clips itself.
void RK_WeaponHolder::SetWeapon(RK_WeaponAttributes& held, RK_Dependencies& fighter)
{
	attackForce = held.attackForce;
	attackPoint = held.attackPoint;
	weaponPhysics = held.weaponPhysics;
	weapon = &held;
	dependencies = &fighter;
}

void RK_WeaponHolder::OnCollisionEnter(const eng::Collision& collision)
{
	if (RK_WeaponAttributes* held = weapon.Get())
		held->Strike(collision);
}

void RK_WeaponHolder::Register(eng::ComponentRegistry& registry)
{
	using H = RK_WeaponHolder;
	registry.Register<H>("RK_WeaponHolder").Field("dependencies", &H::dependencies);
}

} // namespace Rukkus
