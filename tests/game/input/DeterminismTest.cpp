// The whole world after 1000 steps of a scripted Sandbox fight, as one hash:
// any change to what the game computes from the same input (an eased pose, a
// drive's rate, the order of two writes, a random draw) shows here at once.
// A change meant to alter play changes the hash too: put the new one below
// and say in the commit what the game does differently.

#include "GameRun.h"

#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A walk up to the fighter ahead at a run, a look about, a jump, a punch of
// each length and both kicks, a guard, both arms reaching and taking hold,
// then a kneel and a walk back: every limb's drives and both sides' attacks.
const char* const cFightScript = R"(0.3 down W
0.8 down LeftShift
1.4 up LeftShift
1.6 move 40 -10
2.0 down E
2.2 up E
2.6 down Space
2.7 up Space
3.4 down E
4.4 up E
5.0 down Z
5.6 up Z
6.0 down C
6.8 up C
7.2 down Q
8.0 up Q
8.4 down MouseLeft
8.6 move 0 30
8.8 down MouseRight
10.0 up MouseRight
10.2 up MouseLeft
10.6 down LeftCtrl
11.4 up LeftCtrl
12.0 up W
12.2 down S
14.0 up S
14.5 move -60 0
15.0 down A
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
	const gametest::GameRun run = gametest::RunGame("--headless --scene Sandbox --seconds 20 --frame-dt 0.02 --seed 7 "
	                                                "--input " +
	                                                script + " --record " + recording);
	ASSERT_EQ(run.exitCode, 0) << run.err;
	EXPECT_EQ(FinalHash(recording), "c4ca21e4bdec777d") << gametest::ReadWholeFile(recording);
}

} // namespace
