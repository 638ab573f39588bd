#pragma once

#include "support/CsvTable.h"

#include <string>
#include <vector>

namespace gametest
{

/// What a run of the game binary printed, its standard output and error read
/// apart, and how it ended. (The suites outside this folder read both streams
/// as one, through GameRun.)
struct SplitRun
{
	int exitCode = -1;
	std::string out;
	std::string err;
};

/// Runs the game with these arguments (and these environment settings before
/// it), with preferences in a file of this test's own unless args name one.
SplitRun RunGame(const std::string& args, const std::string& environment = "");

/// Writes text to a file of this test's own and returns its path.
std::string WriteTempFile(const std::string& name, const std::string& text);
std::string ReadWholeFile(const std::string& path);

/// One fighter's rows of a trace, in step order.
std::vector<std::vector<std::string>> FighterRows(const support::CsvTable& trace, const std::string& fighter);

} // namespace gametest
