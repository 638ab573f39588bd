#include "WeaponWorld.h"

#include "body/RK_Player.h"

#include <algorithm>
#include <cstdio>

namespace gametest
{

const std::vector<std::string>& WeaponSet()
{
	static const std::vector<std::string> set{"Club", "Knife", "Sword", "Axe", "Hammer", "Spear", "Pistol", "Rifle"};
	return set;
}

std::string ArmedFighter(const std::string& name, const std::string& weapon, float x, float z, float yawDegrees,
                         bool isPlayer)
{
	const std::string holder = weapon.empty() ? "[]" : "[\"" + name + "/Weapons_Holder/" + weapon + "\"]";
	char text[1024];
	std::snprintf(text, sizeof text,
	              R"({"template": "fighters/Fighter.json", "name": "%s", "tag": "%s", "position": [%g, 0, %g],
	                  "rotation": [0, %g, 0],
	                  "overrides": {"": {"RK_Inputs": {"simpleAI": false, "enabled": %s},
	                                     "RK_Health": {"isEnemy": %s},
	                                     "RK_Weapons": {"weaponsHolder": %s}}}})",
	              name.c_str(), isPlayer ? "Player" : "", static_cast<double>(x), static_cast<double>(z),
	              static_cast<double>(yawDegrees), isPlayer ? "true" : "false", isPlayer ? "false" : "true",
	              holder.c_str());
	return text;
}

void ContactProbe::OnCollisionEnter(const eng::Collision& collision)
{
	// By the parts' bodies: a part the hit has just cut off hangs elsewhere.
	const Rukkus::RK_Player* player = fighter != nullptr ? fighter->player.Get() : nullptr;
	if (player == nullptr || collision.rigidBody == nullptr)
		return;
	for (size_t part = 0; part < Rukkus::cBodyPartCount; ++part)
		if (player->Physics(static_cast<Rukkus::EBodyPart>(part)) == collision.rigidBody)
			fastest = std::max(fastest, collision.relativeVelocity.Length());
}

} // namespace gametest
