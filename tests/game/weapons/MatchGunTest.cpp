// A match played with a gun from the shop: standing where it starts, the
// player holds the fire button and keeps the cross on the nearest enemy with
// the mouse, as a player would, and wins by shooting alone.

#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "damage/RK_Health.h"
#include "match/MatchReport.h"
#include "weapons/AimCrossSteer.h"

#include "eng/Camera.h"
#include "eng/Input.h"
#include "eng/PreferencesStore.h"
#include "eng/Scene.h"
#include "eng/Screen.h"
#include "eng/UiSystem.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using Rukkus::MatchReport;

constexpr int cStepsPerSecond = 50;
/// Pixels a frame the hand on the mouse moves the cross at most.
constexpr float cMouseSpeed = 15.0f;

/// The chest of the living enemy nearest to the player, if any is left.
const eng::RigidBody* NearestEnemyChest(const eng::Scene& scene, const eng::Vec3 from)
{
	const eng::RigidBody* nearest = nullptr;
	float best = std::numeric_limits<float>::infinity();
	for (const Rukkus::RK_Dependencies* fighter : scene.FindComponents<Rukkus::RK_Dependencies>())
	{
		if (!fighter->health->isEnemy || !fighter->state->isAlive)
			continue;
		const eng::RigidBody* chest = fighter->player->bodyUpperPhysics.Get();
		if (const float distance = (chest->GetPosition() - from).Length(); distance < best)
			nearest = chest, best = distance;
	}
	return nearest;
}

TEST(MatchGuns, APlayerWithThePistolWinsAMatchByShooting)
{
	for (const uint64_t seed : {1u, 2u})
	{
		SCOPED_TRACE(seed);
		eng::PreferencesStore profile;
		profile.SetInt("CHOOSENWEAPON", 6);
		gametest::FighterWorld world;
		world.Fixture().GetEngine().GetRandom().Seed(seed);
		world.LoadListedScene("3. Gameplay");
		world.Steps(2);
		const eng::Scene& scene = world.GetScene();
		const eng::UiElement& cross =
		    *scene.FindComponents<Rukkus::AimCrossSteer>(true).at(0)->GetComponent<eng::UiElement>();
		const Rukkus::RK_Dependencies& player = *scene.FindWithTag("Player")->GetComponent<Rukkus::RK_Dependencies>();
		support::TestEngine& devices = world.Fixture().GetTestEngine();
		devices.Press(eng::EKey::MouseRight);

		const eng::Vec2 screen = eng::Screen::GetSize();
		int steps = 0;
		for (; steps < 90 * cStepsPerSecond && Rukkus::ReadMatch(scene).outcome == MatchReport::EOutcome::Undecided;
		     ++steps)
		{
			const eng::Camera* camera = eng::Camera::GetMain(scene);
			const eng::RigidBody* target = NearestEnemyChest(scene, player.player->rootPhysics->GetPosition());
			if (camera != nullptr && target != nullptr)
			{
				const eng::Vec3 at = camera->WorldToScreenPoint(target->GetPosition(), screen);
				const eng::Vec2 gap = eng::Vec2{at.x, at.y} - eng::UiSystem::Locate(cross, screen).Center();
				devices.MoveMouse(gap.Length() > cMouseSpeed ? gap.Normalized() * cMouseSpeed : gap);
			}
			world.Steps(1);
		}
		const MatchReport report = Rukkus::ReadMatch(scene);
		EXPECT_EQ(report.outcome, MatchReport::EOutcome::Won)
		    << "after " << steps / cStepsPerSecond << " s, kills " << report.kills << ", player health "
		    << player.health->playerHealth;
		EXPECT_TRUE(cross.IsActiveAndEnabled()) << "the cross shows once the pistol aims";
	}
}

} // namespace
