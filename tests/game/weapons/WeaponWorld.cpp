/*
 * Builds scene JSON as text and runs fighters armed from it. ArmedFighter and LooseWeapon each
 * give one object, which the caller joins with commas and hands to the WeaponWorld constructor;
 * WeaponArena wraps them with the ground and containers before LoadText reads the scene. The
 * remaining methods press equip keys and look up weapons in the loaded world.
 */
#include "WeaponWorld.h"

#include "input/RK_Inputs.h"

#include <cstdio>
#include <stdexcept>

namespace gametest
{

const std::vector<std::string>& WeaponSet()
{
	// The order matters: tests store an index into this list as CHOOSENWEAPON, so 2 must stay the
	// Sword and 6 the Pistol.
	static const std::vector<std::string> set{"Club", "Knife", "Sword", "Axe", "Hammer", "Spear", "Pistol", "Rifle"};
	return set;
}

std::string WeaponArena(const std::string& objects)
{
	// The fixed part ends in a comma, so objects must hold at least one object for the JSON to be
	// valid.
	return R"({"objects": [
		{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
		 "components": [{"type": "BoxCollider", "size": [40, 1, 40], "friction": 0.8}]},
		{"name": "Containers",
		 "components": [{"type": "CointainerManager", "particleContainer": "Containers/Particles",
			"dismemberContainer": "Containers/Dismembered", "deathCanvas": "Containers/DeathScreen",
			"weaponContainer": "Containers/Weapons", "equipIndicator": "Containers/Marker"}],
		 "children": [{"name": "Particles"}, {"name": "Dismembered"}, {"name": "DeathScreen", "active": false},
		              {"name": "Weapons"}, {"name": "Marker", "active": false}]},
		)" +
	       objects + "]}";
}

std::string ArmedFighter(const std::string& name, float x, float z, float yawDegrees, const std::string& holder,
                         const std::string& weapons)
{
	// snprintf cuts the text at 2047 characters, so both lists must fit. They go in unquoted, as
	// JSON, while name is quoted but not escaped.
	char text[2048];
	std::snprintf(
	    text, sizeof text,
	    R"({"template": "fighters/Fighter.json", "name": "%s", "position": [%g, 0, %g], "rotation": [0, %g, 0],
	                  "overrides": {"": {"RK_Inputs": {"simpleAI": false, "isMobileMode": true},
	                                     "RK_Weapons": {"weaponsHolder": %s, "weapons": %s}}}})",
	    name.c_str(), static_cast<double>(x), static_cast<double>(z), static_cast<double>(yawDegrees), holder.c_str(),
	    weapons.c_str());
	return text;
}

std::string LooseWeapon(const std::string& weapon, const std::string& name, eng::Vec3 position)
{
	char text[512];
	std::snprintf(text, sizeof text, R"({"template": "weapons/%s.json", "name": "%s", "position": [%g, %g, %g]})",
	              weapon.c_str(), name.c_str(), static_cast<double>(position.x), static_cast<double>(position.y),
	              static_cast<double>(position.z));
	return text;
}

WeaponWorld::WeaponWorld(const std::string& objects) { LoadText(WeaponArena(objects)); }

void WeaponWorld::PressEquip(const std::string& fighter, bool left)
{
	// The flag stays set for exactly one step; clearing it afterwards keeps later steps from
	// seeing the key still down.
	Rukkus::RK_Inputs& inputs = *Fighter(fighter).inputs;
	(left ? inputs.keyEquipLeft_Input : inputs.keyEquipRight_Input) = true;
	Steps(1);
	(left ? inputs.keyEquipLeft_Input : inputs.keyEquipRight_Input) = false;
}

Rukkus::RK_WeaponAttributes& WeaponWorld::Weapon(const std::string& path)
{
	eng::SceneObject* object = Fixture().Find(path);
	Rukkus::RK_WeaponAttributes* weapon =
	    object != nullptr ? object->GetComponent<Rukkus::RK_WeaponAttributes>() : nullptr;
	// A wrong path and an object without the weapon component both end here.
	if (weapon == nullptr)
		throw std::runtime_error("no weapon at " + path);
	return *weapon;
}

Rukkus::RK_WeaponAttributes* WeaponWorld::Held(const std::string& fighter, bool left)
{
	return Fighter(fighter).weapons->HeldWeapon(left);
}

} // namespace gametest
