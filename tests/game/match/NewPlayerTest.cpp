// A new player's first matches, played with the keyboard and the club the
// profile starts with: walk at the nearest enemy, swing once within reach,
// back off after a hit. A few matches of a sweep over seeds, one for each
// wave size, that such a player won; over seeds 1 to 45 (a match plays the
// same in a fresh process and after others) it won 11 of the 12 waves of one,
// 11 of 13 of two and 9 of 20 of three (12 of 20 while one swing could take
// health two or three times).

#include "NewPlayer.h"

#include <gtest/gtest.h>

namespace
{

TEST(NewPlayer, WinsAMatchAgainstAWaveOfOneTwoAndThreeWithTheStartingClub)
{
	struct Case
	{
		uint64_t seed;
		int waveSize;
	};
	for (const Case c : {Case{12, 1}, Case{3, 2}, Case{6, 3}})
	{
		SCOPED_TRACE(c.seed);
		const gametest::NewPlayerMatch match = gametest::PlayAsNewPlayer(c.seed, 60.0);
		ASSERT_EQ(match.waveSize, c.waveSize) << "the seed draws another wave";
		EXPECT_EQ(match.report.outcome, Rukkus::MatchReport::EOutcome::Won)
		    << "after " << match.seconds << " s, kills " << match.report.kills << ", health " << match.healthLeft
		    << "; knocked out " << match.knockOuts << " times for " << match.secondsDown << " s, health lost "
		    << match.lostUp << " up and " << match.lostDown << " down; " << match.swings << " swings knocked out "
		    << match.enemyKnockOuts << " enemies";
		EXPECT_EQ(match.report.kills, c.waveSize);
	}
}

} // namespace
