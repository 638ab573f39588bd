// A match computes the same world whatever ran before it in the process: the
// same seed gives the same world, to the bit, step after step, in a fresh
// process and after other matches (effects once drew their random streams
// from object ids, which carry the process's history: seed 5 lost alone and
// won after seeds 12 and 3).

#include "body/FighterWorld.h"

#include "eng/PreferencesStore.h"
#include "eng/Random.h"
#include "eng/WorldHash.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

/// The world's hash after each step of the opening seconds of a match.
std::vector<uint64_t> MatchHashes(uint64_t seed, int steps)
{
	eng::PreferencesStore store;
	gametest::FighterWorld world;
	world.Fixture().GetEngine().GetRandom().Seed(seed);
	world.LoadListedScene("3. Gameplay");
	std::vector<uint64_t> hashes;
	for (int i = 0; i < steps; ++i)
	{
		world.Steps(1);
		hashes.push_back(eng::WorldHash(world.Fixture().GetEngine()));
	}
	return hashes;
}

TEST(MatchRepeats, TheSameSeedPlaysTheSameMatchAfterAnotherOne)
{
	// 3 s: the wave appears (its spawn effects) and closes in.
	constexpr int cSteps = 150;
	const std::vector<uint64_t> first = MatchHashes(5, cSteps);
	MatchHashes(12, cSteps);
	const std::vector<uint64_t> again = MatchHashes(5, cSteps);
	for (int step = 0; step < cSteps; ++step)
		ASSERT_EQ(eng::HashText(first[step]), eng::HashText(again[step])) << "the worlds part at step " << step;
}

} // namespace
