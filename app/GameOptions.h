#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Runner;
}

/// --trace FILE.csv: a CSV row per fighter and physics step of the run.
void InstallTraceOption(eng::Runner& runner);

/// --bench NAME: lists the option; RunBenchmarkIfAsked runs it.
void InstallBenchOption(eng::Runner& runner);
/// When args hold --bench NAME, runs that benchmark instead of the game and
/// sets outExitCode; false otherwise.
bool RunBenchmarkIfAsked(const std::vector<std::string>& args, eng::Runner& runner, const std::string& dataDir,
                         int& outExitCode);
