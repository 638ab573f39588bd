/*
 * Drives eng::Runner the way a command line would: arguments go in, and an exit code, two text
 * streams and a copy of what the test scene recorded come out. The fixture's end hook takes that
 * copy while the engine still exists, so tests can compare one run with the next, above all a
 * recorded run with its replay. A table of failing command lines checks exit codes and messages.
 * The InputScript tests leave the runner out and feed parsed scripts to the input layer, and the
 * last test starts the real game program.
 */
#include "eng/Runner.h"

#include "DataTestComponents.h"

#include "eng/Engine.h"
#include "eng/InputScript.h"
#include "eng/ReadableText.h"
#include "eng/Scene.h"
#include "eng/SceneManager.h"
#include "eng/Screen.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{

/// A runner over the test data folder with the test components, whose end
/// hook copies the recorder before the engine goes.
class RunnerTest : public ::testing::Test
{
protected:
	// Components must be registered before a scene that names them is loaded, so this happens
	// before any Run. The hook captures this, which holds because the runner is a member of the
	// same fixture.
	RunnerTest()
	{
		datatest::RegisterDataTestComponents(m_runner.GetRegistry());
		m_runner.AddEndHook(
		    [this](eng::RunContext& context)
		    {
			    // A scene without a Recorder leaves m_recorded as the run before it left it. A
			    // test that runs twice must therefore know that its scene has one.
			    if (auto* recorder = context.engine.GetScene().FindComponent<datatest::Recorder>())
				    m_recorded = *recorder;
			    m_seed = context.engine.GetSettings().seed;
			    m_lastFrameTime = context.engine.GetTime().unscaledTime;
			    // An empty string reports success from a hook.
			    return std::string();
		    });
	}

	// Returns the runner's exit code. The --prefs option goes in front so that runs keep their
	// preferences in a temporary file. Both streams are emptied first, so a second Run in one test
	// sees just its own output. The recorded values are not cleared: a run that stops before the
	// end hook leaves the old ones standing.
	int Run(std::vector<std::string> args)
	{
		args.insert(args.begin(), {"--prefs", support::TempPath("prefs.json")});
		m_out.str("");
		m_err.str("");
		return m_runner.Run(args, m_out, m_err);
	}

	// The stream is a temporary that closes at the end of its statement, so the text is on disk
	// before the path is returned. A second call with the same name overwrites the first file.
	// Tests that need two files at once pass another name.
	std::string WriteScript(const std::string& text, const std::string& name = "input.txt")
	{
		const std::string path = support::TempPath(name);
		std::ofstream(path) << text;
		return path;
	}

	// A file that cannot be opened gives an empty string, which then fails the caller's text
	// checks.
	static std::string ReadFile(const std::string& path)
	{
		std::ifstream file(path);
		std::ostringstream text;
		text << file.rdbuf();
		return text.str();
	}

	// Plain values taken from the Recorder component, which goes away with the engine. The
	// defaulted comparison is exact, floats included, so a replay has to reproduce times and
	// totals to the last bit and not just closely.
	struct Recorded
	{
		int frames = 0;
		std::vector<float> wDownTimes, wUpTimes;
		int framesWithMouseLeftHeld = 0;
		eng::Vec2 mouseTotal;
		eng::Vec2 scrollTotal;
		bool operator==(const Recorded&) const = default;
		// A field added to this struct must be copied here too. Otherwise both sides of a
		// comparison keep the default value and the check passes without testing anything.
		Recorded& operator=(const datatest::Recorder& r)
		{
			frames = r.frames;
			wDownTimes = r.wDownTimes;
			wUpTimes = r.wUpTimes;
			framesWithMouseLeftHeld = r.framesWithMouseLeftHeld;
			mouseTotal = r.mouseTotal;
			scrollTotal = r.scrollTotal;
			return *this;
		}
	};

	eng::Runner m_runner{RK_TEST_DATA_DIR};
	std::ostringstream m_out;
	std::ostringstream m_err;
	Recorded m_recorded;
	uint64_t m_seed = 0;
	float m_lastFrameTime = 0.0f;
};

