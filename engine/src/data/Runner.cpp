#include "eng/Runner.h"

#include "eng/Engine.h"
#include "eng/InputScript.h"
#include "eng/LayerSettings.h"
#include "eng/PreferencesStore.h"
#include "eng/ReadableText.h"
#include "eng/SceneLoader.h"
#include "eng/SceneManager.h"
#include "eng/Screen.h"
#include "eng/UiDump.h"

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

bool ParseDouble(std::string_view text, double& out)
{
	const char* end = text.data() + text.size();
	const auto result = std::from_chars(text.data(), end, out);
	return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

bool ParseUnsigned(std::string_view text, uint64_t& out)
{
	const char* end = text.data() + text.size();
	const auto result = std::from_chars(text.data(), end, out);
	return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

/// "1280x720": two whole numbers from 1 to 16384.
bool ParseSize(std::string_view text, int& outWidth, int& outHeight)
{
	const size_t x = text.find('x');
	if (x == std::string_view::npos)
		return false;
	uint64_t width = 0, height = 0;
	if (!ParseUnsigned(text.substr(0, x), width) || !ParseUnsigned(text.substr(x + 1), height))
		return false;
	constexpr uint64_t cMost = 16384;
	if (width == 0 || height == 0 || width > cMost || height > cMost)
		return false;
	outWidth = static_cast<int>(width);
	outHeight = static_cast<int>(height);
	return true;
}

bool FileExists(const std::string& path)
{
	struct stat info
	{
	};
	return stat(path.c_str(), &info) == 0;
}

} // namespace

RunContext::RunContext(const RunnerOptions& inOptions, Engine& inEngine, SceneLoader& inLoader, SceneManager& inScenes,
                       PreferencesStore& inPrefs, InputScript* inScript,
                       const std::vector<std::function<void(RunContext&)>>& frameHooks)
    : options(inOptions), engine(inEngine), loader(inLoader), scenes(inScenes), prefs(inPrefs), script(inScript),
      m_frameHooks(frameHooks), m_failedLoadsAtStart(inScenes.GetFailedLoadCount())
{
}

bool RunContext::StepFrame(float frameSeconds)
{
	if (script != nullptr)
		script->FeedUntil(static_cast<double>(engine.GetTime().unscaledTime) + frameSeconds + cInputTolerance,
		                  engine.GetInput(), Screen::GetSize().y);
	engine.RunFrame(frameSeconds);
	for (const auto& hook : m_frameHooks)
		hook(*this);
	return !engine.IsQuitting() && !HasFailedLoad();
}

bool RunContext::HasFailedLoad() const { return scenes.GetFailedLoadCount() > m_failedLoadsAtStart; }

Runner::Runner(std::string defaultDataDir) : m_defaultDataDir(std::move(defaultDataDir)) {}

Runner::~Runner() = default;

void Runner::AddOption(std::string name, std::string valueName, std::string help,
                       std::function<std::string(std::string_view value)> apply)
{
	m_extraOptions.push_back({std::move(name), std::move(valueName), std::move(help), std::move(apply)});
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
	                    "  --scene NAME        scene to start in (default: the first of data/scenes.json)\n"
	                    "  --seconds S         length of a headless run (default 10)\n"
	                    "  --frame-dt DT       frame duration of a headless run (default 1/60)\n"
	                    "  --seed N            seed of every random draw (default 1)\n"
	                    "  --input FILE        replay device input from a script\n"
	                    "  --data DIR          data folder (default: the source tree's data/)\n"
	                    "  --prefs FILE        preferences file (default: $RUKKUS_PREFS, else the XDG data folder)\n"
	                    "  --size WxH          window size, and the screen headless runs lay the UI out for\n"
	                    "                      (default 1280x720)\n"
	                    "  --ui-dump FILE.json write every UI element, its place and state at the end of the run\n";
	for (const Option& option : m_extraOptions)
	{
		std::string left = "  " + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
		left.resize(std::max<size_t>(left.size() + 1, 22), ' ');
		usage += left + option.help + "\n";
	}
	return usage;
}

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
		for (const Option& option : m_extraOptions)
			if (option.name == arg)
				extra = &option;
		if (extra != nullptr && extra->valueName.empty())
		{
			if (const std::string problem = extra->apply(""); !problem.empty())
				return fail(arg + ": " + problem);
			continue;
		}
		const bool known = extra != nullptr || arg == "--scene" || arg == "--seconds" || arg == "--frame-dt" ||
		                   arg == "--seed" || arg == "--input" || arg == "--data" || arg == "--prefs" ||
		                   arg == "--size" || arg == "--ui-dump";
		if (!known)
			return fail("unknown option '" + arg + "'");
		if (i + 1 >= args.size())
			return fail(arg + " needs a value");
		const std::string& value = args[++i];
		double number = 0.0;
		if (extra != nullptr)
		{
			if (const std::string problem = extra->apply(value); !problem.empty())
				return fail(arg + " " + value + ": " + problem);
		}
		else if (arg == "--scene")
			m_options.scene = value;
		else if (arg == "--seconds")
		{
			if (!ParseDouble(value, number) || number < 0.0)
				return fail("--seconds needs a number of seconds >= 0, not '" + value + "'");
			m_options.seconds = number;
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
		else
			m_options.prefsFile = value;
	}
	if (!m_options.headless && !m_windowedMode)
		return fail("this build has no window yet; run with --headless");
	return true;
}

