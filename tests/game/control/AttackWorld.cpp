#include "AttackWorld.h"

#include <cstdio>

namespace gametest
{

std::string FighterAt(const std::string& name, float x, float z, float yawDegrees)
{
	// The touch bridge owns a mobile fighter's snapshot, and there is no
	// bridge here: the test is the only writer. Bare-handed: these fighters
	// punch with their fists.
	char text[512];
	std::snprintf(
	    text, sizeof text,
	    R"({"template": "fighters/Fighter.json", "name": "%s", "position": [%g, 0, %g], "rotation": [0, %g, 0],
	                  "overrides": {"": {"RK_Inputs": {"simpleAI": false, "isMobileMode": true},
	                                     "RK_Weapons": {"weaponsHolder": []}}}})",
	    name.c_str(), static_cast<double>(x), static_cast<double>(z), static_cast<double>(yawDegrees));
	return text;
}

AttackWorld::AttackWorld()
{
	LoadText(ArenaWith(FighterAt("Fighter", 0.0f, 0.0f)));
	Steps(25);
}

} // namespace gametest
