/*
 * Runs the game as a child process and prepares and reads the files around it: edited copies of
 * the data folder, input scripts and UI dumps. RunDumpingUi ties these together by writing the
 * script, running the game and parsing the dump it leaves.
 */
#include "GameRun.h"

#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace gametest
{

GameRun RunGame(const std::string& arguments, bool withBinary)
{
	// The line is run by the shell, so arguments with spaces need quoting by the caller.
	const std::string command = (withBinary ? std::string(RK_GAME_BINARY) + " " : std::string()) + arguments + " 2>&1";
	GameRun run;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return run;
	char buffer[512];
	// A line longer than 511 characters arrives in several pieces, which appending joins again.
	while (fgets(buffer, sizeof buffer, pipe) != nullptr)
		run.output += buffer;
	const int status = pclose(pipe);
	// A command that ends without an exit status gives -1, the same as a pipe that could not be
	// opened.
	run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return run;
}

std::string CopyOfData(const std::string& name)
{
	namespace fs = std::filesystem;
	const fs::path data = support::TempPath(name);
	// fs::copy with these options throws on a file that already exists, so what an earlier run
	// left has to go first.
	fs::remove_all(data);
	fs::copy(RK_DATA_DIR, data, fs::copy_options::recursive);
	return data.string();
}

bool EditFile(const std::string& path, const std::string& from, const std::string& to)
{
	// A file that cannot be opened reads as empty text, so a non-empty from is not found and the
	// result is false.
	std::ifstream in(path);
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	in.close();
	const size_t at = text.find(from);
	if (at == std::string::npos)
		return false;
	text.replace(at, from.size(), to);
	std::ofstream(path) << text;
	return true;
}

std::string DataWithDoomedEnemies(const std::string& name)
{
	const std::string data = gametest::CopyOfData(name);
	std::ofstream(data + "/fighters/Doomed.json") << R"({"template": "fighters/Brawler.json", "name": "Doomed",
	          "overrides": {"": {"RK_Health": {"playerHealth": 0}}}})";
	// The text must match the scene file to the letter. If that list is reworded, this check fails
	// the test instead of letting it run with ordinary enemies unnoticed.
	EXPECT_TRUE(
	    gametest::EditFile(data + "/scenes/Gameplay.json",
	                       R"("enemies": ["fighters/Brawler.json", "fighters/Scrapper.json", "fighters/Boss.json"])",
	                       R"("enemies": ["fighters/Doomed.json"])"));
	return data;
}

std::string WriteScript(const std::string& name, const std::string& lines)
{
	const std::string path = support::TempPath(name);
	std::ofstream(path) << lines;
	return path;
}

std::string DumpedElement::Click(double atSeconds) const
{
	// A rect of [20, 20, 100, 24] clicked at 1 s gives "1.000000 click 70.000000 32.000000".
	return std::to_string(atSeconds) + " click " + std::to_string(CenterX()) + " " + std::to_string(CenterY()) + "\n";
}

std::optional<DumpedElement> UiDump::Find(const std::string& path) const
{
	if (!json.contains("elements"))
		return std::nullopt;
	for (const nlohmann::json& element : json["elements"])
		if (element.value("path", "") == path)
			return DumpedElement{element};
	return std::nullopt;
}

bool UiDump::TakesClicks(const std::string& path) const
{
	const std::optional<DumpedElement> element = Find(path);
	return element && element->json.value("visible", false) && element->json.value("interactable", false);
}

UiDump ReadUiDump(const std::string& path)
{
	std::ifstream file(path);
	UiDump dump;
	// With exceptions off, a missing or malformed file yields a discarded value, in which Find
	// finds nothing.
	dump.json = nlohmann::json::parse(file, nullptr, false);
	return dump;
}

UiDump RunDumpingUi(const std::string& arguments, const std::string& dump, const std::string& script,
                    const std::string& scriptName)
{
	std::string command = arguments + " --ui-dump " + dump;
	if (!script.empty())
		command += " --input " + WriteScript(scriptName, script);
	const GameRun run = RunGame(command);
	// A failed check does not stop here, so the dump is read even after a bad exit.
	EXPECT_EQ(run.exitCode, 0) << run.output;
	return ReadUiDump(dump);
}

} // namespace gametest