int Runner::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
	int exitCode = 0;
	if (!ParseArguments(args, out, err, exitCode))
		return exitCode;
	return RunParsed(err);
}

int Runner::Run(int argc, const char* const* argv)
{
	std::vector<std::string> args;
	for (int i = 1; i < argc; ++i)
		args.emplace_back(argv[i]);
	return Run(args, std::cout, std::cerr);
}

int Runner::RunParsed(std::ostream& err)
{
	const auto fail = [&](const std::string& message)
	{
		err << "rukkus: " << ReadableText(message) << "\n";
		return 1;
	};
	const std::string& dataDir = m_options.dataDir;
	std::string error;
	if (const std::string layers = dataDir + "/layers.json"; FileExists(layers) && !LoadLayerSettings(layers, error))
		return fail(error);
	SceneList sceneList;
	if (!sceneList.Load(dataDir + "/scenes.json", error))
		return fail(error);
	if (sceneList.GetScenes().empty())
		return fail(dataDir + "/scenes.json: lists no scene");

	InputScript script;
	if (!m_options.inputFile.empty() && !script.Load(m_options.inputFile, error))
		return fail(error);

	PreferencesStore prefs(m_options.prefsFile.empty() ? PreferencesStore::DefaultPath() : m_options.prefsFile);

	EngineSettings settings;
	settings.seed = m_options.seed;
	settings.dataDir = dataDir;
	Engine engine(settings);
	for (const auto& setup : m_engineSetups)
		setup(engine);
	SceneLoader loader(m_registry, dataDir);
	SceneManager scenes(engine, loader, sceneList);
	// A headless run's frames must not depend on how fast the disk answers.
	scenes.SetReadsFinishWithinTheFrame(m_options.headless);
	Screen::SetSize({static_cast<float>(m_options.width), static_cast<float>(m_options.height)});

	const std::string first = m_options.scene.empty() ? sceneList.GetScenes().front().name : m_options.scene;
	if (!scenes.LoadScene(first))
		return fail(scenes.GetLastError());

	RunContext context(m_options, engine, loader, scenes, prefs, m_options.inputFile.empty() ? nullptr : &script,
	                   m_frameHooks);
	for (const auto& hook : m_startHooks)
		if (const std::string problem = hook(context); !problem.empty())
			return fail(problem);

	int exitCode = 0;
	if (m_options.headless)
	{
		// Whole frames that cover the run. The frame duration is a float, so a
		// ratio a hair off a whole number (1 s at 0.01 s) counts as that number.
		const double ratio = m_options.seconds / static_cast<double>(m_options.frameSeconds);
		const double nearest = std::round(ratio);
		const auto frames = static_cast<long long>(std::fabs(ratio - nearest) < 1e-3 ? nearest : std::ceil(ratio));
		for (long long frame = 0; frame < frames; ++frame)
			if (!context.StepFrame(m_options.frameSeconds))
				break;
	}
	else
		exitCode = m_windowedMode(context);

	if (context.HasFailedLoad())
		exitCode = fail(scenes.GetLastError());
	if (!m_options.uiDumpFile.empty() && !WriteUiDump(engine.GetScene(), m_registry, m_options.uiDumpFile, error))
		exitCode = fail(error);
	for (const auto& hook : m_endHooks)
		if (const std::string problem = hook(context); !problem.empty())
			exitCode = fail(problem);
	engine.Quit();
	return exitCode;
}

} // namespace eng
