#pragma once

#include <string>

namespace eng
{
class ComponentRegistry;
}

/// --bench fighters: the cost of a physics step of standing fighters, 1 to
/// 256 of them, beside the same bodies as passive ragdolls in Bullet alone.
/// Prints a table to stdout; returns the exit code.
int RunCrowdBench(const eng::ComponentRegistry& registry, const std::string& dataDir);
