#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace gametest
{

/// How a run of the game binary ended and what it printed.
struct GameRun
{
	int exitCode = -1;
	/// Standard output and standard error together.
	std::string output;
};

/// Runs build/rukkus with these arguments (a shell command line); with
/// withBinary false, arguments is the whole command line.
GameRun RunGame(const std::string& arguments, bool withBinary = true);

/// A copy of the game's data folder in the test temp folder, fresh each
/// call; the caller removes it.
std::string CopyOfData(const std::string& name);
/// Replaces the first occurrence of from in the file; false when it has none.
bool EditFile(const std::string& path, const std::string& from, const std::string& to);

/// A copy of the game's data folder whose match waves are of enemies that
/// drop dead at their first frame, so that the match is won at once; the
/// caller removes it.
std::string DataWithDoomedEnemies(const std::string& name);

/// Writes an input script to a temporary file and returns its path.
std::string WriteScript(const std::string& name, const std::string& lines);

/// One element of a --ui-dump file.
struct DumpedElement
{
	nlohmann::json json;
	/// The middle of its rect in window pixels, as a script clicks it.
	float CenterX() const { return json["rect"][0].get<float>() + json["rect"][2].get<float>() * 0.5f; }
	float CenterY() const { return json["rect"][1].get<float>() + json["rect"][3].get<float>() * 0.5f; }
	std::string Click(double atSeconds) const;
};

/// A --ui-dump file as read back.
struct UiDump
{
	nlohmann::json json;
	std::string Scene() const { return json.value("scene", ""); }
	/// The element at that object path, if the dump has it.
	std::optional<DumpedElement> Find(const std::string& path) const;
	/// Whether the element at that path is there, on show and takes clicks.
	bool TakesClicks(const std::string& path) const;
};

UiDump ReadUiDump(const std::string& path);

/// A run of the game with these arguments that dumps its UI to dump at the
/// end and, when script is not empty, replays it (written to the temporary
/// file scriptName); the run must exit 0. The dump as read back.
UiDump RunDumpingUi(const std::string& arguments, const std::string& dump, const std::string& script = "",
                    const std::string& scriptName = "script.txt");

} // namespace gametest
