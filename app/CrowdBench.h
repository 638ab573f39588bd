#pragma once

#include <string>
#include <vector>

namespace eng
{
class ComponentRegistry;
}

/// 1, 4, 16, 64, 128 and 256 fighters.
const std::vector<int>& DefaultCrowdCounts();

/// --bench fighters: the cost of a physics step of standing fighters, a row
/// for each count, beside the same bodies as passive ragdolls in Bullet
/// alone. Prints a table to stdout; returns the exit code.
int RunCrowdBench(const eng::ComponentRegistry& registry, const std::string& dataDir, const std::vector<int>& counts);