TEST_F(RunnerTest, RunsHeadlessAtAFixedFrameDuration)
{
	ASSERT_EQ(Run({"--headless", "--scene", "Replay", "--seconds", "1", "--frame-dt", "0.01", "--seed", "42"}), 0)
	    << m_err.str();
	// One second in steps of 0.01 s makes 100 frames.
	EXPECT_EQ(m_recorded.frames, 100);
	EXPECT_NEAR(m_lastFrameTime, 1.0f, 1e-4f);
	EXPECT_EQ(m_seed, 42u);
	// The default frame is 1/60 s.
	ASSERT_EQ(Run({"--headless", "--scene", "Replay", "--seconds", "2"}), 0) << m_err.str();
	// Two seconds at 60 frames a second make 120 frames. The runner is the same object as above,
	// so this also shows that the earlier --frame-dt does not carry over.
	EXPECT_EQ(m_recorded.frames, 120);
}

TEST_F(RunnerTest, ReplaysAnInputScriptInGameTime)
{
	// Besides the events, the script holds a comment, an empty line, stray spaces and a lower-case
	// key name, all of which the parser must accept. Several lines share a time, which is allowed
	// as long as time does not run backwards.
	const std::string script = WriteScript("# walk forward, click, look about\n"
	                                       "\n"
	                                       "0.5 down W\n"
	                                       "1.0 up W\n"
	                                       "1.0 down MouseLeft\n"
	                                       "1.25 up MouseLeft\n"
	                                       "1.5 move 30 -10\n"
	                                       "1.5 move 5 0\n"
	                                       "1.75 scroll -2\n"
	                                       "1.8 scroll 0.5 1\n"
	                                       "  1.9   down w   \n"
	                                       "1.9 up W\n");
	ASSERT_EQ(Run({"--headless", "--scene", "Replay", "--seconds", "2", "--input", script}), 0) << m_err.str();
	// A key pressed at t shows on the frame whose time reaches t.
	ASSERT_EQ(m_recorded.wDownTimes.size(), 2u);
	// At 60 frames a second 0.5 s is the time of frame 30, so the press is seen with no delay.
	EXPECT_NEAR(m_recorded.wDownTimes[0], 0.5f, 1e-4f);
	EXPECT_NEAR(m_recorded.wUpTimes[0], 1.0f, 1e-4f);
	// Down and up before the same frame still make one press and one release.
	EXPECT_NEAR(m_recorded.wDownTimes[1], 1.9f, 1.0f / 60.0f);
	ASSERT_EQ(m_recorded.wUpTimes.size(), 2u);
	// The button is down from 1.0 s to 1.25 s, and 0.25 * 60 = 15 frames. The frame that sees the
	// release does not count as held.
	EXPECT_EQ(m_recorded.framesWithMouseLeftHeld, 15);
	// The two moves at 1.5 s add up instead of the later one replacing the earlier: 30 + 5 and -10
	// + 0.
	EXPECT_EQ(m_recorded.mouseTotal, eng::Vec2(35, -10));
	// A single number scrolls vertically and two numbers are x then y, so the sum is (0.5, -2 +
	// 1).
	EXPECT_EQ(m_recorded.scrollTotal, eng::Vec2(0.5f, -1.0f));
}

