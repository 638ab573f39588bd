#include "AttackWorld.h"

#include <cstdio>

namespace gametest
{

std::string ArenaWith(const std::string& fighters)
{
	return R"({"objects": [
		{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
		 "components": [{"type": "BoxCollider", "size": [40, 1, 40], "friction": 0.8}]},
		{"name": "Containers",
		 "components": [{"type": "CointainerManager", "particleContainer": "Containers/Particles",
			"dismemberContainer": "Containers/Dismembered", "deathCanvas": "Containers/DeathScreen"}],
		 "children": [{"name": "Particles"}, {"name": "Dismembered"}, {"name": "DeathScreen", "active": false}]},
		)" +
	       fighters + "]}";
}

std::string FighterAt(const std::string& name, float x, float z, float yawDegrees)
{
	// The touch bridge owns a mobile fighter's snapshot, and there is no
	// bridge here: the test is the only writer.
	char text[512];
	std::snprintf(
	    text, sizeof text,
	    R"({"template": "fighters/Fighter.json", "name": "%s", "position": [%g, 0, %g], "rotation": [0, %g, 0],
	                  "overrides": {"": {"RK_Inputs": {"simpleAI": false, "isMobileMode": true}}}})",
	    name.c_str(), static_cast<double>(x), static_cast<double>(z), static_cast<double>(yawDegrees));
	return text;
}

AttackWorld::AttackWorld()
{
	LoadText(ArenaWith(FighterAt("Fighter", 0.0f, 0.0f)));
	Steps(25);
}

} // namespace gametest
