// Whole matches in the match scene "3. Gameplay", with the physics running:
// the spawned fighters and what they are handed, kills by health and by
// severing, the win, the death screen, the pause key, a restart, a second
// wave, a standing player under attack and a self-playing match.

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"
#include "effects/RK_OutOfBounds.h"
#include "effects/RK_Sound.h"
#include "input/RK_Inputs.h"
#include "match/EnemyManager.h"
#include "match/GameManager.h"
#include "match/MatchReport.h"
#include "match/RK_EnemySpawner.h"
#include "profile/CharacterStatsManager.h"
#include "weapons/RK_Weapons.h"

#include "eng/HealthBar.h"
#include "eng/PreferencesStore.h"
#include "eng/Random.h"
#include "eng/RigidBody.h"
#include "eng/SceneList.h"
#include "eng/SceneManager.h"
#include "eng/SoundEmitter.h"
#include "eng/UiActions.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Rukkus;

eng::SceneList GameScenes()
{
	eng::SceneList scenes;
	std::string error;
	EXPECT_TRUE(scenes.Load(std::string(RK_DATA_DIR) + "/scenes.json", error)) << error;
	return scenes;
}

class MatchScene : public ::testing::Test
{
protected:
	/// Loads the match through the scene list, as a restart does; the
	/// spawner has not started yet.
	void Load() { ASSERT_TRUE(manager.LoadScene("3. Gameplay")) << manager.GetLastError(); }
	/// Loads and runs the first frames: the spawner creates the fighters,
	/// then they start.
	void Start()
	{
		Load();
		world.Steps(2);
	}
	RK_EnemySpawner& Spawner() { return *world.GetScene().FindComponent<RK_EnemySpawner>(); }
	RK_Dependencies& Player() { return *Spawner().player->GetComponent<RK_Dependencies>(); }
	std::vector<RK_Dependencies*> Enemies()
	{
		std::vector<RK_Dependencies*> enemies;
		for (RK_Dependencies* fighter : world.GetScene().FindComponents<RK_Dependencies>())
			if (fighter != &Player())
				enemies.push_back(fighter);
		return enemies;
	}
	GameManager& Match() { return *GameManager::GetInstance(); }
	EnemyManager& Registry() { return *EnemyManager::GetInstance(); }
	eng::SceneObject& Screen(const char* path) { return *world.Fixture().Find(std::string("Screens/") + path); }
	bool PanelShown(const char* path) { return Screen(path).GetComponent<eng::Panel>()->IsShown(); }
	int SavedGold() const { return CharacterStatsManager().GetOwnedMoney(); }

	/// A profile in memory only, fresh for every test.
	eng::PreferencesStore store;
	gametest::FighterWorld world;
	eng::SceneManager manager{world.Fixture().GetEngine(), world.Fixture().GetLoader(), GameScenes()};
};

