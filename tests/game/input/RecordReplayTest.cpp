// A run of the game recorded and played back: the fighters take the same
// path step for step, and the replay says the world came out as recorded.

#include "SplitRun.h"

#include "support/TempPath.h"

#include <gtest/gtest.h>

namespace
{

using gametest::RunGame;

// Keys, the mouse and a pad interleaved: walking on the stick while the
// keyboard runs, a punch on E and one on the trigger, a jump on the pad, a
// look about with the right stick and the mouse, a kick.
const char* const cMixedScript = R"(0.3 pad LeftY 1
0.5 down LeftShift
0.7 pad RightX 0.8
0.8 move 12 0
0.9 up LeftShift
1.0 pad RightX 0
1.0 pad LeftY 0
1.1 down E
1.6 pad RightTrigger 0.7
1.7 up E
2.0 down PadA
2.05 up PadA
2.3 pad RightTrigger 0
2.4 pad LeftX -1
2.5 down C
2.9 up C
3.0 pad LeftX 0
)";

/// The trace's rows, with the header, as text: the whole state each step.
std::string Trace(const std::string& path) { return gametest::ReadWholeFile(path); }

TEST(RecordReplay, AHeadlessRunWithPadAndKeysReplaysStepForStep)
{
	const std::string recording = support::TempPath("mixed.rec");
	const std::string original = support::TempPath("original.csv");
	const std::string replayed = support::TempPath("replayed.csv");
	const gametest::SplitRun recorded =
	    RunGame("--headless --scene Sandbox --seconds 3.5 --seed 11 --input " +
	            gametest::WriteTempFile("mixed.txt", cMixedScript) + " --record " + recording + " --trace " + original);
	ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
	const std::string text = gametest::ReadWholeFile(recording);
	EXPECT_NE(text.find("0.300000 pad LeftY 1\n"), std::string::npos) << text;
	EXPECT_NE(text.find("1.100000 down E\n"), std::string::npos) << text;

	const gametest::SplitRun replay = RunGame("--headless --replay " + recording + " --trace " + replayed);
	ASSERT_EQ(replay.exitCode, 0) << replay.err;
	EXPECT_EQ(replay.out, "replay: the world came out as recorded at 4 of 4 checks\n");
	const std::string steps = Trace(original);
	ASSERT_GT(steps.size(), 10000u);
	EXPECT_TRUE(steps == Trace(replayed)) << "every fighter's every body part, every step";
}

// A window's frames last as long as the machine takes; the recording writes
// each down, so the headless replay runs the same frames to the same world.
TEST(RecordReplay, AWindowedRunReplaysHeadless)
{
	const std::string recording = support::TempPath("window.rec");
	const gametest::SplitRun recorded =
	    RunGame("--scene Sandbox --seconds 2 --size 480x270 --input " +
	                gametest::WriteTempFile("window.txt", cMixedScript) + " --record " + recording,
	            "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0");
	ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
	const std::string text = gametest::ReadWholeFile(recording);
	EXPECT_NE(text.find(" frame "), std::string::npos) << "frame lines";

	const gametest::SplitRun replay = RunGame("--headless --replay " + recording);
	ASSERT_EQ(replay.exitCode, 0) << replay.err;
	EXPECT_EQ(replay.out.rfind("replay: the world came out as recorded at ", 0), 0u) << replay.out;
	EXPECT_EQ(replay.out.find(" at 0 of"), std::string::npos) << replay.out;
}

} // namespace