// Every kind of line a run can take in, from a script here, comes back the
// same from the recording: the same frames see the same input and the
// world's state agrees at every check. A recording edited by one pixel is
// caught at the next check.
TEST_F(RunnerTest, ARecordedRunReplaysToTheSameWorld)
{
	// W goes down at 0.1 s and has no release before the focus is lost at 1.0 s. Losing the focus
	// lets go of held keys, which is what makes the press at 1.1 s a new one. The second finger
	// and the pad stick are likewise still in use at that moment.
	const std::string script = WriteScript("0.1 down W\n"
	                                       "0.2 move 3 -4\n"
	                                       "0.25 scroll 2\n"
	                                       "0.27 scroll -1.5 0.5\n"
	                                       "0.3 pointer 100 200\n"
	                                       "0.35 click 300 400\n"
	                                       "0.4 mouse move 310 390 10 10\n"
	                                       "0.45 mouse down MouseRight 310 390\n"
	                                       "0.5 mouse up MouseRight 312 380\n"
	                                       "0.55 finger down 1 50 60\n"
	                                       "0.6 finger move 1 55 70\n"
	                                       "0.65 finger up 1\n"
	                                       "0.7 pad LeftX -0.75\n"
	                                       "0.8 pad RightTrigger 0.9\n"
	                                       "0.85 down PadA\n"
	                                       "0.9 resize 900 600\n"
	                                       "0.95 finger down 2 10 10\n"
	                                       "1.0 focus lost\n"
	                                       "1.1 down W\n"
	                                       "1.3 up W\n");
	const std::string recording = support::TempPath("run.rec");
	ASSERT_EQ(Run({"--headless", "--scene", "Replay", "--seconds", "2.5", "--seed", "7", "--size", "800x450", "--input",
	               script, "--record", recording}),
	          0)
	    << m_err.str();
	// A copy is needed because the replay below writes its own result into m_recorded.
	const Recorded original = m_recorded;
	const std::string text = ReadFile(recording);
	// The header must carry what the replay is not given on its command line: scene, seed, length
	// and size. At 60 frames a second 2.5 s is 150 frames, the count in the end line.
	for (const char* line :
	     {"# scene Replay\n", "# seed 7\n", "# seconds 2.500000 ", "# size 800x450\n", "0.100000 down W\n",
	      " scroll 2\n", " scroll -1.5 0.5\n", "0.650000 finger up 1\n", "0.700000 pad LeftX -0.75\n",
	      "0.900000 resize 900 600\n", "1.000000 focus lost\n", "# end 150 2.500000 "})
		EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
	EXPECT_EQ(text.find(" frame "), std::string::npos) << "a headless run's frames are all of the header's length";

	// The replay gets no scene, seed or size, so equal results show that these came from the
	// recording.
	ASSERT_EQ(Run({"--headless", "--replay", recording}), 0) << m_err.str();
	EXPECT_NE(m_out.str().find("came out as recorded at 3 of 3 checks"), std::string::npos) << m_out.str();
	EXPECT_EQ(m_recorded, original);
	EXPECT_EQ(m_seed, 7u);

	std::string edited = text;
	// Old and new text are both 9 characters long, so nothing else in the recording shifts. The
	// move happens at 0.2 s, near frame 12, yet the difference is reported from frame 60, where
	// the world's state is next compared.
	edited.replace(edited.find("move 3 -4"), 9, "move 3 -5");
	ASSERT_EQ(Run({"--headless", "--replay", WriteScript(edited, "edited.rec")}), 1);
	EXPECT_NE(m_err.str().find("replay: the world differs from the recording from frame 60 (1.000000 s) on"),
	          std::string::npos)
	    << m_err.str();
}

