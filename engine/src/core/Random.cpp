#include "eng/Random.h"

#include <utility>

namespace eng
{

int Random::Range(int minInclusive, int maxInclusive)
{
	if (maxInclusive < minInclusive)
		std::swap(minInclusive, maxInclusive);
	std::uniform_int_distribution<int> distribution(minInclusive, maxInclusive);
	return distribution(m_engine);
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