// The spawner writes the scene objects into the new fighters before they
// start, so they win over the shared containers: shown here by handing over
// a particle container of the spawner's own.
TEST_F(MatchScene, FightersAreCreatedWithTheirSceneObjectsAndEnemiesWithBars)
{
	Load();
	eng::SceneObject& own = world.GetScene().CreateObject("SpawnerParticles");
	world.GetScene().FindComponent<RK_EnemySpawner>()->particleContainer = &own;
	world.Steps(2);
	RK_EnemySpawner& spawner = Spawner();

	RK_Dependencies& player = Player();
	EXPECT_EQ(spawner.player->tag, "Player");
	EXPECT_EQ(player.state->deathScreen.Get(), spawner.DeathCanvas.Get());
	EXPECT_FALSE(player.inputs->simpleAI);
	EXPECT_FLOAT_EQ(player.health->healtBar->GetMax(), 100.0f) << "the player's own bar on the screen";

	const std::vector<RK_Dependencies*> enemies = Enemies();
	ASSERT_EQ(static_cast<int>(enemies.size()), spawner.totalEnemy);
	EXPECT_EQ(static_cast<int>(Registry().m_enemyList->size()), spawner.totalEnemy);
	std::vector<RK_Dependencies*> fighters = enemies;
	fighters.push_back(&player);
	for (RK_Dependencies* fighter : fighters)
	{
		const bool isPlayer = fighter == &player;
		SCOPED_TRACE(fighter->GetSceneObject().name);
		EXPECT_EQ(fighter->state->particleContainer.Get(), &own);
		EXPECT_EQ(fighter->dismember->dismemberContainer.Get(), spawner.dismemberContainer.Get());
		EXPECT_EQ(fighter->outOfBound->resetPoint.Get(), spawner.resetPoint.Get());
		EXPECT_EQ(fighter->outOfBound->particlePoint.Get(), spawner.resetPoint.Get());
		EXPECT_EQ(fighter->outOfBound->particleContainer.Get(), &own);
		EXPECT_EQ(fighter->outOfBound->resetAudioSource.Get(), spawner.resetAudioSource.Get());
		EXPECT_EQ(fighter->sound->audioContainer.Get(), spawner.audioContainer.Get());
		if (isPlayer)
			continue;
		EXPECT_EQ(fighter->state->deathScreen.Get(), nullptr) << "only the player has a death screen";
		EXPECT_TRUE(fighter->inputs->simpleAI);
		// Its bar has left for the world canvas and shows its health.
		const eng::HealthBar* bar = fighter->health->healtBar.Get();
		ASSERT_NE(bar, nullptr);
		EXPECT_EQ(bar->GetSceneObject().GetParent(), world.Fixture().Find("CanvasWorld"));
		EXPECT_FLOAT_EQ(bar->GetMax(), fighter->health->playerHealth);
	}
}

// Every button of the match screens (win, pause, death, no-ads) calls an
// operation that exists, on an object that exists.
TEST_F(MatchScene, EveryButtonIsBoundToAnOperation)
{
	Start();
	int bindings = 0;
	for (const eng::Button* button : world.GetScene().FindComponents<eng::Button>(true))
		for (const eng::UiBinding& binding : button->onClickBindings)
		{
			SCOPED_TRACE(button->GetSceneObject().GetPath());
			EXPECT_TRUE(eng::UiActions::IsRegistered(binding.action)) << binding.action;
			EXPECT_NE(binding.target.Get(), nullptr);
			++bindings;
		}
	EXPECT_GE(bindings, 9);
}

// A beheading is a kill like any other: the last enemy's head cut off opens
// the win screen with the summed gold, paid once, and saves the next level.
TEST_F(MatchScene, BeheadingTheLastEnemyWinsThePaidGold)
{
	Start();
	const std::vector<RK_Dependencies*> enemies = Enemies();
	for (size_t i = 0; i + 1 < enemies.size(); ++i)
		enemies[i]->health->SetDamage(1000.0f);
	world.Steps(2);
	EXPECT_FALSE(PanelShown("Win"));

	RK_Dependencies& last = *enemies.back();
	last.player->headPhysics->GetSceneObject().GetComponent<RK_ImpactDetect>()->DismemberOnCommand();
	world.Steps(2);
	EXPECT_FALSE(last.state->isAlive);
	EXPECT_TRUE(PanelShown("Win"));
	const int score = Match().score;
	EXPECT_GE(score, 40 * static_cast<int>(enemies.size()));
	EXPECT_LE(score, 100 * static_cast<int>(enemies.size()));
	EXPECT_EQ(Screen("Win/Gold").GetComponent<eng::Label>()->text, std::to_string(score));
	EXPECT_EQ(SavedGold(), 3000 + score);
	EXPECT_EQ(CharacterStatsManager().GetCurrentLevel(), 2);
	const MatchReport report = ReadMatch(world.GetScene());
	EXPECT_EQ(report.outcome, MatchReport::EOutcome::Won);
	EXPECT_EQ(report.kills, static_cast<int>(enemies.size()));

	// Later blows to the headless body pay nothing more.
	last.health->SetDamage(1000.0f);
	world.Steps(3);
	EXPECT_EQ(Match().score, score);
	EXPECT_EQ(SavedGold(), 3000 + score);
	EXPECT_FALSE(Screen("DeathCanvas").IsActiveSelf()) << "an enemy's death shows no death screen";
}