// A window's frames last as long as they take: the recording writes each
// one down and the replay, headless, runs the same frames. A recording cut
// off before its end (a crash) plays as far as it goes.
TEST_F(RunnerTest, AWindowedRunsFramesAreRecordedAndReplayed)
{
	// Uneven durations make sure the replay cannot get by with a fixed step. The four add up to
	// about 0.088 s, so 60 frames last about 1.32 s and the script's last line at 0.9 s still
	// falls inside the run. The value 0.0213 has a short decimal form that can be looked for in
	// the recording.
	const float frames[] = {1.0f / 30.0f, 1.0f / 75.0f, 1.0f / 50.0f, 0.0213f};
	// The callback stands in for a window's main loop. It runs when --headless is absent, steps
	// the frames itself and returns the exit code.
	m_runner.SetWindowedMode(
	    [&](eng::RunContext& context)
	    {
		    for (int frame = 0; frame < 60; ++frame)
			    context.StepFrame(frames[frame % 4]);
		    return 0;
	    });
	const std::string script = WriteScript("0.3 down W\n0.5 pad LeftY 1\n0.61 up W\n0.9 down W\n");
	const std::string recording = support::TempPath("window.rec");
	ASSERT_EQ(Run({"--scene", "Replay", "--input", script, "--record", recording}), 0) << m_err.str();
	const Recorded original = m_recorded;
	const float lastFrameTime = m_lastFrameTime;
	const std::string text = ReadFile(recording);
	EXPECT_NE(text.find(" frame 0.0213\n"), std::string::npos) << text;

	ASSERT_EQ(Run({"--headless", "--replay", recording}), 0) << m_err.str();
	EXPECT_EQ(m_recorded, original);
	// Exact equality is intended: the durations must survive being written as text and read back,
	// or the summed time would drift.
	EXPECT_EQ(m_lastFrameTime, lastFrameTime);

	// Dropping everything from the end line on imitates a run that never got to finish its
	// recording.
	std::string cut = text.substr(0, text.find("# end"));
	// The 10 is the length of "# seconds ", so the position is the first character of the value.
	// The replacement runs up to the line break and leaves the rest of the header whole.
	const size_t seconds = cut.find("# seconds ") + 10;
	cut.replace(seconds, cut.find('\n', seconds) - seconds, "unknown");
	ASSERT_EQ(Run({"--headless", "--replay", WriteScript(cut, "cut.rec")}), 0) << m_err.str();
	// With neither a length nor an end line to go by, the 60 frames have to come from the recorded
	// frame lines.
	EXPECT_EQ(m_recorded.frames, 60);
	EXPECT_EQ(m_recorded, original);
}

// One command line that must fail. An argument may be a placeholder word such as SCRIPT, which the
// test swaps for a path when it runs.
struct FailCase
{
	// Becomes part of the test's name, so it must be unique and made of letters, digits and
	// underscores.
	const char* label;
	std::vector<std::string> args;
	// The table uses 2 for a command line that is refused and 1 for a run that fails over its
	// files, its data or its output.
	int exitCode;
	const char* message;
};

class RunnerFailures : public RunnerTest, public ::testing::WithParamInterface<FailCase>
{
};

TEST_P(RunnerFailures, ExitNonZeroWithAClearMessage)
{
	const FailCase& c = GetParam();
	std::vector<std::string> args = c.args;
	// The table is built before any test runs, so files are created here and not in the table. The
	// placeholders that write a file share input.txt, so a case can use just one of them.
	for (std::string& arg : args)
		if (arg == "SCRIPT")
			arg = WriteScript("0 down W\n0.5 press W\n");
		else if (arg == "HUGE_SCRIPT")
		{
			// Sparse: a byte past the limit costs no disk.
			arg = WriteScript("0 down W\n");
			// Extends the short script to one byte over the limit. With the limit at 16777216
			// bytes the file reports 16777217, and the runner has to refuse it by its size.
			ASSERT_EQ(truncate(arg.c_str(), static_cast<off_t>(eng::InputScript::cMaxBytes + 1)), 0);
		}
		else if (arg == "FOLDER")
			arg = ::testing::TempDir();
		else if (arg == "PLAIN")
			arg = WriteScript("# not recorded\n0 down W\n");
	EXPECT_EQ(Run(args), c.exitCode);
	// The message is searched for as a part of the output, so the table can start at "input.txt"
	// and leave out the temporary folder, which differs between machines.
	EXPECT_NE(m_err.str().find(c.message), std::string::npos) << m_err.str();
}

