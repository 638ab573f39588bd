#include "core/CointainerManager.h"
#include "match/EnemyManager.h"
#include "match/GameManager.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using Rukkus::CointainerManager;
using Rukkus::EnemyManager;
using Rukkus::GameManager;

int CountNamed(const eng::Scene& scene, std::string_view name)
{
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
	EXPECT_EQ(CountNamed(test.GetScene(), "CointainerManager"), 0);
}

TEST(Singleton, SecondInstanceRemovesItsWholeObject)
{
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	auto& first = scene.CreateObject("First").AddComponent<CointainerManager>();
	eng::SceneObject& duplicateHolder = scene.CreateObject("Second");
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
	EXPECT_TRUE(created->particleContainer == nullptr);
	EXPECT_TRUE(created->deathCanvas == nullptr);
	EXPECT_TRUE(created->resetAudio == nullptr);
	EXPECT_TRUE(created->weaponList.empty());
	test.Step();

	EXPECT_EQ(CointainerManager::GetInstance(), created);
	EXPECT_EQ(CountNamed(test.GetScene(), "CointainerManager"), 1);
}

TEST(Singleton, InstanceOfAnUnloadedSceneIsReplaced)
{
	support::TestEngine test;
	eng::Ref<CointainerManager> old = CointainerManager::GetInstance();
	test.GetScene().ClearForLoad("Next", 1);
	test.Step();

	EXPECT_TRUE(old == nullptr);
	CointainerManager* fresh = CointainerManager::GetInstance();
	ASSERT_NE(fresh, nullptr);
	EXPECT_FALSE(old == fresh);
}

TEST(Singleton, RemoveInstanceDestroysOnlyTheComponent)
{
	support::TestEngine test;
	eng::SceneObject& holder = test.GetScene().CreateObject("Containers");
	eng::Ref<eng::SceneObject> holderRef = &holder;
	eng::Ref<CointainerManager> placed = &holder.AddComponent<CointainerManager>();
	test.Step();
	CointainerManager::RemoveInstance();
	test.Step();

	EXPECT_TRUE(placed == nullptr);
	EXPECT_FALSE(holderRef == nullptr);
	CointainerManager* next = CointainerManager::GetInstance();
	ASSERT_NE(next, nullptr);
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
	EXPECT_TRUE(GameManager::GetInstance() == &gameA || GameManager::GetInstance() == &gameB);
	EXPECT_TRUE(EnemyManager::GetInstance() == &enemiesA || EnemyManager::GetInstance() == &enemiesB);
}

// The quit flag never clears, so this runs in a child process.
TEST(SingletonDeathTest, AfterQuitOnlyTypesThatHadAnInstanceAnswerNone)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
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
