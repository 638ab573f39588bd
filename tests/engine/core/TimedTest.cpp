#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// Records the scaled time of each step of its timed calls and sequences.
class Timeline : public eng::Component
{
public:
	std::vector<std::pair<std::string, float>> marks;

	void Mark(std::string what) { marks.emplace_back(std::move(what), GetScene().GetEngine().GetTime().time); }

	eng::Sequence ThreeSteps()
	{
		Mark("begin");
		co_await eng::Wait(0.25f);
		Mark("middle");
		co_await eng::Wait(0.5f);
		Mark("end");
	}

	/// Sets alive while its frame exists, so a test sees the frame freed.
	eng::Sequence Forever(std::shared_ptr<bool> alive)
	{
		struct Flag
		{
			std::shared_ptr<bool> alive;
			~Flag() { *alive = false; }
		} flag{alive};
		*alive = true;
		for (;;)
			co_await eng::Wait(0.1f);
	}
};

struct TimedFixture : ::testing::Test
{
	support::TestEngine test{{}, 0.02f};
	Timeline& timeline = test.GetScene().CreateObject("T").AddComponent<Timeline>();

	float TimeOf(const std::string& what) const
	{
		for (const auto& [name, time] : timeline.marks)
			if (name == what)
				return time;
		return -1.0f;
	}
};

TEST_F(TimedFixture, InvokeFiresOnceWhenDueAndCancelsByName)
{
	timeline.Invoke("Reset", 0.1f, [this] { timeline.Mark("reset"); });
	timeline.Invoke("Other", 0.1f, [this] { timeline.Mark("other"); });
	timeline.Invoke("Other", 0.2f, [this] { timeline.Mark("other late"); });
	EXPECT_TRUE(timeline.IsInvoking("Reset"));
	timeline.CancelInvoke("Other");
	EXPECT_FALSE(timeline.IsInvoking("Other"));

	test.Simulate(0.08f);
	EXPECT_TRUE(timeline.marks.empty());
	test.Simulate(1.0f);
	ASSERT_EQ(timeline.marks.size(), 1u);
	EXPECT_NEAR(TimeOf("reset"), 0.1f, 1e-4f);
	EXPECT_FALSE(timeline.IsInvoking("Reset"));
}

TEST_F(TimedFixture, DueCallsRunEarliestFirstAfterUpdate)
{
	timeline.Invoke("b", 0.05f, [this] { timeline.Mark("b"); });
	timeline.Invoke("a", 0.01f, [this] { timeline.Mark("a"); });
	test.Simulate(0.1f);
	ASSERT_EQ(timeline.marks.size(), 2u);
	EXPECT_EQ(timeline.marks[0].first, "a");
	EXPECT_EQ(timeline.marks[1].first, "b");
}

TEST_F(TimedFixture, SequenceWaitsInScaledSecondsAndSlowsWithTimeScale)
{
	timeline.StartSequence(timeline.ThreeSteps());
	// The first steps run at once, up to the first wait.
	EXPECT_NEAR(TimeOf("begin"), 0.0f, 1e-6f);
	test.Simulate(1.0f);
	// Each step runs in the first frame that reaches its time; the next wait
	// counts from there.
	EXPECT_NEAR(TimeOf("middle"), 0.26f, 1e-4f);
	EXPECT_NEAR(TimeOf("end"), 0.76f, 1e-4f);

	timeline.marks.clear();
	test.GetTime().timeScale = 0.5f;
	const float startUnscaled = test.GetTime().unscaledTime;
	timeline.StartSequence(timeline.ThreeSteps());
	test.Simulate(0.48f);
	EXPECT_LT(TimeOf("middle"), 0.0f);
	test.Simulate(0.02f);
	ASSERT_GE(TimeOf("middle"), 0.0f);
	EXPECT_NEAR(test.GetTime().unscaledTime - startUnscaled, 0.5f, 0.021f);
}

TEST_F(TimedFixture, StoppedSequencesFreeTheirFrame)
{
	auto byId = std::make_shared<bool>(false);
	auto byAll = std::make_shared<bool>(false);
	const eng::SequenceId id = timeline.StartSequence(timeline.Forever(byId));
	timeline.StartSequence(timeline.Forever(byAll));
	test.Simulate(0.5f);
	EXPECT_TRUE(*byId);
	EXPECT_TRUE(*byAll);
	timeline.StopSequence(id);
	EXPECT_FALSE(*byId);
	EXPECT_TRUE(*byAll);
	timeline.StopAllSequences();
	EXPECT_FALSE(*byAll);
}

TEST_F(TimedFixture, CallsAndSequencesEndWithTheirComponent)
{
	auto alive = std::make_shared<bool>(false);
	bool fired = false;
	timeline.StartSequence(timeline.Forever(alive));
	timeline.Invoke("Later", 0.3f, [&fired] { fired = true; });
	test.Simulate(0.1f);

	test.GetScene().Destroy(timeline);
	EXPECT_FALSE(*alive);
	test.Simulate(1.0f);
	EXPECT_FALSE(fired);
}

// Whole trees going at once in a scene load, a handful or many: every
// sequence frame of theirs is freed then and no timed call of theirs runs,
// while a tree kept alive keeps its own.
TEST(Timed, CallsAndSequencesEndWithTheTreesThatGo)
{
	for (const int trees : {2, 60})
	{
		SCOPED_TRACE(trees);
		support::TestEngine test{{}, 0.02f};
		eng::Scene& scene = test.GetScene();
		std::vector<std::shared_ptr<bool>> frames;
		int fired = 0;
		for (int i = 0; i < trees; ++i)
		{
			auto& root = scene.CreateObject("Tree");
			for (eng::SceneObject* object : {&root, &scene.CreateObject("Branch", &root)})
			{
				auto& timeline = object->AddComponent<Timeline>();
				frames.push_back(std::make_shared<bool>(false));
				timeline.StartSequence(timeline.Forever(frames.back()));
				timeline.Invoke("Later", 0.3f, [&fired] { ++fired; });
			}
		}
		auto& survivor = scene.CreateObject("Survivor").AddComponent<Timeline>();
		auto survivorFrame = std::make_shared<bool>(false);
		survivor.StartSequence(survivor.Forever(survivorFrame));
		test.Simulate(0.1f);

		scene.KeepAlive(survivor.GetSceneObject());
		scene.ClearForLoad("Next", 1);
		for (const auto& frame : frames)
			EXPECT_FALSE(*frame);
		EXPECT_TRUE(*survivorFrame);
		test.Simulate(1.0f);
		EXPECT_EQ(fired, 0);
	}
}

// A sequence that destroys its own component mid-step: the step finishes,
// and the sequence never resumes.
TEST(Timed, SequenceMayEndItsOwnComponent)
{
	struct SelfEnding : eng::Component
	{
		explicit SelfEnding(int& steps) : m_steps(&steps) {}
		eng::Sequence Run()
		{
			++*m_steps;
			co_await eng::Wait(0.05f);
			++*m_steps;
			GetScene().Destroy(*this);
			co_await eng::Wait(0.05f);
			++*m_steps;
		}
		int* m_steps;
	};
	support::TestEngine test({}, 0.02f);
	int steps = 0;
	auto& object = test.GetScene().CreateObject("S");
	auto& component = object.AddComponent<SelfEnding>(steps);
	eng::Ref<SelfEnding> ref = component;
	component.StartSequence(component.Run());
	test.Simulate(0.06f);
	EXPECT_EQ(ref, nullptr);
	test.Simulate(0.2f);
	EXPECT_EQ(steps, 2);
	EXPECT_TRUE(object.GetAllComponents().empty());
}

} // namespace
