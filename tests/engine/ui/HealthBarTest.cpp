/*
 * Drives a health bar and a UI animator through simulated time and checks the values they pass
 * through and settle on.
 */
#include "eng/HealthBar.h"

#include "eng/UiAnimator.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(HealthBar, DropShowsAtOnceAndTheDamageStripDrainsAfterADelay)
{
	support::TestEngine t;
	auto& bar = t.GetScene().CreateObject("Bar").AddComponent<HealthBar>();
	bar.Initialize(200.0f);
	EXPECT_EQ(bar.GetFill(), 1.0f);
	bar.SetValue(150.0f);
	EXPECT_EQ(bar.GetFill(), 0.75f);
	EXPECT_EQ(bar.GetDamageFill(), 1.0f);
	t.Simulate(0.2f); // inside the delay
	EXPECT_EQ(bar.GetDamageFill(), 1.0f);
	t.Simulate(1.0f);
	EXPECT_EQ(bar.GetDamageFill(), 0.75f);
	// Values are clamped to the range from zero to the maximum. The jump to 500 also lifts the
	// damage strip with no step in between: only drops are delayed.
	bar.SetValue(-40.0f);
	EXPECT_EQ(bar.GetValue(), 0.0f);
	bar.SetValue(500.0f); // healing past the top
	EXPECT_EQ(bar.GetFill(), 1.0f);
	EXPECT_EQ(bar.GetDamageFill(), 1.0f);
}

TEST(UiAnimator, ScoredPulseGrowsAndSettlesAndUnknownStatesAreRefused)
{
	support::TestEngine t;
	SceneObject& object = t.GetScene().CreateObject("Gold");
	auto& label = object.AddComponent<Label>();
	auto& animator = object.AddComponent<UiAnimator>();
	EXPECT_FALSE(animator.Play("Dance"));
	ASSERT_TRUE(animator.Play("Scored"));
	// The scale is back at 1 when the pulse ends, so its peak has to be sampled at every step.
	float biggest = 0.0f;
	for (int i = 0; i < 40; ++i)
	{
		t.Step();
		biggest = std::max(biggest, label.scale);
	}
	EXPECT_GT(biggest, 1.3f);
	EXPECT_EQ(label.scale, 1.0f);
	EXPECT_FALSE(animator.IsPlaying());
}
