#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;
class RK_WeaponAttributes;

/// What one hand strikes with: the body a punch pushes, the point the push is
/// applied at, how hard the punch charges and the clips it plays. It sits on
/// the hand and describes the bare hand until the hand takes a weapon.
class RK_WeaponHolder : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Strike strength; a right punch charges toward 100 times this. Default
	/// 100, replaced by the controller's punchForce when the hand is created.
	float attackForce = 100.0f;
	/// The rigid body a strike pushes: the hand's own, or the held weapon's.
	eng::Ref<eng::RigidBody> weaponPhysics;
	/// Where the strike impulse is applied: the holder's own node, or the weapon's point.
	eng::Ref<eng::SceneObject> attackPoint;
	/// Clips played at a strike; the sound player's attack clips for a bare hand.
	std::vector<eng::AudioClipRef> attackSounds;
	/// The weapon the hand holds, or none for a bare hand.
	eng::Ref<RK_WeaponAttributes> weapon;

	/// Makes the holder the bare hand once the fighter is built.
	void OnCreate() override;

	/// Strike with the bare hand: the controller's punch force, the hand's own
	/// body and node and the fighter's attack clips.
	void SetBareHand();
	/// Strike with a weapon the hand now holds, for the fighter that holds it.
	void SetWeapon(RK_WeaponAttributes& held, RK_Dependencies& fighter);
	/// Up close the hand holding a weapon meets the target before the weapon
	/// does (a knife or a pistol swung from a clinch): the hand's
	/// contact lands the weapon's blow, counted once with the weapon's own.
	void OnCollisionEnter(const eng::Collision& collision) override;
};

} // namespace Rukkus