// A few cases depend on details. /dev/zero never ends, so it must be refused before it is read.
// BadScriptLine has its mistake on the second line, hence "input.txt:2". PLAIN is a valid input
// script without a recording's header: on its own it fails with 1 as no recording, but together
// with --scene the options clash first and the code is 2. The function at the end turns the labels
// into test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerFailures,
    ::testing::Values(
        FailCase{"UnknownOption", {"--headless", "--fast"}, 2, "unknown option '--fast'"},
        FailCase{"MissingValue", {"--headless", "--scene"}, 2, "--scene needs a value"},
        FailCase{"BadSeconds", {"--headless", "--seconds", "ten"}, 2, "--seconds needs a number"},
        FailCase{"ZeroFrame", {"--headless", "--frame-dt", "0"}, 2, "--frame-dt needs a frame duration"},
        FailCase{"NegativeSeed", {"--headless", "--seed", "-1"}, 2, "--seed needs a whole number"},
        FailCase{"NoWindow", {"--scene", "First"}, 2, "no window"},
        FailCase{"UnknownScene", {"--headless", "--scene", "Moon"}, 1, "no scene 'Moon' in the scene list"},
        FailCase{"BadSceneData",
                 {"--headless", "--scene", "Bad"},
                 1,
                 "scenes/BadField.json: object 'Arena/Post', component 'Marker', field 'id'"},
        FailCase{"BadSceneLoadedByTheGame", {"--headless", "--scene", "Doomed"}, 1, "scenes/BadField.json"},
        FailCase{"MissingDataFolder",
                 {"--headless", "--data", "/nonexistent"},
                 1,
                 "/nonexistent/scenes.json: cannot open the file"},
        FailCase{"MissingScript",
                 {"--headless", "--input", "/nonexistent.txt"},
                 1,
                 "/nonexistent.txt: cannot open the file"},
        FailCase{"BadScriptLine",
                 {"--headless", "--input", "SCRIPT"},
                 1,
                 "input.txt:2: expected down, up, move, scroll, pointer, click, mouse move"},
        FailCase{"ScriptIsADevice", {"--headless", "--input", "/dev/zero"}, 1, "/dev/zero: is not a regular file"},
        FailCase{"ScriptIsAFolder", {"--headless", "--input", "FOLDER"}, 1, ": is not a regular file"},
        FailCase{"HugeScript", {"--headless", "--input", "HUGE_SCRIPT"}, 1, "input.txt: is larger than 16777216 bytes"},
        FailCase{"BadSize", {"--headless", "--size", "1280x"}, 2, "--size needs WIDTHxHEIGHT"},
        FailCase{"ReplayWithAScene",
                 {"--headless", "--replay", "PLAIN", "--scene", "Replay"},
                 2,
                 "--replay takes the scene, seed, frame duration, size and input from the recording; leave out "
                 "--scene"},
        FailCase{"ReplayOfAPlainScript", {"--headless", "--replay", "PLAIN"}, 1, "input.txt: not a recording"},
        FailCase{"UnwritableRecording",
                 {"--headless", "--scene", "Replay", "--record", "/nonexistent/run.rec"},
                 1,
                 "cannot write the recording /nonexistent/run.rec"},
        FailCase{"ZeroSize", {"--headless", "--size", "0x720"}, 2, "--size needs WIDTHxHEIGHT"},
        FailCase{"UnwritableUiDump",
                 {"--headless", "--scene", "Replay", "--seconds", "0.1", "--ui-dump", "/nonexistent/ui.json"},
                 1,
                 "cannot write the UI dump /nonexistent/ui.json"}),
    [](const ::testing::TestParamInfo<FailCase>& param) { return param.param.label; });

