/*
 * Turns command-line arguments into one run of the engine and an exit code. Run lets
 * ParseArguments fill m_options, then RunParsed loads the data, lays a replay's settings over the
 * options, builds the engine, loader and scene manager, and steps frames through a RunContext.
 * StepFrame feeds input, runs the frame and, when recording or replaying, hashes the world.
 * Options, setups, hooks and the windowed mode have to be registered before Run, which is when
 * they are read.
 */
#include "eng/Runner.h"

#include "eng/Engine.h"
#include "eng/InputRecorder.h"
#include "eng/InputScript.h"
#include "eng/LayerSettings.h"
#include "eng/PreferencesStore.h"
#include "eng/ReadableText.h"
#include "eng/SceneLoader.h"
#include "eng/SceneManager.h"
#include "eng/Screen.h"
#include "eng/UiDump.h"
#include "eng/WorldHash.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sys/stat.h>

namespace eng
{

namespace
{

// Input falling due within this much after a frame's end still counts for
// that frame, so that "1.0 down W" at 1/60 s frames lands on frame 60.
constexpr double cInputTolerance = 1e-6;

// The whole text must be the number, so "1.5s" fails because parsing stops before the end.
// from_chars also accepts "inf" and "nan", which the isfinite test turns away.
bool ParseDouble(std::string_view text, double& out)
{
	const char* end = text.data() + text.size();
	const auto result = std::from_chars(text.data(), end, out);
	return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// from_chars takes no sign for an unsigned type, so "-1" fails instead of wrapping round, and a
// number too large for 64 bits fails with an error code.
bool ParseUnsigned(std::string_view text, uint64_t& out)
{
	const char* end = text.data() + text.size();
	const auto result = std::from_chars(text.data(), end, out);
	return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

/// "1280x720": two whole numbers from 1 to 16384.
bool ParseSize(std::string_view text, int& outWidth, int& outHeight)
{
	// Splits at the first 'x'; in "1x2x3" the rest is "2x3", which is no whole number and fails.
	const size_t x = text.find('x');
	if (x == std::string_view::npos)
		return false;
	uint64_t width = 0, height = 0;
	if (!ParseUnsigned(text.substr(0, x), width) || !ParseUnsigned(text.substr(x + 1), height))
		return false;
	constexpr uint64_t cMost = 16384;
	if (width == 0 || height == 0 || width > cMost || height > cMost)
		return false;
	// Both outputs are written only after every check, so a rejected size leaves them as they
	// were.
	outWidth = static_cast<int>(width);
	outHeight = static_cast<int>(height);
	return true;
}

/// A build's name names a file of data/builds/: letters, digits, '-' and '_'.
bool IsBuildName(std::string_view name)
{
	constexpr size_t cLongest = 64;
	// The cast matters because isalnum is undefined for a negative char, which bytes above 127 can
	// be. With '/' and '.' excluded, a name cannot form a path out of the builds folder.
	return !name.empty() && name.size() <= cLongest &&
	       std::all_of(name.begin(), name.end(),
	                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

bool FileExists(const std::string& path)
{
	struct stat info
	{
	};
	return stat(path.c_str(), &info) == 0;
}

} // namespace

// Keeps the failure count found at construction as a baseline, so HasFailedLoad reports only loads
// that fail after this context was made.
RunContext::RunContext(const RunnerOptions& inOptions, Engine& inEngine, SceneLoader& inLoader, SceneManager& inScenes,
                       PreferencesStore& inPrefs, InputScript* inScript, InputRecorder* inRecorder,
                       const RecordingHeader* inReplay, const std::vector<std::function<void(RunContext&)>>& frameHooks)
    : options(inOptions), engine(inEngine), loader(inLoader), scenes(inScenes), prefs(inPrefs), script(inScript),
      recorder(inRecorder), replay(inReplay), m_frameHooks(frameHooks),
      m_failedLoadsAtStart(inScenes.GetFailedLoadCount())
{
}

// Runs one frame and returns false when the caller should stop. The order matters: the script may
// replace the frame's duration, and the feeding, the recorder and the engine must all use the same
// final value.
bool RunContext::StepFrame(float frameSeconds)
{
	if (script != nullptr)
	{
		// A recorded window's frames last as long as they did then.
		if (const std::optional<float> recorded = script->NextFrameSeconds())
			frameSeconds = *recorded;
		// Feeds up to the end of the coming frame, not its start: at time 0.5 with a 0.25 s frame,
		// events due up to 0.750001 are fed before the frame runs.
		script->FeedUntil(engine.GetPreciseUnscaledTime() + frameSeconds + cInputTolerance, engine.GetInput());
	}
	if (recorder != nullptr)
		recorder->BeginFrame(engine.GetPreciseUnscaledTime() + frameSeconds, frameSeconds);
	engine.RunFrame(frameSeconds);
	if (recorder != nullptr || replay != nullptr)
	{
		// Hashed after the frame has run, and once for both uses, so a recording and a replay look
		// at the world at the same point. Ordinary runs skip the cost.
		const uint64_t hash = WorldHash(engine);
		const uint64_t frame = engine.GetTime().frameCount;
		if (recorder != nullptr)
			recorder->EndFrame(frame, engine.GetPreciseUnscaledTime(), hash);
		if (replay != nullptr)
			CheckReplay(frame, hash);
	}
	// Hooks also run for the frame in which the engine quits or a load fails, since that is tested
	// only afterwards.
	for (const auto& hook : m_frameHooks)
		hook(*this);
	return !engine.IsQuitting() && !HasFailedLoad();
}

// Walks m_nextCheck forward through the recorded checks, which must be in rising frame order, and
// compares the one for this frame. With checks at 60, 120 and 180, frame 60 handles the first and
// stops at the second, so no check is looked at twice.
void RunContext::CheckReplay(uint64_t frame, uint64_t worldHash)
{
	const std::vector<RecordingHeader::Check>& checks = replay->checks;
	for (; m_nextCheck < checks.size() && checks[m_nextCheck].frame <= frame; ++m_nextCheck)
	{
		const RecordingHeader::Check& check = checks[m_nextCheck];
		// A check for a frame already past is dropped without counting as met. After the first
		// difference nothing more is compared: if 60 matches and 120 does not, the result stays at
		// one check met and a difference at frame 120.
		if (check.frame < frame || !m_replayDifference.empty())
			continue;
		if (check.hash == worldHash)
		{
			++m_replayChecksMet;
			continue;
		}
		char where[96];
		std::snprintf(where, sizeof where, "frame %llu (%.6f s)", static_cast<unsigned long long>(frame),
		              check.seconds);
		m_replayDifference = where;
	}
}

bool RunContext::HasFailedLoad() const { return scenes.GetFailedLoadCount() > m_failedLoadsAtStart; }

Runner::Runner(std::string defaultDataDir) : m_defaultDataDir(std::move(defaultDataDir)) {}

Runner::~Runner() = default;

// The apply function returns an empty string for success, or the problem to print, which ends the
// parsing.
void Runner::AddOption(std::string name, std::string valueName, std::string help,
                       std::function<std::string(std::string_view value)> apply)
{
	m_extraOptions.push_back({std::move(name), std::move(valueName), std::move(help), std::move(apply)});
}

// A flag is an option with an empty valueName. ParseArguments tests for that and leaves the next
// argument alone, and the wrapper returns an empty string because a flag cannot fail.
void Runner::AddFlag(std::string name, std::string help, std::function<void()> set)
{
	AddOption(std::move(name), "", std::move(help),
	          [set = std::move(set)](std::string_view)
	          {
		          set();
		          return std::string();
	          });
}

void Runner::AddEngineSetup(std::function<void(Engine&)> setup) { m_engineSetups.push_back(std::move(setup)); }

void Runner::AddStartHook(std::function<std::string(RunContext&)> hook) { m_startHooks.push_back(std::move(hook)); }

void Runner::AddFrameHook(std::function<void(RunContext&)> hook) { m_frameHooks.push_back(std::move(hook)); }

void Runner::AddEndHook(std::function<std::string(RunContext&)> hook) { m_endHooks.push_back(std::move(hook)); }

void Runner::SetWindowedMode(std::function<int(RunContext&)> mode) { m_windowedMode = std::move(mode); }

std::string Runner::Usage() const
{
	std::string usage = "usage: rukkus [options]\n"
	                    "  --headless          run with no window at a fixed frame duration, as fast as possible\n"
	                    "  --build NAME        play another build's scene list, data/builds/NAME.json (practice)\n"
	                    "  --scene NAME        scene to start in (default: the first of the build's scene list)\n"
	                    "  --seconds S         length of a headless run (default 10)\n"
	                    "  --frame-dt DT       frame duration of a headless run (default 1/60)\n"
	                    "  --seed N            seed of every random draw (default 1)\n"
	                    "  --input FILE        replay device input from a script\n"
	                    "  --data DIR          data folder (default: the source tree's data/)\n"
	                    "  --prefs FILE        preferences file (default: $RUKKUS_PREFS, else the XDG data folder)\n"
	                    "  --size WxH          window size, and the screen headless runs lay the UI out for\n"
	                    "                      (default 1280x720)\n"
	                    "  --ui-dump FILE.json write every UI element, its place and state at the end of the run\n"
	                    "  --record FILE       write every device event of the run to FILE, to replay it\n"
	                    "  --replay FILE       play a recording back: its scene, seed, frames, size and preferences;\n"
	                    "                      says whether the world came out the same\n";
	for (const Option& option : m_extraOptions)
	{
		std::string left = "  " + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
		// Pads to 22 characters to line up with the help column of the built-in options, or adds
		// one space when the left part is longer: 8 characters become 22, 25 become 26.
		left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
		usage += left + option.help + "\n";
	}
	return usage;
}

// Returns true only when a run should follow. Otherwise outExit holds the exit code: 0 after
// printing the help, 2 for a bad command line. Options start from their defaults each time, so
// nothing carries over from an earlier call.
bool Runner::ParseArguments(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, int& outExit)
{
	m_options = RunnerOptions{};
	m_options.dataDir = m_defaultDataDir;
	const auto fail = [&](const std::string& problem)
	{
		err << "rukkus: " << ReadableText(problem) << "\n(rukkus --help lists the options)\n";
		outExit = 2;
		return false;
	};
	// The last option given that a replay takes from its recording instead.
	std::string givenForRun;
	for (size_t i = 0; i < args.size(); ++i)
	{
		const std::string& arg = args[i];
		if (arg == "--help" || arg == "-h")
		{
			out << Usage();
			outExit = 0;
			return false;
		}
		if (arg == "--headless")
		{
			m_options.headless = true;
			continue;
		}
		const Option* extra = nullptr;
		// The loop goes on after a match, so of two added options with the same name the later one
		// wins. Added options are also looked up before the built-in ones that take a value, and
		// so take precedence over them.
		for (const Option& option : m_extraOptions)
			if (option.name == arg)
				extra = &option;
		if (extra != nullptr && extra->valueName.empty())
		{
			if (const std::string problem = extra->apply(""); !problem.empty())
				return fail(arg + ": " + problem);
			continue;
		}
		// A new built-in option that takes a value needs an entry here and a branch below. Listed
		// here alone, it would fall through to the last else and its value would become the
		// preferences file.
		const bool known = extra != nullptr || arg == "--build" || arg == "--scene" || arg == "--seconds" ||
		                   arg == "--frame-dt" || arg == "--seed" || arg == "--input" || arg == "--data" ||
		                   arg == "--prefs" || arg == "--size" || arg == "--ui-dump" || arg == "--record" ||
		                   arg == "--replay";
		if (!known)
			return fail("unknown option '" + arg + "'");
		if (i + 1 >= args.size())
			return fail(arg + " needs a value");
		// The next argument is taken as the value whatever it looks like, and the increment keeps
		// the loop from reading it again as an option.
		const std::string& value = args[++i];
		double number = 0.0;
		if (extra != nullptr)
		{
			if (const std::string problem = extra->apply(value); !problem.empty())
				return fail(arg + " " + value + ": " + problem);
		}
		else if (arg == "--build")
		{
			if (!IsBuildName(value))
				return fail("--build needs the name of a scene list of data/builds/ (letters, digits, '-' and '_'), "
				            "not '" +
				            value + "'");
			m_options.build = value;
		}
		else if (arg == "--scene")
			m_options.scene = value;
		else if (arg == "--seconds")
		{
			if (!ParseDouble(value, number) || number < 0.0)
				return fail("--seconds needs a number of seconds >= 0, not '" + value + "'");
			m_options.seconds = number;
			// Tells ReplayOptions that the length was asked for, so the recording's own length
			// does not replace it.
			m_options.secondsGiven = true;
		}
		else if (arg == "--frame-dt")
		{
			if (!ParseDouble(value, number) || number <= 0.0 || number > 1.0)
				return fail("--frame-dt needs a frame duration in (0, 1] seconds, not '" + value + "'");
			m_options.frameSeconds = static_cast<float>(number);
		}
		else if (arg == "--seed")
		{
			if (!ParseUnsigned(value, m_options.seed))
				return fail("--seed needs a whole number >= 0, not '" + value + "'");
		}
		else if (arg == "--input")
			m_options.inputFile = value;
		else if (arg == "--data")
			m_options.dataDir = value;
		else if (arg == "--size")
		{
			if (!ParseSize(value, m_options.width, m_options.height))
				return fail("--size needs WIDTHxHEIGHT in pixels, such as 1280x720, not '" + value + "'");
		}
		else if (arg == "--ui-dump")
			m_options.uiDumpFile = value;
		else if (arg == "--record")
			m_options.recordFile = value;
		else if (arg == "--replay")
			m_options.replayFile = value;
		else
			m_options.prefsFile = value;
		// --seconds is left out on purpose of this list, as a replay may be cut short or run
		// longer; --build, --data and --record may go with a replay as well.
		if (arg == "--scene" || arg == "--seed" || arg == "--frame-dt" || arg == "--input" || arg == "--size")
			givenForRun = arg;
	}
	// Tested after the loop so that the order of the options makes no difference.
	if (!m_options.replayFile.empty() && !givenForRun.empty())
		return fail("--replay takes the scene, seed, frame duration, size and input from the recording; leave out " +
		            givenForRun);
	// From here on a run that is not headless has a windowed mode, which RunParsed relies on when
	// it calls m_windowedMode without a test.
	if (!m_options.headless && !m_windowedMode)
		return fail("this build has no window yet; run with --headless");
	return true;
}

int Runner::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
	int exitCode = 0;
	if (!ParseArguments(args, out, err, exitCode))
		return exitCode;
	return RunParsed(out, err);
}

int Runner::Run(int argc, const char* const* argv)
{
	std::vector<std::string> args;
	// Starts at 1 because argv[0] is the program's name.
	for (int i = 1; i < argc; ++i)
		args.emplace_back(argv[i]);
	return Run(args, std::cout, std::cerr);
}

// Sets up the run, steps it and returns its exit code. Problems before the first frame return at
// once with 1; problems after the last one only set the exit code, so the remaining output is
// still written.
int Runner::RunParsed(std::ostream& out, std::ostream& err)
{
	const auto fail = [&](const std::string& message)
	{
		err << "rukkus: " << ReadableText(message) << "\n";
		return 1;
	};
	const std::string& dataDir = m_options.dataDir;
	std::string error;
	// The layer file is optional: when it is missing the layer tables are left alone, but one that
	// exists and is faulty stops the run.
	if (const std::string layers = dataDir + "/layers.json"; FileExists(layers) && !LoadLayerSettings(layers, error))
		return fail(error);
	const std::string listFile =
	    m_options.build.empty() ? dataDir + "/scenes.json" : dataDir + "/builds/" + m_options.build + ".json";
	// Tested apart from Load so that the message names the option that led to the missing file.
	if (!m_options.build.empty() && !FileExists(listFile))
		return fail("--build " + m_options.build + ": there is no " + listFile);
	SceneList sceneList;
	if (!sceneList.Load(listFile, error))
		return fail(error);
	if (sceneList.GetScenes().empty())
		return fail(listFile + ": lists no scene");

	InputScript script;
	// A recording is loaded as an input script as well; its header is then read out of that same
	// script.
	const std::string& scriptFile = m_options.replayFile.empty() ? m_options.inputFile : m_options.replayFile;
	if (!scriptFile.empty() && !script.Load(scriptFile, error))
		return fail(error);
	RecordingHeader replay;
	if (!m_options.replayFile.empty())
	{
		if (!replay.Read(script, m_options.replayFile, error))
			return fail(error);
		// Has to come before the first scene is chosen and the recorder's header is filled, since
		// both read the options it overwrites.
		ReplayOptions(replay, script);
	}

	// A replay starts from the recording's preferences and never writes the
	// player's own.
	std::unique_ptr<PreferencesStore> prefs =
	    m_options.replayFile.empty()
	        ? std::make_unique<PreferencesStore>(m_options.prefsFile.empty() ? PreferencesStore::DefaultPath()
	                                                                         : m_options.prefsFile)
	        : std::make_unique<PreferencesStore>();
	for (const auto& [key, value] : replay.prefs)
	{
		if (const int* number = std::get_if<int>(&value))
			prefs->SetInt(key, *number);
		else
			prefs->SetFloat(key, std::get<float>(value));
	}

	const std::string first = m_options.scene.empty() ? sceneList.GetScenes().front().name : m_options.scene;
	InputRecorder recorder;
	if (!m_options.recordFile.empty())
	{
		RecordingHeader header;
		header.scene = first;
		header.seed = m_options.seed;
		header.frameSeconds = m_options.frameSeconds;
		// A windowed run has no length known in advance, so seconds stays unset and a later replay
		// works it out from the recorded frames.
		if (m_options.headless)
			header.seconds = m_options.seconds;
		header.width = m_options.width;
		header.height = m_options.height;
		// Taken before any setup, scene or hook has run, so the recording holds the preferences
		// the run started with.
		header.prefs = prefs->GetEntries();
		// A window's frames last as long as they take, so each is written down.
		if (!recorder.Open(m_options.recordFile, header, !m_options.headless, error))
			return fail(error);
	}

	EngineSettings settings;
	settings.seed = m_options.seed;
	settings.dataDir = dataDir;
	Engine engine(settings);
	for (const auto& setup : m_engineSetups)
		setup(engine);
	SceneLoader loader(m_registry, dataDir);
	// Declared after the engine and the loader because it refers to both, and locals are destroyed
	// in reverse order.
	SceneManager scenes(engine, loader, sceneList);
	// A headless, recorded or replayed run's frames must not depend on how
	// fast the disk answers.
	scenes.SetReadsFinishWithinTheFrame(m_options.headless || recorder.IsOpen() || !m_options.replayFile.empty());
	Screen::SetSize({static_cast<float>(m_options.width), static_cast<float>(m_options.height)});
	// The listener holds a reference to the local recorder. It is set before the first scene loads
	// and removed once the frames are over.
	if (recorder.IsOpen())
		engine.GetInput().SetListener([&recorder](const DeviceEvent& event) { recorder.OnFed(event); });

	if (!scenes.LoadScene(first))
		return fail(scenes.GetLastError());

	// A null script, recorder or replay tells StepFrame to skip that part.
	RunContext context(m_options, engine, loader, scenes, *prefs, scriptFile.empty() ? nullptr : &script,
	                   recorder.IsOpen() ? &recorder : nullptr, m_options.replayFile.empty() ? nullptr : &replay,
	                   m_frameHooks);
	// The first hook that reports a problem ends the run before any frame.
	for (const auto& hook : m_startHooks)
		if (const std::string problem = hook(context); !problem.empty())
			return fail(problem);

	int exitCode = 0;
	if (m_options.headless)
	{
		// Frames until the run's length is covered. The frame duration is a
		// float, so a length a hair off a whole number of frames (1 s at
		// 0.01 s) counts as that number.
		const double tolerance = 1e-3 * static_cast<double>(m_options.frameSeconds);
		while (engine.GetPreciseUnscaledTime() + tolerance < m_options.seconds)
			if (!context.StepFrame(m_options.frameSeconds))
				break;
	}
	else
		exitCode = m_windowedMode(context);

	// Detached before Finish, so no event reaches the recorder once its file is being completed.
	engine.GetInput().SetListener({});
	// A failed load ends the frame loop early but does not return here, so the UI dump and the
	// recording of what did run are still written.
	if (context.HasFailedLoad())
		exitCode = fail(scenes.GetLastError());
	if (!m_options.uiDumpFile.empty() && !WriteUiDump(engine.GetScene(), m_registry, m_options.uiDumpFile, error))
		exitCode = fail(error);
	if (!recorder.Finish(error))
		exitCode = fail(error);
	if (!m_options.replayFile.empty())
	{
		// Without a difference the count is still printed, because a replay that stops early meets
		// only some of the checks, such as 3 of 5.
		if (!context.GetReplayDifference().empty())
			exitCode = fail("replay: the world differs from the recording from " + context.GetReplayDifference() +
			                " on (a replay needs the build and the data it was recorded with)");
		else
			out << "replay: the world came out as recorded at " << context.GetReplayChecksMet() << " of "
			    << replay.checks.size() << " checks\n";
	}
	// Unlike the start hooks, every end hook runs even after one has reported a problem.
	for (const auto& hook : m_endHooks)
		if (const std::string problem = hook(context); !problem.empty())
			exitCode = fail(problem);
	engine.Quit();
	return exitCode;
}

// Overwrites the options with the recording's values. A length given on the command line is kept;
// otherwise the first source available is used: the recorded length, the sum of the frames, the
// last check, then the last event. With none of these the default length stays.
void Runner::ReplayOptions(const RecordingHeader& replay, const InputScript& script)
{
	m_options.scene = replay.scene;
	m_options.seed = replay.seed;
	m_options.frameSeconds = replay.frameSeconds;
	m_options.width = replay.width;
	m_options.height = replay.height;
	if (m_options.secondsGiven)
		return;
	m_options.secondsGiven = true;
	if (replay.seconds)
		m_options.seconds = *replay.seconds;
	else if (!script.GetFrameSeconds().empty())
	{
		// A run that never ended cleanly lasts as long as its frames.
		double sum = 0.0;
		// Summed as a double to keep rounding errors small over many frames; 0.5, 0.25 and 0.25
		// give 1.0 s.
		for (const float frame : script.GetFrameSeconds())
			sum += frame;
		m_options.seconds = sum;
	}
	else if (!replay.checks.empty())
		m_options.seconds = replay.checks.back().seconds;
	else if (!script.GetEvents().empty())
		m_options.seconds = script.GetEvents().back().time;
}

} // namespace eng
