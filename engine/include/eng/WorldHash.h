#pragma once

#include <cstdint>
#include <string>

namespace eng
{

class Engine;

/// A fingerprint of everything a frame leaves behind that later frames build
/// on: the clocks, the random draws still to come, and every scene object's
/// name, active flag and world pose, with the velocities of its rigid
/// bodies. Two runs of the same build that agree on it frame by frame are
/// playing the same game; a replay checks itself against a recording by it.
uint64_t WorldHash(Engine& engine);

/// The hash as 16 hexadecimal digits.
std::string HashText(uint64_t hash);

} // namespace eng