// A megabyte of binary where a key name should be: the message stays one
// readable line that names the file and the line.
TEST_F(RunnerTest, AMessageEchoingHugeBinaryDataIsCutAndEscaped)
{
	// Every seventh byte becomes a control character or a byte outside ASCII, in turn: 0 gives
	// 0x01, 7 gives 0xfe, 14 gives 0x01. None of them is white space, so the parser takes the
	// whole megabyte as one key name.
	std::string junk(1 << 20, 'k');
	for (size_t i = 0; i < junk.size(); i += 7)
		junk[i] = i % 2 == 0 ? '\x01' : '\xfe';
	EXPECT_EQ(Run({"--headless", "--input", WriteScript("0 down " + junk + "\n")}), 1);
	const std::string err = m_err.str();
	const std::string firstLine = err.substr(0, err.find('\n'));
	// Searching backwards from position 0 can match at the start alone, so this is a test for the
	// prefix.
	EXPECT_EQ(firstLine.rfind("rukkus: " + support::TempPath("input.txt") + ":1: unknown key '", 0), 0u) << firstLine;
	// The limit applies to the message itself, so the "rukkus: " that is printed before it is
	// allowed on top.
	EXPECT_LE(firstLine.size(), std::string("rukkus: ").size() + eng::cMostMessageChars);
	EXPECT_TRUE(std::all_of(firstLine.begin(), firstLine.end(), [](char c) { return c >= 0x20 && c < 0x7f; }));
}

TEST_F(RunnerTest, TheAppAddsOptionsAndHooks)
{
	// The callbacks below refer to these locals, and the runner keeps the callbacks after the test
	// body ends. No Run may therefore happen outside this body.
	std::string trace;
	bool bench = false;
	int startCalls = 0;
	int frameCalls = 0;
	// The callback judges the value: an empty string accepts it, any other text is the reason for
	// refusing it.
	m_runner.AddOption("--trace", "FILE.csv", "write a trace",
	                   [&](std::string_view value)
	                   {
		                   trace = value;
		                   return value.ends_with(".csv") ? std::string() : std::string("needs a .csv file");
	                   });
	// The empty value name makes this a switch. In the command line below it stands before
	// --headless, which must not be swallowed as its value.
	m_runner.AddOption("--bench", "", "measure",
	                   [&](std::string_view)
	                   {
		                   bench = true;
		                   return std::string();
	                   });
	m_runner.AddStartHook(
	    [&](eng::RunContext& context)
	    {
		    ++startCalls;
		    // Start hooks run once the first scene is active, so they can already look at it.
		    EXPECT_EQ(context.scenes.GetActiveSceneName(), "Replay");
		    return std::string();
	    });
	m_runner.AddFrameHook([&](eng::RunContext&) { ++frameCalls; });

	ASSERT_EQ(Run({"--trace", "out.csv", "--bench", "--headless", "--scene", "Replay", "--seconds", "0.5"}), 0)
	    << m_err.str();
	EXPECT_EQ(trace, "out.csv");
	EXPECT_TRUE(bench);
	EXPECT_EQ(startCalls, 1);
	// Half a second at the default 60 frames a second.
	EXPECT_EQ(frameCalls, 30);
	EXPECT_EQ(Run({"--headless", "--trace", "out.txt"}), 2);
	// The runner puts the option and its value in front of the callback's reason, so the callback
	// need not repeat them.
	EXPECT_NE(m_err.str().find("--trace out.txt: needs a .csv file"), std::string::npos) << m_err.str();
	EXPECT_NE(m_out.str().size(), 1u);
	EXPECT_EQ(Run({"--help"}), 0);
	EXPECT_NE(m_out.str().find("--trace FILE.csv"), std::string::npos);
}

TEST_F(RunnerTest, TheWindowedModeGetsTheSetUpRun)
{
	int windowedFrames = 0;
	m_runner.SetWindowedMode(
	    [&](eng::RunContext& context)
	    {
		    // StepFrame returns false when the run should stop. The count is tested first, so no
		    // fourth frame is stepped.
		    while (windowedFrames < 3 && context.StepFrame(1.0f / 30.0f))
			    ++windowedFrames;
		    return 0;
	    });
	ASSERT_EQ(Run({"--scene", "Replay"}), 0) << m_err.str();
	EXPECT_EQ(windowedFrames, 3);
	// The Recorder's values arrive through the end hook, so the hook runs after a windowed run as
	// well.
	EXPECT_EQ(m_recorded.frames, 3);
}

