// The frame loop calls a component's per-frame handlers only for the phases
// its class has one of its own for; a handler met through a base class, or
// one the class keeps private, counts.

#include "eng/Component.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

class Inert : public Component
{
};

class Stepper : public Component
{
public:
	int steps = 0;
	void OnFixedUpdate() override { ++steps; }
};

class LateTicker : public Component
{
public:
	int lateFrames = 0;

private:
	void OnLateUpdate() override { ++lateFrames; }
};

/// Has its handlers through its bases only.
class SteppingTicker : public Stepper
{
public:
	int frames = 0;
	void OnUpdate() override { ++frames; }
};

static_assert(FramePhasesOf<Inert>() == 0);
static_assert(FramePhasesOf<Stepper>() == cFixedUpdatePhase);
static_assert(FramePhasesOf<LateTicker>() == cLateUpdatePhase);
static_assert(FramePhasesOf<SteppingTicker>() == (cFixedUpdatePhase | cUpdatePhase));

TEST(FramePhases, EachHandlerRunsEveryFrameOrStepItBelongsTo)
{
	support::TestEngine t;
	t.SetFrameSeconds(0.02f);
	SceneObject& object = t.GetScene().CreateObject("Thing");
	object.AddComponent<Inert>();
	const LateTicker& late = object.AddComponent<LateTicker>();
	const SteppingTicker& both = object.AddComponent<SteppingTicker>();
	t.Step(10);
	EXPECT_EQ(late.lateFrames, 10);
	EXPECT_EQ(both.frames, 10);
	EXPECT_GE(both.steps, 9) << "a physics step a frame";
}

} // namespace
