#include "GameOptions.h"

#include "CrowdBench.h"
#include "body/FighterTrace.h"

#include "eng/Engine.h"
#include "eng/PhysicsWorld.h"
#include "eng/Runner.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{

std::string g_tracePath;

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
	outExitCode = RunCrowdBench(runner.GetRegistry(), dataDir);
	return true;
}