// Parse gets its text and the name to use in messages, so no file is involved.
TEST(InputScript, MalformedLinesNameTheirLine)
{
	struct Case
	{
		const char* text;
		const char* message;
	};
	const Case cases[] = {
	    {"0 down Banana", "s.txt:1: unknown key 'Banana'"},
	    {"# fine\nsoon down W", "s.txt:2: expected a time in seconds, not 'soon'"},
	    {"1 down W\n0.5 up W", "s.txt:2: time 0.5 comes before the line above"},
	    {"-1 down W", "s.txt:1: expected a time"},
	    {"0 down", "s.txt:1: expected 'TIME down KEY'"},
	    {"0 up W W", "s.txt:1: expected 'TIME up KEY'"},
	    {"0 move 1", "s.txt:1: expected 'TIME move DX DY'"},
	    {"0 move 1 x", "s.txt:1: expected 'TIME move DX DY'"},
	    {"0 scroll", "s.txt:1: expected 'TIME scroll DY' or 'TIME scroll DX DY'"},
	    {"0 scroll 1 2 3", "s.txt:1: expected 'TIME scroll DY' or 'TIME scroll DX DY'"},
	    {"0 pointer 5", "s.txt:1: expected 'TIME pointer X Y'"},
	    {"0 click 5 5 5", "s.txt:1: expected 'TIME click X Y'"},
	    {"0 click left 5", "s.txt:1: expected 'TIME click X Y'"},
	    {"\n\n0 jump", "s.txt:3: expected down, up, move, scroll, pointer, click, mouse move"},
	    {"0 mouse down W 1 2", "s.txt:1: 'W' is not a mouse button"},
	    {"0 mouse move 1 2 3", "s.txt:1: expected 'TIME mouse move X Y DX DY'"},
	    {"0 finger down -1 5 5", "s.txt:1: a finger is a whole number from 0, not '-1'"},
	    {"0 finger up", "s.txt:1: expected 'TIME finger up ID'"},
	    {"0 pad Z 1", "s.txt:1: unknown pad axis 'Z'"},
	    {"0 pad LeftX 1.5", "s.txt:1: a stick runs from -1 to 1, not '1.5'"},
	    {"0 pad LeftTrigger -0.5", "s.txt:1: a trigger runs from 0 to 1, not '-0.5'"},
	    {"0 resize 0 600", "s.txt:1: a window is 1 to 16384 whole pixels wide and high, not '0'"},
	    {"0 frame 0", "s.txt:1: a frame lasts more than 0 and at most 1 second, not '0'"},
	    {"0 focus", "s.txt:1: expected down, up"},
	};
	for (const Case& c : cases)
	{
		// A new script for each case, so nothing from an earlier parse can affect the outcome.
		eng::InputScript script;
		std::string error;
		EXPECT_FALSE(script.Parse(c.text, "s.txt", error)) << c.text;
		EXPECT_NE(error.find(c.message), std::string::npos) << error;
	}
	eng::InputScript script;
	std::string error;
	// The counterpart to the cases above: a digit, named keys and a mouse button are valid names,
	// and all six lines may share time 0.
	ASSERT_TRUE(script.Parse("0 down 7\n0 down Space\n0 down LeftShift\n0 down LeftCtrl\n0 down Escape\n"
	                         "0 down MouseRight\n",
	                         "s.txt", error))
	    << error;
	EXPECT_EQ(script.GetEvents().size(), 6u);
}

