#pragma once

#include "body/RagdollDescription.h"

#include <memory>

/// count copies of a passive ragdoll (its bodies linked by plain ball joints,
/// no drives) on a ground plane, simulated in Bullet alone: the baseline the
/// fighters are measured against. The copies stand spacing metres apart on a
/// square grid; each step is split into substeps with solverIterations each,
/// like the game's physics.
class PassiveRagdolls
{
public:
	PassiveRagdolls(const Rukkus::RagdollDescription& ragdoll, int count, float spacing, float stepSeconds,
	                int substeps, int solverIterations);
	~PassiveRagdolls();
	PassiveRagdolls(const PassiveRagdolls&) = delete;
	PassiveRagdolls& operator=(const PassiveRagdolls&) = delete;

	void Step(int steps);

private:
	struct World;
	std::unique_ptr<World> m_world;
	float m_stepSeconds;
	int m_substeps;
};
