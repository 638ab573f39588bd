#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <vector>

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

	/// Makes the holder the bare hand once the fighter is built.
	void OnCreate() override;

	/// Strike with the bare hand: the controller's punch force, the hand's own
	/// body and node and the fighter's attack clips.
	void SetBareHand();
	/// Strike with a weapon the hand now holds, for the fighter that holds it.
	void SetWeapon(const RK_WeaponAttributes& weapon, RK_Dependencies& fighter);
};

} // namespace Rukkus