// Each kind of line feeds the device layer as the device itself would:
// window points (y down) become the layer's (y up) on the screen as it is
// when the line is fed.
TEST(InputScript, EachLineFeedsTheDeviceLayerAsItsDeviceWould)
{
	// The screen size is shared by the whole process and its height is used to flip y, so the test
	// sets it before feeding anything.
	eng::Screen::SetSize({1280, 720});
	eng::InputScript script;
	std::string error;
	ASSERT_TRUE(script.Parse("0 mouse move 100 20 5 -2\n"
	                         "0 mouse down MouseRight 100 20\n"
	                         "0 finger down 1 200 600\n"
	                         "0 pad LeftY -0.5\n"
	                         "0 pad LeftTrigger 1\n"
	                         "1 finger move 1 210 590\n"
	                         "1 resize 900 600\n"
	                         "1 finger down 2 0 0\n"
	                         "1 frame 0.02\n"
	                         "2 finger up 1\n"
	                         "2 focus lost\n",
	                         "s.txt", error))
	    << error;
	eng::Input input;
	// Feeds the lines up to time 0 and leaves the later ones waiting. BeginFrame then makes the
	// fed input visible to the getters.
	script.FeedUntil(0, input);
	input.BeginFrame();
	// The y axis is flipped with the screen's height: 720 - 20 = 700. The movement on the next
	// line passes through unchanged.
	EXPECT_EQ(input.GetMousePosition(), eng::Vec2(100, 700));
	EXPECT_EQ(input.GetMouseDelta(), eng::Vec2(5, -2));
	EXPECT_TRUE(input.GetKeyDown(eng::EKey::MouseRight));
	ASSERT_EQ(input.GetTouches().size(), 1u);
	// 720 - 600 = 120.
	EXPECT_EQ(input.GetTouches()[0].position, eng::Vec2(200, 120));
	EXPECT_EQ(input.GetPadAxis(eng::EPadAxis::LeftY), -0.5f);
	// A fully pulled trigger counts as a held key as well as an axis.
	EXPECT_TRUE(input.GetKey(eng::EKey::PadLeftTrigger));

	script.FeedUntil(1, input);
	input.BeginFrame();
	EXPECT_EQ(eng::Screen::GetSize(), eng::Vec2(900, 600));
	ASSERT_EQ(input.GetTouches().size(), 2u);
	// The move comes before the resize and is flipped with the old height: from (200, 120) to
	// (210, 130). The resize later in the same batch must not change that.
	EXPECT_EQ(input.GetTouches()[0].delta, eng::Vec2(10, 10));
	// With the new height a window y of 0 becomes 600. The old height would have given 720.
	EXPECT_EQ(input.GetTouches()[1].position, eng::Vec2(0, 600)) << "on the screen as resized";
	// A frame line's duration is handed out once. The second call has none left and returns an
	// empty optional.
	EXPECT_EQ(script.NextFrameSeconds(), 0.02f);
	EXPECT_EQ(script.NextFrameSeconds(), std::nullopt);

	script.FeedUntil(2, input);
	input.BeginFrame();
	// A lifted finger stays in the list for the frame in which it ends, so game code gets to see
	// the release.
	EXPECT_TRUE(input.GetTouches()[0].ended);
	// The line that lifts the finger has no position. The last one was 720 - 590 = 130, and the
	// resize since then does not move it.
	EXPECT_EQ(input.GetTouches()[0].position, eng::Vec2(210, 130)) << "lifted where it was last";
	// The script never releases the button or the stick: the lost focus does it.
	EXPECT_FALSE(input.GetKey(eng::EKey::MouseRight));
	EXPECT_EQ(input.GetPadAxis(eng::EPadAxis::LeftY), 0.0f);
	EXPECT_TRUE(script.IsFinished());
	// Later tests in the process get the usual size back.
	eng::Screen::SetSize({1280, 720});
}

#ifdef RK_GAME_BINARY
// Built when the path of the game program is supplied as a macro. It covers the program's own
// start-up, which the tests above bypass by calling the runner directly.
TEST(GameBinary, RunsHeadlessAndRefusesBadOptions)
{
	const std::string binary = RK_GAME_BINARY;
	const std::string prefs = " --prefs " + support::TempPath("binary_prefs.json");
	EXPECT_EQ(std::system((binary + " --headless --scene Empty --seconds 1" + prefs + " 2>/dev/null").c_str()), 0);
	const int refused = std::system((binary + " --headless --frame-dt 0" + prefs + " 2>/dev/null").c_str());
	// std::system returns a wait status and not the exit code, so the code has to be unpacked.
	// Checking for a normal exit first keeps a crash from passing as a refusal.
	EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 2);
}
#endif

} // namespace
