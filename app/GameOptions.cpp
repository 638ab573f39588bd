#include "GameOptions.h"

#include "CrowdBench.h"
#include "body/FighterTrace.h"

#include "eng/Engine.h"
#include "eng/PhysicsWorld.h"
#include "eng/Runner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

std::string g_tracePath;

/// Most fighters a benchmark row may ask for.
constexpr int cMostBenchFighters = 1024;

/// "1,64,256" to its counts; empty when the list is not one of whole
/// numbers from 1 to cMostBenchFighters.
std::vector<int> ParseCounts(std::string_view list)
{
	std::vector<int> counts;
	while (true)
	{
		const size_t comma = list.find(',');
		const std::string_view item = list.substr(0, comma);
		int count = 0;
		const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), count);
		if (item.empty() || error != std::errc() || end != item.data() + item.size() || count < 1 ||
		    count > cMostBenchFighters)
			return {};
		counts.push_back(count);
		if (comma == std::string_view::npos)
			return counts;
		list.remove_prefix(comma + 1);
	}
}

std::string CountsProblem(std::string_view list)
{
	return ParseCounts(list).empty()
	           ? "expected fighter counts from 1 to " + std::to_string(cMostBenchFighters) + " separated by commas"
	           : std::string();
}

} // namespace

void InstallTraceOption(eng::Runner& runner)
{
	runner.AddOption("--trace", "FILE.csv", "write a row per fighter and physics step to FILE.csv",
	                 [](std::string_view value)
	                 {
		                 g_tracePath = std::string(value);
		                 return g_tracePath.empty() ? std::string("expected a file name") : std::string();
	                 });
	runner.AddEngineSetup(
	    [](eng::Engine& engine)
	    {
		    if (g_tracePath.empty())
			    return;
		    engine.AddSystemSetup([](eng::Scene& scene) { scene.AddSystem<Rukkus::FighterTrace>(scene, g_tracePath); });
	    });
	runner.AddStartHook(
	    [](eng::RunContext& context)
	    {
		    if (g_tracePath.empty())
			    return std::string();
		    const auto* trace = context.engine.GetScene().GetSystem<Rukkus::FighterTrace>();
		    return trace != nullptr && trace->IsOpen() ? std::string() : "cannot write the trace " + g_tracePath;
	    });
}

void InstallBenchOption(eng::Runner& runner)
{
	runner.AddOption("--bench", "NAME", "run a benchmark instead of the game (fighters)",
	                 [](std::string_view value)
	                 { return value == "fighters" ? std::string() : std::string("the benchmark is 'fighters'"); });
	runner.AddOption("--bench-counts", "N,N,...", "the fighter counts of --bench fighters (1,4,16,64,128,256)",
	                 CountsProblem);
}

bool RunBenchmarkIfAsked(const std::vector<std::string>& args, eng::Runner& runner, const std::string& dataDir,
                         int& outExitCode)
{
	const auto bench = std::find(args.begin(), args.end(), "--bench");
	if (bench == args.end())
		return false;
	if (bench + 1 == args.end() || *(bench + 1) != "fighters")
	{
		std::fprintf(stderr, "rukkus: --bench: the benchmark is 'fighters'\n");
		outExitCode = 2;
		return true;
	}
	std::vector<int> counts = DefaultCrowdCounts();
	const auto countsOption = std::find(args.begin(), args.end(), "--bench-counts");
	if (countsOption != args.end())
	{
		counts = countsOption + 1 != args.end() ? ParseCounts(*(countsOption + 1)) : std::vector<int>{};
		if (counts.empty())
		{
			std::fprintf(stderr, "rukkus: --bench-counts: %s\n", CountsProblem("").c_str());
			outExitCode = 2;
			return true;
		}
	}
	outExitCode = RunCrowdBench(runner.GetRegistry(), dataDir, counts);
	return true;
}
