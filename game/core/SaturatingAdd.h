#pragma once

#include <algorithm>
#include <cstdint>

namespace Rukkus
{

/// a + b held within the 32-bit range the profile saves: one more kill on
/// 2,147,483,600 gold keeps the most gold there is instead of wrapping round
/// to a debt, and the level after the last one stays the last one.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b)
{
	const int64_t sum = int64_t{a} + b;
	return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

} // namespace Rukkus
