#pragma once

#include "eng/ComponentRegistry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Engine;
class InputRecorder;
class InputScript;
class PreferencesStore;
struct RecordingHeader;
class SceneLoader;
class SceneManager;

/// The command line of the game:
///     rukkus [--headless] [--build NAME] [--scene NAME] [--seconds S] [--frame-dt DT] [--seed N]
///            [--input FILE] [--data DIR] [--prefs FILE] [--size WxH] [--ui-dump FILE.json]
///            [--record FILE] [--replay FILE]
///            (and the app's own options)
struct RunnerOptions
{
	bool headless = false;
	/// The scene list: "" is the game's (data/scenes.json), another name a
	/// second build's list, data/builds/NAME.json.
	std::string build;
	/// Scene to start in; "" is the first of the scene list.
	std::string scene;
	/// Length of a headless run in unscaled seconds.
	double seconds = 10.0;
	bool secondsGiven = false;
	/// Fixed frame duration of a headless run, in seconds.
	float frameSeconds = 1.0f / 60.0f;
	uint64_t seed = 1;
	/// Input script replayed from the start (see InputScript).
	std::string inputFile;
	std::string dataDir;
	/// Preferences file; "" is PreferencesStore::DefaultPath().
	std::string prefsFile;
	/// Window size in pixels; headless runs lay the UI out for it too, so a
	/// scripted click lands where it would in the window.
	int width = 1280;
	int height = 720;
	/// Written at the end of the run: every UI element and where it is (see UiDump.h).
	std::string uiDumpFile;
	/// Every device event of the run goes there as an input script that
	/// replays it (see InputRecorder).
	std::string recordFile;
	/// A recording played back: its scene, seed, frame durations, size and
	/// preferences, checked against its world-state hashes.
	std::string replayFile;
};

/// Everything a run has set up, for the app's hooks and the windowed mode.
class RunContext
{
public:
	RunContext(const RunnerOptions& inOptions, Engine& inEngine, SceneLoader& inLoader, SceneManager& inScenes,
	           PreferencesStore& inPrefs, InputScript* inScript, InputRecorder* inRecorder,
	           const RecordingHeader* inReplay, const std::vector<std::function<void(RunContext&)>>& frameHooks);

	const RunnerOptions& options;
	Engine& engine;
	SceneLoader& loader;
	SceneManager& scenes;
	PreferencesStore& prefs;
	/// The replayed input script (or recording), or nullptr.
	InputScript* script;
	/// Writes the run down for --record, or nullptr.
	InputRecorder* recorder;
	/// The recording being replayed, or nullptr.
	const RecordingHeader* replay;

	/// Feeds the script's input that falls due within this frame, runs one
	/// frame of frameSeconds (or of the script's next frame line), records
	/// and checks it, then runs the frame hooks. False once the run must end:
	/// the game quits, or a scene it asked for had bad data.
	bool StepFrame(float frameSeconds);
	/// A scene asked for during the run had bad data.
	bool HasFailedLoad() const;
	/// How the replay compares with its recording: "" while it agrees, else
	/// where it first differed.
	const std::string& GetReplayDifference() const { return m_replayDifference; }
	/// Checks of the recording met so far.
	int GetReplayChecksMet() const { return m_replayChecksMet; }

private:
	void CheckReplay(uint64_t frame, uint64_t worldHash);

	const std::vector<std::function<void(RunContext&)>>& m_frameHooks;
	int m_failedLoadsAtStart;
	size_t m_nextCheck = 0;
	int m_replayChecksMet = 0;
	std::string m_replayDifference;
};

/// Parses the command line, sets up the engine, the data, the preferences and
/// the first scene, and runs: headless at a fixed frame duration as fast as
/// the machine allows, or windowed through the mode the presentation layer
/// provides. Every problem ends the run with a clear message and a non-zero
/// exit code; bad data never crashes it.
class Runner
{
public:
	/// defaultDataDir is used when --data is not given.
	explicit Runner(std::string defaultDataDir);
	~Runner();

	/// Where the engine modules and the game register their components.
	ComponentRegistry& GetRegistry() { return m_registry; }

	/// An option of the app: "--name VALUE", or a flag when valueName is "".
	/// apply gets the value and returns "" or what is wrong with it.
	void AddOption(std::string name, std::string valueName, std::string help,
	               std::function<std::string(std::string_view value)> apply);
	/// A flag of the app, "--name" with no value: set runs when it is given.
	void AddFlag(std::string name, std::string help, std::function<void()> set);
	/// Runs on the new engine before any scene is loaded (install systems).
	void AddEngineSetup(std::function<void(Engine&)> setup);
	/// Runs once the first scene is loaded, before the first frame; returns
	/// "" or a message that ends the run.
	void AddStartHook(std::function<std::string(RunContext&)> hook);
	/// Runs after every frame.
	void AddFrameHook(std::function<void(RunContext&)> hook);
	/// Runs after the last frame, before the engine quits; returns "" or a
	/// message that makes the run fail.
	void AddEndHook(std::function<std::string(RunContext&)> hook);
	/// The windowed game loop (returns the exit code). Unset until the
	/// presentation layer provides one; without it only --headless runs.
	void SetWindowedMode(std::function<int(RunContext&)> mode);

	/// Runs the game with these arguments (argv without the program name).
	/// Messages go to err, --help to out. Returns the process exit code.
	int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
	int Run(int argc, const char* const* argv);

private:
	struct Option
	{
		std::string name;
		std::string valueName;
		std::string help;
		std::function<std::string(std::string_view)> apply;
	};
	bool ParseArguments(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, int& outExit);
	std::string Usage() const;
	int RunParsed(std::ostream& out, std::ostream& err);
	/// A replay runs with the recording's scene, seed, frames, size and length.
	void ReplayOptions(const RecordingHeader& replay, const InputScript& script);

	std::string m_defaultDataDir;
	ComponentRegistry m_registry;
	std::vector<Option> m_extraOptions;
	std::vector<std::function<void(Engine&)>> m_engineSetups;
	std::vector<std::function<std::string(RunContext&)>> m_startHooks;
	std::vector<std::function<void(RunContext&)>> m_frameHooks;
	std::vector<std::function<std::string(RunContext&)>> m_endHooks;
	std::function<int(RunContext&)> m_windowedMode;
	RunnerOptions m_options;
};

} // namespace eng
