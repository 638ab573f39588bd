/*
 * Runs the game binary through the shell, waits for it to end, and hands back its exit code and
 * both output streams by way of temporary files.
 */
#include "SplitRun.h"

#include "support/TempPath.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace gametest
{

SplitRun RunGame(const std::string& args, const std::string& environment)
{
	static int runs = 0;
	// The count gives each run in this process its own stem, so a later run leaves an earlier
	// one's output and preferences alone.
	const std::string stem = support::TempPath("run" + std::to_string(++runs));
	const std::string prefs =
	    args.find("--prefs ") == std::string::npos ? " --prefs " + stem + ".prefs.json" : std::string();
	const std::string command =
	    environment + " " + RK_GAME_BINARY + " " + args + prefs + " >" + stem + ".out 2>" + stem + ".err";
	const int status = std::system(command.c_str());
	SplitRun run;
	// A process that did not exit normally has no exit code; -1 keeps it from passing for 0.
	run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	run.out = ReadWholeFile(stem + ".out");
	run.err = ReadWholeFile(stem + ".err");
	return run;
}

std::string WriteTempFile(const std::string& name, const std::string& text)
{
	const std::string path = support::TempPath(name);
	std::ofstream(path) << text;
	return path;
}

std::string ReadWholeFile(const std::string& path)
{
	std::ifstream file(path);
	std::ostringstream text;
	// A file that can't be opened yields an empty string, not an error.
	text << file.rdbuf();
	return text.str();
}

std::vector<std::vector<std::string>> FighterRows(const support::CsvTable& trace, const std::string& fighter)
{
	std::vector<std::vector<std::string>> rows;
	for (const auto& row : trace.rows)
		if (trace.Cell(row, "fighter") == fighter)
			rows.push_back(row);
	return rows;
}

} // namespace gametest
