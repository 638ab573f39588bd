#include "eng/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace
{

// The integer draws come from the generator's own bits, so a seed gives the
// same numbers on every standard library: a replay or a seeded match made
// with one plays the same with another.
TEST(Random, ASeedGivesTheSameWholeNumbersEverywhere)
{
	eng::Random random(7);
	std::vector<int> draws;
	for (int i = 0; i < 8; ++i)
		draws.push_back(random.Range(0, 100));
	EXPECT_EQ(draws, (std::vector<int>{76, 95, 11, 90, 14, 5, 84, 90}));
}

struct Bounds
{
	int low, high;
	int expectedLow, expectedHigh;
};

// Both ends are reached and nothing beyond them: one value, a small range,
// bounds given the wrong way round, negative numbers and the whole int range.
TEST(Random, WholeNumbersStayWithinBothEndsAndReachThem)
{
	const Bounds cases[] = {
	    {5, 5, 5, 5}, {0, 2, 0, 2}, {2, 0, 0, 2}, {-3, 3, -3, 3}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX},
	};
	for (const Bounds& c : cases)
	{
		eng::Random random(11);
		int lowest = INT_MAX, highest = INT_MIN;
		for (int i = 0; i < 2000; ++i)
		{
			const int draw = random.Range(c.low, c.high);
			lowest = std::min(lowest, draw);
			highest = std::max(highest, draw);
		}
		EXPECT_GE(lowest, c.expectedLow) << c.low << " to " << c.high;
		EXPECT_LE(highest, c.expectedHigh) << c.low << " to " << c.high;
		if (c.expectedHigh - static_cast<long long>(c.expectedLow) < 10)
		{
			EXPECT_EQ(lowest, c.expectedLow) << c.low << " to " << c.high;
			EXPECT_EQ(highest, c.expectedHigh) << c.low << " to " << c.high;
		}
	}
}

// The AI picks its moves from 0 to 2: each comes up a third of the time.
TEST(Random, EachWholeNumberComesUpAsOftenAsTheOthers)
{
	eng::Random random(3);
	std::array<int, 3> counts{};
	constexpr int cDraws = 30000;
	for (int i = 0; i < cDraws; ++i)
		++counts[static_cast<size_t>(random.Range(0, 2))];
	for (const int count : counts)
		EXPECT_NEAR(count, cDraws / 3, cDraws / 100);
}

} // namespace