TEST_F(MatchScene, ThePlayersDeathShowsTheDeathScreen)
{
	Start();
	Player().health->SetDamage(100.0f);
	world.Steps(2);
	EXPECT_TRUE(Screen("DeathCanvas").IsActiveSelf());
	EXPECT_EQ(ReadMatch(world.GetScene()).outcome, MatchReport::EOutcome::Lost);
}

TEST_F(MatchScene, EscapePausesTheMatchAndResumesIt)
{
	Start();
	world.Steps(20);
	world.Fixture().GetTestEngine().Tap(eng::EKey::Escape);
	world.Steps(1);
	EXPECT_TRUE(PanelShown("Pause"));
	EXPECT_EQ(world.Fixture().GetEngine().GetTime().timeScale, 0.0f);
	const eng::Vec3 hips = Enemies().front()->player->rootPhysics->GetPosition();
	world.Steps(30);
	EXPECT_LT(eng::Distance(Enemies().front()->player->rootPhysics->GetPosition(), hips), 1e-6f) << "time stands still";

	world.Fixture().GetTestEngine().Tap(eng::EKey::Escape);
	world.Steps(1);
	EXPECT_FALSE(PanelShown("Pause"));
	EXPECT_EQ(world.Fixture().GetEngine().GetTime().timeScale, 1.0f);
}

// The gold earned stays; the new match starts from a score of 0 with time running.
TEST_F(MatchScene, RestartingFromThePauseScreenStartsAFreshMatch)
{
	Start();
	Enemies().front()->health->SetDamage(1000.0f);
	world.Steps(2);
	const int earned = Match().score;
	ASSERT_GT(earned, 0);
	Match().OpenPause(true);
	Match().RestartScene();
	world.Steps(2);

	EXPECT_EQ(world.Fixture().GetEngine().GetTime().timeScale, 1.0f);
	EXPECT_EQ(Match().score, 0);
	EXPECT_FALSE(PanelShown("Pause"));
	EXPECT_EQ(SavedGold(), 3000 + earned);
	EXPECT_EQ(static_cast<int>(Registry().m_enemyList->size()), Spawner().totalEnemy) << "a new wave";
	EXPECT_TRUE(Player().state->isAlive);
}

// A control of the scene may ask for another wave, as a button bound to the
// spawner does.
TEST_F(MatchScene, ASecondWaveRegistersLikeTheFirst)
{
	Start();
	const int wave = Spawner().totalEnemy;
	world.Steps(50);
	eng::UiBinding button;
	button.target = &Spawner().GetSceneObject();
	button.action = "RK_EnemySpawner.Spawn";
	ASSERT_TRUE(eng::UiActions::Invoke(button, {}));
	world.Steps(2);
	EXPECT_EQ(static_cast<int>(Enemies().size()), 2 * wave);
	EXPECT_EQ(static_cast<int>(Registry().m_enemyList->size()), 2 * wave);
}

