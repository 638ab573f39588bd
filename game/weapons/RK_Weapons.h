#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace Rukkus
{

class RK_Dependencies;
class RK_WeaponHolder;

/// A fighter's weapon handling: the strike holders of both hands and whether
/// each hand is aiming a gun. Picking weapons up, holding, dropping and
/// shooting build on these fields.
class RK_Weapons : public eng::Component
{
public:
	eng::Ref<RK_Dependencies> dependencies;
	/// The strike holders of the left and right hand.
	eng::Ref<RK_WeaponHolder> equipLeft;
	eng::Ref<RK_WeaponHolder> equipRight;
	/// A weapon is held in that hand; the hand does not reach.
	bool weaponAssignedLeft = false;
	bool weaponAssignedRight = false;
	/// The hand is aiming a gun; punches and the guard leave that hand alone.
	bool shootingLeft = false;
	bool shootingRight = false;
};

} // namespace Rukkus
