#pragma once

#include "body/RagdollDescription.h"

/// Microseconds per physics step of count copies of a passive ragdoll (its
/// bodies linked by plain ball joints, no drives) standing on a ground plane,
/// simulated in Bullet alone: the baseline the fighters are measured against.
/// The copies stand spacing metres apart on a square grid; the step is split
/// into substeps with solverIterations each, like the game's physics.
double BenchPassiveRagdolls(const Rukkus::RagdollDescription& ragdoll, int count, float spacing, int steps,
                            float stepSeconds, int substeps, int solverIterations);
