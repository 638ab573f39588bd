#pragma once

#include "eng/Collider.h"
#include "eng/Component.h"
#include "eng/Object.h"

#include <vector>

namespace Rukkus
{

/// A weapon object's own description. A right punch with the weapon in hand
/// switches its strike collider on for the length of the swing.
class RK_WeaponAttributes : public eng::Component
{
public:
	/// Colliders of the weapon that only strike while it is swung; the first
	/// is on from a right punch's start until its reset.
	std::vector<eng::Ref<eng::Collider>> weaponOnNonAtk;
};

} // namespace Rukkus