// Fists take no health, so a player who only stands there before a
// bare-handed boss loses it to the boss's stomp: 15 while standing on the
// ground. Two special draws are already counted, so that the next one stomps.
TEST_F(MatchScene, AStandingPlayerLosesHealthToABossStomp)
{
	Load();
	std::string error;
	const auto boss = world.Fixture().GetLoader().LoadTemplate("fighters/Boss.json", error);
	ASSERT_TRUE(boss) << error;
	world.GetScene().FindComponent<RK_EnemySpawner>()->enemies = {eng::TemplateRef{boss}};
	world.Steps(4);
	// The boss puts down the weapon it starts with, as the equip key would.
	for (const bool pressed : {true, false})
	{
		for (RK_Dependencies* enemy : Enemies())
			enemy->inputs->keyEquipRight_Input = pressed;
		world.Steps(1);
	}
	for (RK_Dependencies* enemy : Enemies())
	{
		ASSERT_EQ(enemy->weapons->HeldWeapon(false), nullptr);
		enemy->inputs->canDoUltCount = 2;
	}
	const RK_Health& health = *Player().health;
	// At most 60 s of the match, at 50 steps a second.
	for (int step = 0; step < 3000 && health.playerHealth >= 100.0f; ++step)
		world.Steps(1);
	EXPECT_FLOAT_EQ(health.playerHealth, 85.0f);
	EXPECT_FLOAT_EQ(health.healtBar->GetValue(), 85.0f);
	EXPECT_TRUE(Player().state->isAlive);
}

// The wave comes armed and within reach of its weapons: a player who only
// stands there is hurt (loses health, a part or its life) within a minute of
// most matches, and no enemy's first swing ends the match.
TEST(MatchSceneArmed, AStandingPlayerIsAttackedAndHurtByTheWaveButNotKilledByTheFirstSwing)
{
	int hurt = 0;
	for (uint64_t seed = 1; seed <= 10; ++seed)
	{
		SCOPED_TRACE(seed);
		eng::PreferencesStore store;
		gametest::FighterWorld world;
		world.Fixture().GetEngine().GetRandom().Seed(seed);
		eng::SceneManager manager{world.Fixture().GetEngine(), world.Fixture().GetLoader(), GameScenes()};
		ASSERT_TRUE(manager.LoadScene("3. Gameplay")) << manager.GetLastError();
		world.Steps(2);
		const RK_Dependencies& player =
		    *world.GetScene().FindComponent<RK_EnemySpawner>()->player->GetComponent<RK_Dependencies>();
		auto harmed = [&]
		{
			bool cut = false;
			for (size_t part = 0; part < cBodyPartCount; ++part)
				cut = cut || player.dismember->IsSevered(
				                 player.player->Physics(static_cast<EBodyPart>(part))->GetSceneObject());
			return player.health->playerHealth < 100.0f || !player.state->isAlive || cut;
		};
		for (int step = 0; step < 3000 && !harmed(); ++step)
			world.Steps(1);
		hurt += harmed() ? 1 : 0;
		// The rest of that swing: it may meet the head twice, or the head, the
		// chest and an arm at once, and still leaves the player standing.
		world.Steps(25);
		EXPECT_TRUE(player.state->isAlive) << "the first swing ended the match";
		EXPECT_GT(player.health->playerHealth, 0.0f);
	}
	EXPECT_GE(hurt, 8);
}

// A self-playing match: the AI plays the player's fighter too, and it goes
// after the enemies, not after itself.
TEST_F(MatchScene, TheAIPlaysThePlayersFighterAgainstTheEnemies)
{
	Load();
	world.GetScene().FindComponent<RK_EnemySpawner>()->playerAI = true;
	world.Steps(2);
	RK_Dependencies& player = Player();
	EXPECT_TRUE(player.inputs->simpleAI);
	EXPECT_EQ(player.controller->headTrackContainer, Registry().m_enemyList);

	const eng::Vec3 start = player.player->rootPhysics->GetPosition();
	world.Steps(500);
	eng::SceneObject* target = player.controller->trackObject.Get();
	ASSERT_NE(target, nullptr);
	EXPECT_NE(RK_Dependencies::Of(*target), &player) << "it tracks an enemy";
	EXPECT_GT(eng::Distance(player.player->rootPhysics->GetPosition(), start), 1.0f) << "it went to fight";
}

} // namespace
