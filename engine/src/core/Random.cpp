#include "eng/Random.h"

#include <utility>

namespace eng
{

int Random::Range(int minInclusive, int maxInclusive)
{
	if (maxInclusive < minInclusive)
		std::swap(minInclusive, maxInclusive);
	// The top 32 bits of a draw scaled to the span (multiply, then keep the
	// high half): the same numbers from the same seed on every standard
	// library, which std::uniform_int_distribution does not promise. The bias
	// is below span / 2^32 (2e-8 for the AI's draws of 0 to 100).
	const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1u;
	const uint64_t high = m_engine() >> 32;
	const auto offset = static_cast<int64_t>((high * span) >> 32);
	return static_cast<int>(minInclusive + offset);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value()
{
	// 24 random bits over 2^24 - 1 reach both 0 and 1 exactly: a closed interval.
	constexpr uint64_t cSteps = (1u << 24) - 1u;
	const uint64_t bits = m_engine() >> 40;
	return static_cast<float>(static_cast<double>(bits) / static_cast<double>(cSteps));
}

} // namespace eng
