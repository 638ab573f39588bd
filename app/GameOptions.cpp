/*
 * Adds the trace and benchmark options and runs the benchmarks. The trace path sits in a global:
 * the option writes it, the engine setup reads it to add the recording system, and the start hook
 * reads it to check that the file opened. A benchmark takes another road: RunBenchmarkIfAsked
 * searches the raw arguments itself and repeats the checks, because the option callbacks for it
 * validate a value without storing it.
 */
#include "GameOptions.h"

#include "CrowdBench.h"
#include "body/FighterTrace.h"
#include "weapons/StrikeTrial.h"

#include "eng/Engine.h"
#include "eng/Runner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace
{

// Empty means that no trace was asked for, which is why the option refuses an empty file name.
std::string g_tracePath;

/// Most fighters a benchmark row may ask for.
constexpr int cMostBenchFighters = 1024;

/// "1,64,256" to its counts; empty when the list is not one of whole
/// numbers from 1 to cMostBenchFighters.
std::vector<int> ParseCounts(std::string_view list)
{
	std::vector<int> counts;
	// Each round takes one item off the front: "1,64" gives 1, then 64, and returns as no comma is
	// left. A trailing comma leaves an empty last item, which refuses the whole list.
	while (true)
	{
		const size_t comma = list.find(',');
		const std::string_view item = list.substr(0, comma);
		int count = 0;
		const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), count);
		// from_chars stops at the first character it cannot use, so the end is compared too: "12x"
		// reads as 12 but is refused. A number too large for an int comes back as an error.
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

/// Every weapon of the fighter template's set, at a dummy 0.5 to 1.6 m ahead,
/// in each of the three wind-ups: the fastest contact of a full-charge
/// strike (+ where it hits), then how many hit with the held weapon's
/// colliders swept and with discrete detection only, and what each costs.
int BenchStrikes(const eng::ComponentRegistry& registry, const std::string& dataDir)
{
	std::string error;
	const std::vector<std::string> set = Rukkus::WeaponSetNames(registry, dataDir, error);
	if (set.empty())
	{
		std::fprintf(stderr, "rukkus: bench: %s\n",
		             error.empty() ? "the fighter template has no weapons" : error.c_str());
		return 1;
	}
	std::printf("fastest contact (m/s) of a full-charge strike, + where it hits; one column per wind-up 0/1/2\n");
	std::printf("weapon  metres:");
	// Counting in whole tenths reaches the last distance without rounding trouble: 5 to 16 make
	// twelve columns, 0.5 to 1.6 m. The loop over the trials below must keep the same range for
	// its cells to stay under these headings.
	for (int tenths = 5; tenths <= 16; ++tenths)
		std::printf("      %4.1f     ", tenths / 10.0);
	std::printf("  swept  discrete  us/step swept  discrete\n");
	for (const std::string& weapon : set)
	{
		std::printf("%-14s", weapon.c_str());
		// Index 0 holds the swept runs, index 1 the discrete ones. A pair of runs counts as one
		// try, so a full row has 12 distances times 3 wind-ups, 36 tries, and both sums are
		// divided by that.
		int hits[2] = {0, 0};
		double cost[2] = {0.0, 0.0};
		int tries = 0;
		for (int tenths = 5; tenths <= 16; ++tenths)
		{
			for (int pose = 0; pose < 3; ++pose)
			{
				for (int sweep = 0; sweep < 2; ++sweep)
				{
					// The first pass keeps the detection that StrikeTrial starts with; the second
					// overrides it and changes nothing else, so the two differ in detection alone.
					Rukkus::StrikeTrial trial{weapon, static_cast<float>(tenths) / 10.0f, pose};
					if (sweep == 1)
						trial.detection = eng::ECollisionDetection::Discrete;
					const Rukkus::StrikeResult result = Rukkus::RunStrike(registry, dataDir, trial);
					// One failing trial ends the whole benchmark, leaving the current row
					// unfinished on stdout.
					if (!result.error.empty())
					{
						std::fprintf(stderr, "rukkus: bench: %s\n", result.error.c_str());
						return 1;
					}
					hits[sweep] += result.Registered() ? 1 : 0;
					cost[sweep] += result.microsecondsPerStep;
					// Only the swept pass prints its contact, which keeps three cells to a
					// distance instead of six.
					if (sweep == 0)
						std::printf(" %4.0f%c", static_cast<double>(result.fastestContact),
						            result.Registered() ? '+' : ' ');
				}
				++tries;
			}
		}
		std::printf("  %2d/%d   %2d/%d   %7.1f  %7.1f\n", hits[0], tries, hits[1], tries, cost[0] / tries,
		            cost[1] / tries);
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
		    // A missing system and a file that would not open end in the same message.
		    return trace != nullptr && trace->IsOpen() ? std::string() : "cannot write the trace " + g_tracePath;
	    });
}

void InstallBenchOption(eng::Runner& runner)
{
	runner.AddOption("--bench", "NAME", "run a benchmark instead of the game (fighters, strikes)",
	                 [](std::string_view value)
	                 {
		                 return value == "fighters" || value == "strikes"
		                            ? std::string()
		                            : std::string("the benchmarks are 'fighters' and 'strikes'");
	                 });
	runner.AddOption("--bench-counts", "N,N,...", "the fighter counts of --bench fighters (1,4,16,64,128,256)",
	                 CountsProblem);
}

bool RunBenchmarkIfAsked(const std::vector<std::string>& args, eng::Runner& runner, const std::string& dataDir,
                         int& outExitCode)
{
	// The first --bench counts; a later one is not looked at.
	const auto bench = std::find(args.begin(), args.end(), "--bench");
	if (bench == args.end())
		return false;
	// As the last argument --bench has no value; the empty name then fails the check below.
	const std::string name = bench + 1 == args.end() ? std::string() : *(bench + 1);
	if (name != "fighters" && name != "strikes")
	{
		// Exit code 2 stands for bad arguments; a benchmark that fails on its own returns 1.
		std::fprintf(stderr, "rukkus: --bench: the benchmarks are 'fighters' and 'strikes'\n");
		outExitCode = 2;
		return true;
	}
	if (name == "strikes")
	{
		outExitCode = BenchStrikes(runner.GetRegistry(), dataDir);
		return true;
	}
	std::vector<int> counts = DefaultCrowdCounts();
	const auto countsOption = std::find(args.begin(), args.end(), "--bench-counts");
	if (countsOption != args.end())
	{
		// Read for the fighters benchmark only. A missing value becomes an empty list and is
		// refused like a malformed one.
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
