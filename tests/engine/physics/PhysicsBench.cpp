// Prints the cost of physics steps of jointed twelve-part figures.
// Not a test: run it by hand on a quiet machine.

#include "support/PhysicsTestContext.h"

#include <chrono>
#include <cstdio>

int main()
{
	for (int figures : {1, 16})
	{
		support::PhysicsTestContext context;
		context.CreateFloor();
		for (int i = 0; i < figures; ++i)
			context.CreateFigure({2.0f * static_cast<float>(i % 4), 0, 2.0f * static_cast<float>(i / 4)});
		context.Simulate(0.5f);
		constexpr int cSteps = 1000;
		const auto start = std::chrono::steady_clock::now();
		context.Step(cSteps);
		const double micros =
		    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / cSteps;
		std::printf(
		    "%2d figure(s) of 12 jointed bodies: %7.1f us per 0.02 s step (two substeps), %5.1f us per figure\n",
		    figures, micros, micros / figures);
	}
	return 0;
}
