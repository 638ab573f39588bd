#pragma once

namespace eng
{
class SceneObject;
}

namespace Rukkus
{

class RK_Dependencies;

/// The regions a weapon's blow or a shot takes health by.
enum class EBodyRegion
{
	None, ///< a collider of the fighter that is none of its body parts
	Head,
	Trunk, ///< root, bodyLower or bodyUpper
	Limb,  ///< an arm, hand, leg or foot
};

/// The region of the fighter that the struck object is.
EBodyRegion RegionOf(const RK_Dependencies& fighter, const eng::SceneObject& struck);

} // namespace Rukkus
