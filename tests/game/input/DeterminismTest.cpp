// The whole world after 1000 steps of a scripted Sandbox fight, as one hash:
// any change to what the game computes from the same input (an eased pose, a
// drive's rate, the order of two writes, a random draw) shows here at once.
// A change meant to alter play changes the hash too: put the new one below
// and say in the commit what the game does differently.

#include "SplitRun.h"

#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A walk up to the fighter ahead, a charged punch that knocks it out, both
// kicks, a quick punch, a guard, both arms reaching, a jump and a kneel, then
// a turn and a run, a walk back and to either side: every limb's drives,
// both sides' attacks, a knockout and the getting up after it.
const char* const cFightScript = R"(0.3 down W
1.0 up W
1.2 down E
2.2 up E
2.6 down Z
3.2 up Z
3.6 down C
4.4 up C
4.8 down E
5.1 up E
5.6 down Q
6.4 up Q
6.8 down MouseLeft
7.0 move 0 30
7.2 down MouseRight
8.4 up MouseRight
8.6 up MouseLeft
9.0 down Space
9.1 up Space
10.0 down LeftCtrl
10.8 up LeftCtrl
11.5 move -200 0
12.0 down W
12.4 down LeftShift
13.4 up LeftShift
14.0 up W
14.2 down S
15.0 up S
15.5 down A
16.5 up A
17.0 down D
18.0 up D
)";

/// The hash the recording notes at the end of its run.
std::string FinalHash(const std::string& recording)
{
	const std::string text = gametest::ReadWholeFile(recording);
	const std::string marker = "# check 1000 20.000000 ";
	const size_t at = text.find(marker);
	return at == std::string::npos ? std::string() : text.substr(at + marker.size(), 16);
}

TEST(Determinism, AScriptedSandboxFightEndsInTheSameWorld)
{
	const std::string script = gametest::WriteTempFile("determinism.txt", cFightScript);
	const std::string recording = support::TempPath("determinism.rec");
	const gametest::SplitRun run = gametest::RunGame("--headless --scene Sandbox --seconds 20 --frame-dt 0.02 --seed 7 "
	                                                 "--input " +
	                                                 script + " --record " + recording);
	ASSERT_EQ(run.exitCode, 0) << run.err;
	EXPECT_EQ(FinalHash(recording), "37030bb0957a198e") << gametest::ReadWholeFile(recording);
}

} // namespace
