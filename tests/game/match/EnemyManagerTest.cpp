/*
 * Checks how the enemy registry adds, removes and clears targets, and when its list becomes the
 * one the player's controller reads for head tracking. The fixture builds a scene with a registry
 * and a player's fighter and steps the engine once before a test body runs. The tests then call
 * the registry directly and compare its list, order included, with the targets they expect.
 */
#include "match/EnemyManager.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/SceneObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{

using Rukkus::EnemyManager;
using Rukkus::TargetList;

/// A registry and a player's fighter with just the hub, the input snapshot
/// and the controller: enough to see whose list head tracking reads.
class Registry : public ::testing::Test
{
protected:
	Registry()
	{
		eng::Scene& scene = test.GetScene();
		registry = &scene.CreateObject("Enemies").AddComponent<EnemyManager>();
		eng::SceneObject& fighter = scene.CreateObject("Player");
		fighter.tag = "Player";
		hub = &fighter.AddComponent<Rukkus::RK_Dependencies>();
		hub->inputs = &fighter.AddComponent<Rukkus::RK_Inputs>();
		hub->controller = &fighter.AddComponent<Rukkus::RK_Controller>();
		hub->controller->dependencies = hub;
		test.Step();
	}

	eng::SceneObject& Target(const char* name) { return test.GetScene().CreateObject(name); }

	support::TestEngine test;
	EnemyManager* registry = nullptr;
	Rukkus::RK_Dependencies* hub = nullptr;
};

TEST_F(Registry, ThePlayersHeadTrackingSharesTheEnemyListOnceThePlayerIsKnown)
{
	eng::SceneObject& first = Target("First");
	registry->RegisterEnemy(first);
	EXPECT_NE(hub->controller->headTrackContainer, registry->m_enemyList) << "the player is not known yet";

	// The first registration came before this call and left the controller's container alone. The
	// sharing is checked after one more registration, so the test does not tell which of the two
	// calls sets it up.
	registry->SetPlayerNow();
	ASSERT_EQ(registry->player.Get(), hub);
	eng::SceneObject& second = Target("Second");
	registry->RegisterEnemy(second);
	EXPECT_EQ(hub->controller->headTrackContainer, registry->m_enemyList) << "shared, not copied";
	EXPECT_EQ(*registry->m_enemyList, (TargetList{&first, &second}));
	EXPECT_TRUE(registry->TargetExists());
}

TEST_F(Registry, UnregisteringRemovesTheFirstRegistrationOnly)
{
	eng::SceneObject& twice = Target("Twice");
	eng::SceneObject& other = Target("Other");
	eng::SceneObject& stranger = Target("Stranger");
	// The list starts as twice, other, twice. Removing the first entry leaves other, twice;
	// removing the last would leave twice, other, so comparing the order tells the two apart.
	for (eng::SceneObject* enemy : {&twice, &other, &twice})
		registry->RegisterEnemy(*enemy);

	registry->UnregisterEnemy(twice);
	EXPECT_EQ(*registry->m_enemyList, (TargetList{&other, &twice}));
	registry->UnregisterEnemy(stranger);
	EXPECT_EQ(*registry->m_enemyList, (TargetList{&other, &twice})) << "a stranger changes nothing";
}

TEST_F(Registry, ResetDestroysTheRegisteredTargetsAndEmptiesTheList)
{
	eng::Ref<eng::SceneObject> enemy = &Target("Enemy");
	registry->RegisterEnemy(*enemy);
	registry->ResetEnemy();
	// The Ref is read after a step, so a destruction that waits for the end of the frame has been
	// carried out by then.
	test.Step();
	EXPECT_TRUE(enemy == nullptr);
	EXPECT_FALSE(registry->TargetExists());
}

} // namespace
