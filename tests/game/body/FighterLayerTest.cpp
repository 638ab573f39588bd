// Fighters on the two fighter layers: their own parts pass through one
// another, two fighters bump, whichever layers they are on.

#include "FighterWorld.h"
#include "body/RK_Player.h"
#include "input/RK_Inputs.h"

#include "eng/Layers.h"
#include "eng/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace
{

/// A bare-handed template fighter whose snapshot the test writes.
std::string Walker(const char* name, const char* tag, float z, float yawDegrees)
{
	char text[512];
	std::snprintf(text, sizeof text,
	              R"({"template": "fighters/Fighter.json", "name": "%s", "tag": "%s", "position": [0, 0, %g],
	                  "rotation": [0, %g, 0],
	                  "overrides": {"": {"RK_Inputs": {"simpleAI": false, "isMobileMode": true},
	                                     "RK_Weapons": {"weaponsHolder": []}}}})",
	              name, tag, static_cast<double>(z), static_cast<double>(yawDegrees));
	return text;
}

// Two enemies of a wave, or the player and an enemy, walking straight at
// each other: they meet chest to chest and neither walks through.
TEST(FighterLayer, FightersWalkingIntoEachOtherBumpWhateverTheirLayers)
{
	for (const char* tag : {"", "Player"})
	{
		SCOPED_TRACE(*tag != '\0' ? "the player and an enemy" : "two enemies");
		gametest::FighterWorld world;
		world.LoadText(
		    gametest::ArenaWith(Walker("South", tag, 0.0f, 0.0f) + ",\n" + Walker("North", "", 1.6f, 180.0f)));
		world.Steps(25);
		Rukkus::RK_Dependencies& south = world.Fighter("South");
		Rukkus::RK_Dependencies& north = world.Fighter("North");
		EXPECT_EQ(eng::Layers::LayerToName(south.player->rootPhysics->GetSceneObject().layer),
		          *tag != '\0' ? "Rukkus" : "Rukkus (Other)");
		south.inputs->key_Inputs = {0.0f, 1.0f};
		north.inputs->key_Inputs = {0.0f, -1.0f};
		float closest = std::numeric_limits<float>::infinity();
		for (int step = 0; step < 100; ++step)
		{
			world.Steps(1);
			const eng::Vec3 a = south.player->bodyUpperPhysics->GetPosition();
			const eng::Vec3 b = north.player->bodyUpperPhysics->GetPosition();
			closest = std::min(closest, b.z - a.z);
		}
		// Two 0.22 m deep chests touch at 0.22 m; arms held out in front may
		// keep them farther apart.
		EXPECT_GT(closest, 0.18f) << "m between the chests at their closest";
	}
}

} // namespace
