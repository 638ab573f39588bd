/*
 * Checks a position filter on its own, with no scene or engine, by handing it times and target
 * points and comparing what comes back. The filter keeps its last output and time between calls,
 * so each test builds its own and feeds it rising times, mostly through one helper at the physics
 * step. The tests cover the smoothing factor first, then start-up, rejected samples, jitter,
 * pursuit and settling.
 */
#include "camera/RK_Stabilizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using eng::Vec3;
using Rukkus::RK_Stabilizer;

constexpr float cStep = 0.02f;

/// Feeds the filter samples of target(t) every physics step from t0 for the
/// given number of steps; returns the last output.
template <class Target> Vec3 Feed(RK_Stabilizer& filter, float t0, int steps, Target target)
{
	Vec3 out;
	for (int i = 1; i <= steps; ++i)
	{
		// Counting from 1 puts the first sample one step after t0, so a call can start at the time
		// the previous one ended without repeating it.
		const float t = t0 + static_cast<float>(i) * cStep;
		out = filter.Step(t, target(t));
	}
	return out;
}

TEST(RK_Stabilizer, AlphaIsTheLowPassFactor)
{
	EXPECT_FLOAT_EQ(RK_Stabilizer::Alpha(0.0f, 1.0f), 0.0f);
	// 2 pi x 2 x 0.05 gives r = 0.628, so the factor is about 0.386.
	const float r = 6.2831855f * 2.0f * 0.05f;
	EXPECT_FLOAT_EQ(RK_Stabilizer::Alpha(0.05f, 2.0f), r / (r + 1.0f));
	EXPECT_LT(RK_Stabilizer::Alpha(0.02f, 1000.0f), 1.0f);
}

TEST(RK_Stabilizer, StartsFromTheOriginAndIsDrawnTowardTheTarget)
{
	RK_Stabilizer filter;
	const Vec3 target{0.0f, 1.0f, -10.0f};
	const Vec3 first = filter.Step(cStep, target);
	EXPECT_GT(first.z, target.z);
	EXPECT_LT(first.z, 0.0f);
	const Vec3 later = Feed(filter, cStep, 500, [&](float) { return target; });
	EXPECT_LT(Distance(later, target), Distance(first, target));
}

TEST(RK_Stabilizer, SampleTooSoonAfterTheLastChangesNothing)
{
	RK_Stabilizer fed;
	RK_Stabilizer reference;
	const Vec3 target{3.0f, 0.0f, 0.0f};
	const Vec3 out = fed.Step(0.1f, target);
	reference.Step(0.1f, target);

	// Targets this far off would show in the output if either sample were accepted.
	EXPECT_EQ(fed.Step(0.1f + 0.000005f, Vec3{100.0f, 0.0f, 0.0f}), out);
	EXPECT_EQ(fed.Step(0.05f, Vec3{-100.0f, 0.0f, 0.0f}), out) << "time going back";

	// The rejected samples left no trace in the state.
	EXPECT_EQ(fed.Step(0.12f, target), reference.Step(0.12f, target));
}

TEST(RK_Stabilizer, DampsAJitteringTarget)
{
	RK_Stabilizer filter;
	filter.frequency = 1.0f;
	const Vec3 centre{1.0f, 1.0f, 2.0f};
	// Ten seconds at rest first, or the pull away from the origin would count as wobble below.
	Feed(filter, 0.0f, 500, [&](float) { return centre; });

	// Two centimetres of wobble every step, alternating sign.
	float worstOffset = 0.0f;
	float t = 10.0f;
	for (int i = 0; i < 200; ++i)
	{
		t += cStep;
		const float wobble = (i % 2 == 0 ? 0.02f : -0.02f);
		const Vec3 out = filter.Step(t, centre + Vec3{wobble, -wobble, wobble});
		worstOffset = std::fmax(worstOffset, Distance(out, centre));
	}
	EXPECT_LT(worstOffset, 0.002f) << "output wobble must be a tenth of the target's";
}

TEST(RK_Stabilizer, FollowsAMovingTargetPromptly)
{
	RK_Stabilizer filter;
	filter.frequency = 1.0f;
	Feed(filter, 0.0f, 500, [](float) { return Vec3{}; });

	// The target starts running at 4 m/s along x.
	const float start = 10.0f;
	auto running = [&](float t) { return Vec3{4.0f * (t - start), 0.0f, 0.0f}; };
	const Vec3 afterOneSecond = Feed(filter, start, 50, running);
	// The last sample fell at 11 s with the target at 4 m, so the output must have passed 3.5 m.
	const float lag = running(start + 1.0f).x - afterOneSecond.x;
	EXPECT_GT(lag, 0.0f);
	EXPECT_LT(lag, 0.5f);

	// When it stops the output closes the remaining gap within a second.
	const Vec3 stop = running(start + 1.0f);
	const Vec3 settled = Feed(filter, start + 1.0f, 50, [&](float) { return stop; });
	EXPECT_LT(Distance(settled, stop), 0.1f * lag);
}

TEST(RK_Stabilizer, OutputCreepsEverSlowerOnceTheTargetRests)
{
	RK_Stabilizer filter; // default frequency: very stiff
	const Vec3 target{0.0f, 0.0f, 5.0f};
	std::vector<float> gaps;
	float t = 0.0f;
	for (int second = 0; second < 6; ++second)
	{
		Feed(filter, t, 50, [&](float) { return target; });
		t += 1.0f;
		// Feed already ended at this time, so the repeated sample is rejected and just reads the
		// last output.
		gaps.push_back(Distance(filter.Step(t, target), target));
	}
	for (size_t i = 1; i < gaps.size(); ++i)
	{
		EXPECT_LT(gaps[i], gaps[i - 1]) << "never overshoots or stalls";
		// Comparing two successive drops takes three gaps.
		if (i >= 2)
		{
			EXPECT_LT(gaps[i - 1] - gaps[i], gaps[i - 2] - gaps[i - 1]) << "slows down";
		}
	}
}

} // namespace
