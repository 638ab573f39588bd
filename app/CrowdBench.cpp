#include "CrowdBench.h"

#include "InstructionCounter.h"
#include "PassiveRagdollBench.h"
#include "body/FighterBenchmark.h"

#include "eng/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace
{

/// Each count is timed in cRuns runs, the game's and the baseline's in turns
/// so that both meet the same load of a busy machine; the median run counts.
/// A run is 250 steps, or as many as make 4,000 fighter-steps for a crowd
/// (25 steps of 256), so that the whole table takes minutes, not an hour.
/// Both settle first: the fighters for the second in which they come down
/// onto their feet, the passive ragdolls for cPassiveSettleSteps, until they
/// lie still where they fell (a ragdoll still collapsing costs less than one
/// lying on the ground, so a shorter wait made the baseline's cost depend on
/// how long a count's runs are).
constexpr int cRuns = 5;
constexpr int cRunFighterSteps = 4000;
constexpr int cPassiveSettleSteps = 150;

int RunSteps(int count) { return std::clamp(cRunFighterSteps / count, 25, 250); }

struct Cost
{
	double microseconds = 0.0;
	double instructions = 0.0;
};

/// Cost per step of steps steps. Kept out of line so that a profile can
/// take the timed steps alone (valgrind --tool=callgrind
/// --toggle-collect='*TimeSteps*'), without the settling ones.
template <class Steppable>
[[gnu::noinline]] Cost TimeSteps(Steppable& simulation, int steps, const InstructionCounter& counter)
{
	const uint64_t before = counter.Read();
	const auto start = std::chrono::steady_clock::now();
	simulation.Step(steps);
	const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
	const double instructions = static_cast<double>(counter.Read() - before);
	return {spent.count() / steps, instructions / steps};
}

Cost Median(std::vector<Cost> runs)
{
	const auto middle = runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2);
	std::nth_element(runs.begin(), middle, runs.end(),
	                 [](const Cost& a, const Cost& b) { return a.microseconds < b.microseconds; });
	Cost median = *middle;
	std::nth_element(runs.begin(), middle, runs.end(),
	                 [](const Cost& a, const Cost& b) { return a.instructions < b.instructions; });
	median.instructions = middle->instructions;
	return median;
}

} // namespace

const std::vector<int>& DefaultCrowdCounts()
{
	static const std::vector<int> counts{1, 4, 16, 64, 128, 256};
	return counts;
}

int RunCrowdBench(const eng::ComponentRegistry& registry, const std::string& dataDir, const std::vector<int>& counts)
{
	const InstructionCounter counter;
	const eng::PhysicsSettings physics;
	std::printf("fighters  game_us_per_step  passive_bullet_us_per_step  ratio  balanced"
	            "  game_per_fighter_vs_1  passive_per_fighter_vs_1  game_instructions_per_step"
	            "  passive_instructions_per_step\n");
	std::optional<Cost> gameAlone, passiveAlone;
	for (const int count : counts)
	{
		Rukkus::FighterCrowd crowd(registry, dataDir, count);
		if (!crowd.GetError().empty())
		{
			std::fprintf(stderr, "rukkus: bench: %s\n", crowd.GetError().c_str());
			return 1;
		}
		PassiveRagdolls passive(crowd.GetRagdoll(), count, Rukkus::FighterCrowd::cSpacing,
		                        Rukkus::FighterCrowd::cStepSeconds, physics.substeps, physics.solverIterations);
		passive.Step(cPassiveSettleSteps);
		std::vector<Cost> gameRuns, passiveRuns;
		for (int run = 0; run < cRuns; ++run)
		{
			gameRuns.push_back(TimeSteps(crowd, RunSteps(count), counter));
			passiveRuns.push_back(TimeSteps(passive, RunSteps(count), counter));
		}
		const Cost game = Median(gameRuns);
		const Cost baseline = Median(passiveRuns);
		if (count == 1)
		{
			gameAlone = game;
			passiveAlone = baseline;
		}
		std::printf("%8d  %16.1f  %26.1f  %5.2f  %d/%d", count, game.microseconds, baseline.microseconds,
		            game.microseconds / baseline.microseconds, crowd.CountBalanced(), count);
		// Against one fighter alone, when the table has one.
		const double fighters = static_cast<double>(count);
		if (gameAlone && passiveAlone)
			std::printf("  %21.2f  %24.2f", game.microseconds / fighters / gameAlone->microseconds,
			            baseline.microseconds / fighters / passiveAlone->microseconds);
		else
			std::printf("  %21s  %24s", "-", "-");
		if (counter.IsAvailable())
			std::printf("  %26.0f  %29.0f\n", game.instructions, baseline.instructions);
		else
			std::printf("  %26s  %29s\n", "-", "-");
	}
	std::printf("each figure: the median of %d runs of %d steps of %.2f s (%d fighter-steps for crowds), game and "
	            "baseline in turns\n",
	            cRuns, RunSteps(1), static_cast<double>(Rukkus::FighterCrowd::cStepSeconds), cRunFighterSteps);
	if (!counter.IsAvailable())
		std::printf("instructions: this machine offers no counter (%s)\n", counter.GetProblem().c_str());
	return 0;
}
