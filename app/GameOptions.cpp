#include "GameOptions.h"

#include "PassiveRagdollBench.h"
#include "body/FighterBenchmark.h"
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

constexpr int cBenchSteps = 250;
constexpr float cBenchStepSeconds = 0.02f;

int BenchFighters(const eng::ComponentRegistry& registry, const std::string& dataDir)
{
	std::printf("fighters  game_us_per_step  passive_bullet_us_per_step  ratio  balanced\n");
	for (const int count : {1, 4, 16, 64})
	{
		const Rukkus::FighterBenchResult game = Rukkus::BenchStandingFighters(registry, dataDir, count, cBenchSteps);
		if (!game.error.empty())
		{
			std::fprintf(stderr, "rukkus: bench: %s\n", game.error.c_str());
			return 1;
		}
		const eng::PhysicsSettings physics;
		const double passive = BenchPassiveRagdolls(game.ragdoll, count, 3.0f, cBenchSteps, cBenchStepSeconds,
		                                            physics.substeps, physics.solverIterations);
		std::printf("%8d  %16.1f  %26.1f  %5.2f  %d/%d\n", count, game.microsecondsPerStep, passive,
		            game.microsecondsPerStep / passive, game.balancedAtEnd, count);
	}
	return 0;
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
	outExitCode = BenchFighters(runner.GetRegistry(), dataDir);
	return true;
}
