#include "engine/core/PhaseRecorder.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using coretest::Filter;
using coretest::Log;
using coretest::PhaseRecorder;
using coretest::SystemRecorder;

namespace
{

/// Runs a hook in one chosen phase, once.
class Hook : public PhaseRecorder
{
public:
	Hook(Log& log, std::string label) : PhaseRecorder(log, std::move(label)) {}
	std::function<void()> onFixed;
	std::function<void()> onUpdate;

	void OnFixedUpdate() override
	{
		PhaseRecorder::OnFixedUpdate();
		if (auto hook = std::exchange(onFixed, nullptr))
			hook();
	}
	void OnUpdate() override
	{
		PhaseRecorder::OnUpdate();
		if (auto hook = std::exchange(onUpdate, nullptr))
			hook();
	}
};

// One frame of exactly one physics step, for a component added before it.
TEST(Phases, OneFrameRunsEveryPhaseInOrder)
{
	Log log;
	support::TestEngine test({}, 0.02f);
	test.GetScene().AddSystem<SystemRecorder>(log);
	auto& object = test.GetScene().CreateObject("A");
	object.AddComponent<PhaseRecorder>(log, "a");
	EXPECT_EQ(log, (Log{"a:Create"}));

	test.Step();
	EXPECT_EQ(log, (Log{"a:Create", "a:Start", "a:Fixed", "sys:Step", "sys:After", "a:Update", "a:Late", "sys:End"}));
}

TEST(Phases, AcrossFramesStepsFollowScaledTime)
{
	Log log;
	support::TestEngine test; // 1/60 s frames, 0.02 s steps
	test.GetScene().CreateObject("A").AddComponent<PhaseRecorder>(log, "a");

	test.Step();
	// The first frame is shorter than a step: OnStart and OnUpdate still run.
	EXPECT_EQ(log, (Log{"a:Create", "a:Start", "a:Update", "a:Late"}));

	test.Simulate(1.0f - test.GetFrameSeconds());
	EXPECT_EQ(test.GetTime().fixedStepCount, 50u);
	EXPECT_EQ(Filter(log, "a:Fixed").size(), 50u);
	EXPECT_EQ(Filter(log, "a:Update").size(), 60u);
	EXPECT_EQ(Filter(log, "a:Start").size(), 1u);
	EXPECT_NEAR(test.GetTime().time, 1.0f, 1e-4f);
	EXPECT_EQ(test.GetTime().frameCount, 60u);
}

TEST(Phases, TimeScaleAndStepBound)
{
	support::TestEngine test({}, 0.02f);
	eng::Time& time = test.GetTime();

	time.timeScale = 0.5f;
	test.Step(10);
	EXPECT_EQ(time.fixedStepCount, 5u);
	EXPECT_NEAR(time.time, 0.1f, 1e-5f);
	EXPECT_NEAR(time.unscaledTime, 0.2f, 1e-5f);
	EXPECT_NEAR(time.deltaTime, 0.01f, 1e-6f);

	time.timeScale = 0.0f;
	test.Step(10);
	EXPECT_EQ(time.fixedStepCount, 5u);
	EXPECT_NEAR(time.time, 0.1f, 1e-5f);

	// A stall of one second runs at most eight steps and drops the rest.
	time.timeScale = 1.0f;
	test.GetEngine().RunFrame(1.0f);
	EXPECT_EQ(time.fixedStepCount, 13u);
	test.Step();
	EXPECT_EQ(time.fixedStepCount, 14u);
}

// Inside the physics-step handlers the clocks are the step's own: deltaTime is
// the step and time moves by exactly one step each step, even when one frame
// runs two steps (per-step filters would otherwise see no time pass).
TEST(Phases, ClocksReadTheStepInsideFixedUpdate)
{
	struct Probe : eng::Component
	{
		float fixedDelta = -1.0f;
		bool inStep = false;
		std::vector<float> stepTimes;
		void OnFixedUpdate() override
		{
			const eng::Time& time = GetScene().GetEngine().GetTime();
			fixedDelta = time.deltaTime;
			inStep = time.inFixedStep;
			stepTimes.push_back(time.time);
		}
	};
	support::TestEngine test({}, 0.05f);
	auto& probe = test.GetScene().CreateObject("P").AddComponent<Probe>();
	test.Step(2);
	EXPECT_FLOAT_EQ(probe.fixedDelta, 0.02f);
	EXPECT_TRUE(probe.inStep);
	EXPECT_FLOAT_EQ(test.GetTime().deltaTime, 0.05f);
	EXPECT_FALSE(test.GetTime().inFixedStep);
	EXPECT_FLOAT_EQ(test.GetTime().time, 0.1f);
	ASSERT_EQ(probe.stepTimes.size(), 5u);
	for (size_t i = 0; i < probe.stepTimes.size(); ++i)
		EXPECT_NEAR(probe.stepTimes[i], 0.02f * static_cast<float>(i + 1), 1e-6f) << "step " << i;
}

// A component created in the middle of a frame gets OnStart before whatever
// handler it sees first, and nothing of the phase it was created in.
TEST(Phases, CreatedDuringFrameStartsBeforeItsFirstHandler)
{
	Log log;
	support::TestEngine test({}, 0.04f); // two steps a frame
	eng::Scene& scene = test.GetScene();
	auto& spawner = scene.CreateObject("S").AddComponent<Hook>(log, "s");
	spawner.onFixed = [&] { scene.CreateObject("F").AddComponent<PhaseRecorder>(log, "f"); };
	spawner.onUpdate = [&] { scene.CreateObject("U").AddComponent<PhaseRecorder>(log, "u"); };

	test.Step();
	EXPECT_EQ(Filter(log, "f:"), (Log{"f:Create", "f:Start", "f:Fixed", "f:Update", "f:Late"}));
	EXPECT_EQ(Filter(log, "u:"), (Log{"u:Create", "u:Start", "u:Late"}));
	test.Step();
	EXPECT_EQ(Filter(log, "u:"), (Log{"u:Create", "u:Start", "u:Late", "u:Fixed", "u:Fixed", "u:Update", "u:Late"}));
}

TEST(Phases, InactiveObjectsAndDisabledComponentsGetNoFrameHandlers)
{
	Log log;
	support::TestEngine test({}, 0.02f);
	eng::Scene& scene = test.GetScene();
	auto& parent = scene.CreateObject("Parent");
	auto& child = scene.CreateObject("Child", &parent);
	child.AddComponent<PhaseRecorder>(log, "child");
	auto& disabled = scene.CreateObject("Off").AddComponent<PhaseRecorder>(log, "off");
	disabled.enabled = false;
	parent.SetActive(false);

	test.Step(3);
	EXPECT_EQ(log, (Log{"child:Create", "off:Create"}));
	EXPECT_FALSE(child.IsActiveInHierarchy());
	EXPECT_TRUE(child.IsActiveSelf());

	parent.SetActive(true);
	disabled.enabled = true;
	log.clear();
	test.Step();
	EXPECT_EQ(Filter(log, "child:"), (Log{"child:Start", "child:Fixed", "child:Update", "child:Late"}));
	EXPECT_EQ(Filter(log, "off:"), (Log{"off:Start", "off:Fixed", "off:Update", "off:Late"}));

	// Switched off after starting: no handlers, and no second OnStart later.
	parent.SetActive(false);
	log.clear();
	test.Step();
	EXPECT_TRUE(Filter(log, "child:").empty());
	parent.SetActive(true);
	test.Step();
	EXPECT_EQ(Filter(log, "child:"), (Log{"child:Fixed", "child:Update", "child:Late"}));
}

TEST(Phases, QuitReachesEveryLiveComponentOnce)
{
	Log log;
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	scene.CreateObject("A").AddComponent<PhaseRecorder>(log, "a");
	auto& hidden = scene.CreateObject("B");
	hidden.AddComponent<PhaseRecorder>(log, "b");
	hidden.SetActive(false);
	test.Step();
	log.clear();

	test.GetEngine().Quit();
	test.GetEngine().Quit();
	EXPECT_EQ(log, (Log{"a:Quit", "b:Quit"}));
	EXPECT_TRUE(test.GetEngine().IsQuitting());
}

TEST(Phases, SystemSetupRunsOnTheSceneAndCurrentEngineIsTheLatest)
{
	Log log;
	support::TestEngine outer;
	outer.GetEngine().AddSystemSetup([&log](eng::Scene& scene) { scene.AddSystem<SystemRecorder>(log); });
	EXPECT_NE(outer.GetScene().GetSystem<SystemRecorder>(), nullptr);
	EXPECT_EQ(&eng::Engine::Current(), &outer.GetEngine());
	{
		support::TestEngine inner;
		EXPECT_EQ(&eng::Engine::Current(), &inner.GetEngine());
	}
	EXPECT_EQ(&eng::Engine::Current(), &outer.GetEngine());
}

/// Adds a system of its own kind to the scene in its first AfterPhysics, as a
/// click that starts the scene's first tween adds the tween system.
class GrowingSystem : public eng::SceneSystem
{
public:
	GrowingSystem(eng::Scene& scene, Log& log, int more) : m_scene(&scene), m_log(&log), m_more(more) {}
	void AfterPhysics(float) override
	{
		m_log->push_back("grow:After");
		if (std::exchange(m_more, 0) > 0)
			for (int i = 0; i < 8; ++i)
				m_scene->AddSystem<GrowingSystem>(*m_scene, *m_log, 0);
	}

private:
	eng::Scene* m_scene;
	Log* m_log;
	int m_more;
};

// Systems added during a pass over the systems (enough to move the list)
// leave the pass whole and take their first call in the next frame.
TEST(Phases, ASystemAddedDuringAPassTakesItsFirstCallNextFrame)
{
	Log log;
	support::TestEngine test({}, 0.02f);
	test.GetScene().AddSystem<GrowingSystem>(test.GetScene(), log, 1);
	test.GetScene().AddSystem<SystemRecorder>(log);
	test.Step();
	EXPECT_EQ(Filter(log, "grow:After").size(), 1u);
	EXPECT_EQ(Filter(log, "sys:After").size(), 1u) << "the systems after it still ran";
	test.Step();
	EXPECT_EQ(Filter(log, "grow:After").size(), 1u + 9u);
}

} // namespace
