#pragma once

#include "body/RK_Dependencies.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"

#include "eng/Math.h"
#include "game/body/FighterWorld.h"

#include <string>
#include <vector>

namespace gametest
{

/// The weapon set in the order of the fighter template's weaponsHolder.
const std::vector<std::string>& WeaponSet();

/// Scene text: ground, the shared containers (a weapon container and the
/// marker among them) and the objects given.
std::string WeaponArena(const std::string& objects);

/// A template fighter at x, z facing yawDegrees whose snapshot the test
/// writes. holder and weapons are the JSON lists of its weaponsHolder and
/// weapons (scene paths); an empty holder leaves it bare-handed.
std::string ArmedFighter(const std::string& name, float x, float z, float yawDegrees = 0.0f,
                         const std::string& holder = "[]", const std::string& weapons = "[]");

/// A weapon of the set lying loose, as the scene object name.
std::string LooseWeapon(const std::string& weapon, const std::string& name, eng::Vec3 position);

/// A fighter world over a WeaponArena scene.
class WeaponWorld : public FighterWorld
{
public:
	explicit WeaponWorld(const std::string& objects);

	/// A press of the hand's equip key seen by the next frame, and the frame.
	void PressEquip(const std::string& fighter, bool left = false);
	Rukkus::RK_WeaponAttributes& Weapon(const std::string& path);
	/// What the fighter's right (or left) hand holds, or nullptr.
	Rukkus::RK_WeaponAttributes* Held(const std::string& fighter, bool left = false);
};

} // namespace gametest
