#pragma once

#include "body/RK_Dependencies.h"
#include "input/RK_Inputs.h"

#include "eng/Object.h"
#include "game/body/FighterWorld.h"

#include <string>

namespace gametest
{

/// One bare-handed template fighter for ArenaWith, at x, z (ground level)
/// facing yawDegrees. Its snapshot is left to the test: it is neither sampled
/// from the devices nor written by the opponent AI.
std::string FighterAt(const std::string& name, float x, float z, float yawDegrees = 0.0f);

/// A fighter world with one fighter, "Fighter", standing at the origin and
/// settled, whose input snapshot the test writes.
class AttackWorld : public FighterWorld
{
public:
	AttackWorld();

	Rukkus::RK_Dependencies& Hub() { return Fighter("Fighter"); }
	Rukkus::RK_Inputs& Inputs() { return *Hub().inputs; }
};

} // namespace gametest
