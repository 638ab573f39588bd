/*
 * Pins down what a manager's GetInstance answers over the life of a scene: the component already
 * placed there, a new one when there is none, a replacement after the scene is cleared, and null
 * once quitting has begun. Objects that are to go are looked at only after a Step, because removal
 * takes effect at the end of a frame. The eng::Ref locals are the probes for this: they compare
 * equal to null once their target is destroyed, which a raw pointer cannot tell. CointainerManager
 * is the type that turns a duplicate away, while GameManager and EnemyManager let both stay.
 */
#include "core/CointainerManager.h"
#include "match/EnemyManager.h"
#include "match/GameManager.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace
{

using Rukkus::CointainerManager;
using Rukkus::EnemyManager;
using Rukkus::GameManager;

/// Runs an action in its first OnUpdate, inside the frame.
class InTheFrame : public eng::Component
{
public:
	explicit InTheFrame(std::function<void(eng::Scene&)> action) : m_action(std::move(action)) {}
	void OnUpdate() override
	{
		// std::exchange empties m_action before the call begins, so later frames find nothing to
		// run. The function being run is then a temporary, not a member of a component whose scene
		// the action may clear.
		if (m_action)
			std::exchange(m_action, nullptr)(GetScene());
	}

private:
	std::function<void(eng::Scene&)> m_action;
};

int CountNamed(const eng::Scene& scene, std::string_view name)
{
	// Only root objects are looked at, which is enough here: an instance made on demand sits at
	// the root under its type's name.
	int count = 0;
	for (const eng::SceneObject* object : scene.GetRootObjects())
		count += object->name == name ? 1 : 0;
	return count;
}

TEST(Singleton, FindsTheSceneInstanceAndKeepsItsObject)
{
	support::TestEngine test;
	eng::SceneObject& holder = test.GetScene().CreateObject("Containers");
	auto& placed = holder.AddComponent<CointainerManager>();
	test.Step();

	EXPECT_EQ(CointainerManager::GetInstance(), &placed);
	EXPECT_EQ(CointainerManager::GetInstance(), &placed);
	EXPECT_EQ(holder.name, "Containers");
	// A root object with the type's name would mean that GetInstance had made its own instance
	// beside the placed one.
	EXPECT_EQ(CountNamed(test.GetScene(), "CointainerManager"), 0);
}

TEST(Singleton, SecondInstanceRemovesItsWholeObject)
{
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	auto& first = scene.CreateObject("First").AddComponent<CointainerManager>();
	eng::SceneObject& duplicateHolder = scene.CreateObject("Second");
	// Taken before the step, since duplicateHolder refers to a destroyed object afterwards and
	// must not be used again.
	eng::Ref<eng::SceneObject> duplicate = &duplicateHolder;
	duplicateHolder.AddComponent<CointainerManager>();
	test.Step();

	EXPECT_TRUE(duplicate == nullptr);
	EXPECT_EQ(CointainerManager::GetInstance(), &first);
}

TEST(Singleton, CreatesAnEmptyInstanceWhenTheSceneHasNone)
{
	support::TestEngine test;
	CointainerManager* created = CointainerManager::GetInstance();
	ASSERT_NE(created, nullptr);
	EXPECT_EQ(created->GetSceneObject().name, "CointainerManager");
	// Nothing fills an instance made on demand: its references are null and its weapon list is
	// empty until someone sets them.
	EXPECT_TRUE(created->particleContainer == nullptr);
	EXPECT_TRUE(created->deathCanvas == nullptr);
	EXPECT_TRUE(created->resetAudio == nullptr);
	EXPECT_TRUE(created->weaponList.empty());
	// The new component now goes through a frame and must still be the one instance afterwards.
	test.Step();

	EXPECT_EQ(CointainerManager::GetInstance(), created);
	EXPECT_EQ(CountNamed(test.GetScene(), "CointainerManager"), 1);
}

TEST(Singleton, InstanceOfAnUnloadedSceneIsReplaced)
{
	support::TestEngine test;
	// A Ref is kept instead of an address, because the replacement could be allocated where the
	// old component was.
	eng::Ref<CointainerManager> old = CointainerManager::GetInstance();
	test.GetScene().ClearForLoad("Next", 1);
	test.Step();

	EXPECT_TRUE(old == nullptr);
	CointainerManager* fresh = CointainerManager::GetInstance();
	ASSERT_NE(fresh, nullptr);
	EXPECT_FALSE(old == fresh);
}

// A scene loaded during a frame (a restart from a key handler) builds its
// objects while the ones it replaces wait for the end of the frame: the new
// scene keeps its own instance, filled from its data, instead of the old one
// turning it away and leaving a fresh, empty one behind.
TEST(Singleton, ASceneLoadedDuringAFrameKeepsItsOwnInstance)
{
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	eng::SceneObject& oldContainers = scene.CreateObject("Containers");
	oldContainers.AddComponent<CointainerManager>();
	// Declared outside the action, which captures it by reference, so that it can be checked after
	// the frame has ended.
	eng::Ref<CointainerManager> fresh;
	scene.CreateObject("Restart").AddComponent<InTheFrame>(
	    [&fresh](eng::Scene& inFrame)
	    {
		    inFrame.ClearForLoad("Again", 0);
		    eng::SceneObject& newContainers = inFrame.CreateObject("Containers");
		    fresh = &newContainers.AddComponent<CointainerManager>();
		    // Marks this instance as the filled one; an empty instance made on demand would have
		    // null here.
		    fresh->particleContainer = &inFrame.CreateObject("Particles", &newContainers);
		    EXPECT_EQ(CointainerManager::GetInstance(), fresh.Get()) << "asked for before the frame ends";
	    });
	test.Step();
	// The first step runs the action and removes the old objects at its end; the second gives the
	// new instance a whole frame in which it must still be kept.
	test.Step();

	ASSERT_FALSE(fresh == nullptr) << "the new scene's instance stays";
	EXPECT_EQ(CointainerManager::GetInstance(), fresh.Get());
	EXPECT_NE(CointainerManager::GetInstance()->particleContainer, nullptr);
	EXPECT_EQ(CountNamed(scene, "CointainerManager"), 0) << "no empty instance was made";
}

TEST(Singleton, RemoveInstanceDestroysOnlyTheComponent)
{
	support::TestEngine test;
	eng::SceneObject& holder = test.GetScene().CreateObject("Containers");
	// Holder and component are watched separately, so the test can tell the removal of one from
	// the removal of both.
	eng::Ref<eng::SceneObject> holderRef = &holder;
	eng::Ref<CointainerManager> placed = &holder.AddComponent<CointainerManager>();
	test.Step();
	CointainerManager::RemoveInstance();
	test.Step();

	EXPECT_TRUE(placed == nullptr);
	EXPECT_FALSE(holderRef == nullptr);
	CointainerManager* next = CointainerManager::GetInstance();
	ASSERT_NE(next, nullptr);
	// The new instance gets an object of its own, although the old holder still stands in the
	// scene.
	EXPECT_EQ(next->GetSceneObject().name, "CointainerManager");
}

TEST(Singleton, ManagersWithTheirOwnCreationKeepBothInstances)
{
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	auto& gameA = scene.CreateObject("GameA").AddComponent<GameManager>();
	auto& gameB = scene.CreateObject("GameB").AddComponent<GameManager>();
	auto& enemiesA = scene.CreateObject("EnemiesA").AddComponent<EnemyManager>();
	auto& enemiesB = scene.CreateObject("EnemiesB").AddComponent<EnemyManager>();
	eng::Ref<GameManager> refB = &gameB;
	eng::Ref<EnemyManager> refEnemiesB = &enemiesB;
	test.Step();

	EXPECT_FALSE(refB == nullptr);
	EXPECT_FALSE(refEnemiesB == nullptr);
	EXPECT_EQ(GameManager::GetInstance(), scene.FindComponent<GameManager>());
	EXPECT_EQ(EnemyManager::GetInstance(), scene.FindComponent<EnemyManager>());
	// Either instance is accepted: what counts is that GetInstance agrees with the scene's own
	// search, not which of the two that finds.
	EXPECT_TRUE(GameManager::GetInstance() == &gameA || GameManager::GetInstance() == &gameB);
	EXPECT_TRUE(EnemyManager::GetInstance() == &enemiesA || EnemyManager::GetInstance() == &enemiesB);
}

// The quit flag never clears, so this runs in a child process.
TEST(SingletonDeathTest, AfterQuitOnlyTypesThatHadAnInstanceAnswerNone)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The child folds its three checks into the exit code, 0 only if all hold, because a failed
	// expectation inside it would not reach the parent. CointainerManager is asked for once before
	// Quit so that it has a live instance when quitting begins.
	EXPECT_EXIT(
	    {
		    support::TestEngine test;
		    CointainerManager::GetInstance();
		    test.GetEngine().Quit();
		    const size_t objects = test.GetScene().GetRootObjects().size();
		    const bool none = CointainerManager::GetInstance() == nullptr;
		    const bool nothingCreated = test.GetScene().GetRootObjects().size() == objects;
		    // GameManager had no live instance when quitting began.
		    const bool otherStillWorks = GameManager::GetInstance() != nullptr;
		    std::exit(none && nothingCreated && otherStillWorks ? 0 : 1);
	    },
	    ::testing::ExitedWithCode(0), "");
}

} // namespace
