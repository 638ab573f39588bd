// The practice score: collectibles that fly to the player's fighter and count
// on the score label, and the fighters that drop them when they die.

#include "body/FighterWorld.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "damage/RK_Health.h"
#include "props/RK_Collectible.h"
#include "props/RK_Score.h"

#include "eng/RigidBody.h"
#include "eng/SceneObject.h"
#include "eng/UiAnimator.h"
#include "eng/UiControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using eng::Vec3;

/// The player's fighter, a score label and the scene's shared containers.
struct ScoreArena
{
	explicit ScoreArena(const std::string& more = "")
	{
		world.LoadText(gametest::ArenaWith(
		    R"({"template": "fighters/Fighter.json", "name": "Player", "tag": "Player", "position": [0, 0, 0],
		        "overrides": {"": {"RK_Inputs": {"simpleAI": false}, "RK_Health": {"isEnemy": false},
		                           "RK_Weapons": {"weaponsHolder": []}}}},
		      {"name": "Score", "components": [{"type": "Label", "text": "- 0 -"}, {"type": "UiAnimator"},
		                                       {"type": "RK_Score", "scoreText": "Score"}]})" +
		    more));
		world.Steps(2);
	}
	eng::SceneObject& Point() { return *world.Fixture().Find("Player/Player_Container/Head/TargetPos"); }
	/// A collectible that far from the player's point, level with it.
	eng::SceneObject& Drop(float distance)
	{
		const auto copy = world.Fixture().GetLoader().LoadTemplate("props/Collectible.json", error);
		eng::SceneObject& gem =
		    world.GetScene().Instantiate(*copy, Point().GetPosition() + Vec3{distance, 0, 0}, eng::Quat::Identity());
		auto& collectible = *gem.GetComponent<Rukkus::RK_Collectible>();
		collectible.score = Score();
		collectible.player = &Point();
		return gem;
	}
	Rukkus::RK_Score* Score() { return world.Fixture().Get<Rukkus::RK_Score>("Score"); }
	std::string Label() { return world.Fixture().Get<eng::Label>("Score")->text; }

	gametest::FighterWorld world;
	std::string error;
};

// 2.5 m from a live player's point a collectible flies in at 10 m/s and is
// collected within 0.3 m; at 3.5 m it stays; for a dead player it stays.
TEST(RK_Collectible, FliesToALivePlayerWithinReachAndCounts)
{
	struct Case
	{
		float distance;
		bool alive;
		bool collected;
	};
	for (const Case c : {Case{2.5f, true, true}, Case{3.5f, true, false}, Case{2.5f, false, false}})
	{
		SCOPED_TRACE(testing::Message() << c.distance << (c.alive ? " alive" : " dead"));
		ScoreArena arena;
		if (!c.alive)
			arena.world.Fighter("Player").state->Die();
		eng::Ref<eng::SceneObject> gem = &arena.Drop(c.distance);
		EXPECT_EQ(gem->GetLocalScale(), (Vec3{0.67f, 0.67f, 0.67f}));
		const float startGap = eng::Distance(gem->GetPosition(), arena.Point().GetPosition());
		arena.world.Steps(5); // 0.1 s
		if (gem != nullptr)
		{
			const float gap = eng::Distance(gem->GetPosition(), arena.Point().GetPosition());
			// The fighter sways a little as it stands: 1 m in, give or take.
			EXPECT_NEAR(startGap - gap, c.collected ? 1.0f : 0.0f, 0.05f);
		}
		arena.world.Steps(25);
		EXPECT_EQ(gem == nullptr, c.collected);
		EXPECT_EQ(arena.Label(), c.collected ? "- 1 -" : "- 0 -");
	}
}

// A collectible stops the moment the player's fighter dies on its way.
TEST(RK_Collectible, StopsFlyingOnceThePlayerIsDead)
{
	ScoreArena arena;
	eng::Ref<eng::SceneObject> gem = &arena.Drop(2.5f);
	arena.world.Steps(3);
	arena.world.Fighter("Player").state->Die();
	arena.world.Steps(1);
	const Vec3 stopped = gem->GetPosition();
	arena.world.Steps(60);
	ASSERT_NE(gem, nullptr);
	EXPECT_EQ(gem->GetPosition(), stopped);
	EXPECT_EQ(arena.Score()->score, 0);
}

// Three collected one after another read - 3 -, each with its pulse.
TEST(RK_Score, ThreeCollectedShowThreeWithAPulseEach)
{
	ScoreArena arena;
	const eng::UiAnimator& pulse = *arena.world.Fixture().Get<eng::UiAnimator>("Score");
	for (int i = 1; i <= 3; ++i)
	{
		arena.Drop(1.0f);
		arena.world.Steps(10);
		EXPECT_EQ(arena.Score()->score, i);
		EXPECT_EQ(pulse.GetCurrentState(), "Scored");
		arena.world.Steps(40);
		EXPECT_FALSE(pulse.IsPlaying()) << "the pulse is over before the next";
	}
	EXPECT_EQ(arena.Label(), "- 3 -");
}

// A practice brawler that dies drops one collectible at its hips, handed the
// arena's score and the player's point, however long it lies there.
TEST(RK_Collectible_Dropper, AFighterDropsOneCollectibleWhenItDies)
{
	ScoreArena arena(R"(, {"template": "fighters/PracticeBrawler.json", "name": "Enemy", "position": [0, 0, 8],
	                       "overrides": {"": {"RK_Inputs": {"enabled": false}, "RK_Weapons": {"weaponsHolder": []}}}})");
	Rukkus::RK_Dependencies& enemy = arena.world.Fighter("Enemy");
	arena.world.Steps(10);
	EXPECT_EQ(arena.world.GetScene().FindComponents<Rukkus::RK_Collectible>().size(), 0u);
	enemy.health->SetDamage(1000.0f);
	arena.world.Steps(1);
	const Vec3 hips = enemy.player->rootPhysics->GetSceneObject().GetPosition();
	arena.world.Steps(100);
	const std::vector<Rukkus::RK_Collectible*> dropped =
	    arena.world.GetScene().FindComponents<Rukkus::RK_Collectible>();
	ASSERT_EQ(dropped.size(), 1u);
	const Rukkus::RK_Collectible& gem = *dropped.front();
	// Where the hips were as it died (they fall a little within the frame);
	// 8 m from the player, it stays there.
	EXPECT_LT(eng::Distance(gem.GetSceneObject().GetPosition(), hips), 0.15f);
	EXPECT_EQ(gem.score.Get(), arena.Score());
	EXPECT_EQ(gem.player.Get(), &arena.Point());
}

} // namespace
