// The practice build's arenas, played headless by a scripted player: walked
// into the lasers, lifted by the updraft, carried by the platform, at the
// goal, and picking up what a fallen brawler drops.

#include "body/FighterWorld.h"
#include "body/RK_Player.h"
#include "damage/RK_Health.h"
#include "props/RK_Collectible.h"
#include "props/RK_Trigger.h"

#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/UiControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using eng::EKey;
using eng::Vec3;

/// One arena of the practice build, loaded through its scene list. The
/// arenas' camera looks along +z, so W walks +z and D walks +x.
struct Arena
{
	explicit Arena(const char* name)
	{
		world.LoadListedScene(name, "builds/practice.json");
		world.Steps(2);
	}
	void Key(EKey key, bool down) { world.Fixture().GetEngine().GetInput().FeedKey(key, down); }
	/// Holds a key for that many physics steps.
	void Walk(EKey key, int steps)
	{
		Key(key, true);
		world.Steps(steps);
		Key(key, false);
	}
	eng::SceneObject& Player() { return *world.GetScene().FindByName("Player"); }
	/// Found by name: on the platform the fighter hangs under it.
	Vec3 Hips()
	{
		return Player().GetComponent<Rukkus::RK_Dependencies>()->player->rootPhysics->GetSceneObject().GetPosition();
	}
	size_t Severed() { return world.Fixture().Find("Stage/Containers/Dismember_Container")->GetChildren().size(); }

	gametest::FighterWorld world;
};

TEST(PracticeArenas, ThePlayerWalkingIntoTheLasersLosesALimb)
{
	Arena lasers("Practice Lasers");
	ASSERT_EQ(lasers.Severed(), 0u);
	lasers.Walk(EKey::W, 100);
	EXPECT_GE(lasers.Severed(), 1u);
}

TEST(PracticeArenas, TheUpdraftLiftsThePlayerOffTheFloor)
{
	Arena course("Practice Course");
	float highest = 0.0f;
	course.Walk(EKey::W, 40);
	for (int i = 0; i < 100; ++i)
	{
		course.world.Steps(1);
		highest = std::max(highest, course.Hips().y);
	}
	// Standing, the hips are 1.05 m up; the ledge beside the updraft is 2.5 m high.
	EXPECT_GT(highest, 3.0f);
}

// Put on the platform while it waits at the first ledge, the player's
// fighter rides it across to the second one and leaves it when it steps off.
TEST(PracticeArenas, ThePlatformCarriesThePlayerAcrossTheGap)
{
	Arena course("Practice Course");
	course.Player().SetPosition({0, 2.5f, 7.5f});
	course.world.Steps(25);
	const eng::SceneObject* platform = course.world.GetScene().FindByName("Platform");
	ASSERT_EQ(course.Player().GetParent(), platform);
	const float start = course.Hips().z;
	course.world.Steps(250); // 1 s more of waiting, 4 s of travel
	EXPECT_EQ(course.Player().GetParent(), platform);
	EXPECT_NEAR(course.Hips().z - start, 5.0f, 0.4f) << "it stood still on the platform";
	EXPECT_GT(course.Hips().y, 3.2f) << "and stayed on it";
	course.Walk(EKey::W, 75);
	EXPECT_EQ(course.Player().GetParent(), nullptr) << "off onto the far ledge";
	EXPECT_GT(course.Hips().z, 14.0f);
}

TEST(PracticeArenas, TheGoalFiresWhenThePlayerWalksIntoIt)
{
	Arena course("Practice Course");
	const auto& goal = *course.world.Fixture().Get<Rukkus::RK_Trigger>("Goal");
	course.Player().SetPosition({0, 2.5f, 16});
	course.world.Steps(25);
	EXPECT_FALSE(goal.reachedEnd);
	course.Walk(EKey::W, 75);
	EXPECT_TRUE(goal.reachedEnd);
	EXPECT_EQ(course.world.GetScene().FindByName("Cup"), nullptr);
}

// The first wave falls (to a blow that takes all its health); the player
// walks to the nearest gem, which flies in the last 3 m, and the score
// counts it.
TEST(PracticeArenas, WalkingToAFallenBrawlersGemRaisesTheScore)
{
	Arena waves("Practice Waves");
	waves.world.Steps(20);
	std::vector<Rukkus::RK_Health*> brawlers;
	for (Rukkus::RK_Health* health : waves.world.GetScene().FindComponents<Rukkus::RK_Health>())
		if (health->isEnemy)
			brawlers.push_back(health);
	ASSERT_FALSE(brawlers.empty());
	for (Rukkus::RK_Health* brawler : brawlers)
		brawler->SetDamage(1000.0f);
	waves.world.Steps(5);
	const auto gems = waves.world.GetScene().FindComponents<Rukkus::RK_Collectible>();
	ASSERT_EQ(gems.size(), brawlers.size()) << "one gem a brawler";
	const eng::Label& label = *waves.world.Fixture().Get<eng::Label>("Stage/Hud/Score");
	EXPECT_EQ(label.text, "- 0 -");

	// Steer by the keys toward the nearest gem, a quarter second at a time.
	for (int turn = 0; turn < 60 && label.text == "- 0 -"; ++turn)
	{
		const auto left = waves.world.GetScene().FindComponents<Rukkus::RK_Collectible>();
		if (left.empty())
			break;
		const Vec3 hips = waves.Hips();
		const Vec3 to = left.front()->GetSceneObject().GetPosition() - hips;
		const bool across = std::abs(to.x) > 0.5f, ahead = std::abs(to.z) > 0.5f;
		if (across)
			waves.Key(to.x > 0 ? EKey::D : EKey::A, true);
		if (ahead)
			waves.Key(to.z > 0 ? EKey::W : EKey::S, true);
		waves.world.Steps(12);
		for (const EKey key : {EKey::W, EKey::A, EKey::S, EKey::D})
			waves.Key(key, false);
		waves.world.Steps(1);
	}
	EXPECT_EQ(label.text, "- 1 -");
}

} // namespace
