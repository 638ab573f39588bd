#pragma once

#include <cstdint>
#include <random>

namespace eng
{

/// The one seedable source of every random draw of the game: the same seed and
/// the same input give the same run.
class Random
{
public:
	explicit Random(uint64_t seed = 1) : m_engine(seed) {}
	void Seed(uint64_t seed) { m_engine.seed(seed); }
	/// Whole number in [minInclusive, maxInclusive].
	int Range(int minInclusive, int maxInclusive);
	/// Float in the closed interval [min, max].
	float Range(float min, float max);
	/// Float in [0, 1].
	float Value();

private:
	std::mt19937_64 m_engine;
};

} // namespace eng
