/*
 * Plays one seeded match by steering the player's fighter through simulated key presses and
 * tallies how it went. Each pass of the loop reads the world as the last step left it, updates the
 * tallies, chooses which keys to hold, and only then advances the physics by one step. Walking and
 * swinging share one keyboard object, which turns wishes repeated on every step into single
 * presses and releases. The outcome comes from the match report, and running out of time leaves it
 * undecided.
 */
#include "NewPlayer.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RK_Camera.h"
#include "damage/RK_Health.h"
#include "match/RK_EnemySpawner.h"

#include "eng/Camera.h"
#include "eng/PreferencesStore.h"
#include "eng/Random.h"
#include "eng/RigidBody.h"
#include "eng/SceneList.h"
#include "eng/SceneManager.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gametest
{

namespace
{

using namespace Rukkus;
using eng::EKey;
using eng::Vec3;

constexpr double cStep = 0.02;
/// Hips to hips, the distance at which a new player stops and swings.
constexpr float cSwingDistance = 1.3f;
constexpr double cChargeSeconds = 0.6;
constexpr double cBackOffSeconds = 0.6;

// Drops the height, so distances and directions are measured along the ground even when a body is
// lifted or lying down.
Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

/// The keys held on the keyboard, pressed and let go as the wish changes.
class Keyboard
{
public:
	explicit Keyboard(support::TestEngine& devices) : m_devices(devices) {}
	void Hold(EKey key, bool held)
	{
		// The set changes only when the wish does, so holding a key over many steps sends one
		// press, and letting go of a key that is not held sends nothing.
		if (held && m_held.insert(key).second)
			m_devices.Press(key);
		else if (!held && m_held.erase(key) > 0)
			m_devices.Release(key);
	}
	bool IsHeld(EKey key) const { return m_held.count(key) > 0; }

private:
	support::TestEngine& m_devices;
	std::set<EKey> m_held;
};

/// W A S D for a wish to walk that way on the ground, as the camera turns the keys.
void WalkToward(Keyboard& keys, const RK_Dependencies& player, Vec3 wish)
{
	Vec3 forward{0.0f, 0.0f, 1.0f}, right{1.0f, 0.0f, 0.0f};
	if (const RK_Camera* camera = player.playerCamera.Get())
	{
		if (camera->cameraRotation && camera->followCamera != nullptr)
		{
			forward = Flat(camera->followCamera->GetSceneObject().Forward());
			right = Flat(camera->followCamera->GetSceneObject().Right());
		}
		else
			forward = {0.0f, 0.0f, -camera->offset}, right = {-camera->offset, 0.0f, 0.0f};
	}
	// Dividing by both lengths leaves the cosine of the angle, so neither the enemy's distance nor
	// the camera's tilt changes the choice of keys. A wish of almost no length gives 0 and lets go
	// of all four.
	const float length = wish.Length();
	const float ahead = length > 1e-4f ? eng::Dot(wish, forward) / (forward.Length() * length) : 0.0f;
	const float aside = length > 1e-4f ? eng::Dot(wish, right) / (right.Length() * length) : 0.0f;
	// 0.38 is close to the cosine of 67.5 degrees, which splits the circle into eight directions:
	// a wish 45 degrees to the right gives 0.71 both ways and holds W and D, one 10 degrees off
	// gives 0.98 and 0.17 and holds W alone.
	keys.Hold(EKey::W, ahead > 0.38f);
	keys.Hold(EKey::S, ahead < -0.38f);
	keys.Hold(EKey::D, aside > 0.38f);
	keys.Hold(EKey::A, aside < -0.38f);
}

eng::SceneList GameScenes()
{
	eng::SceneList scenes;
	std::string error;
	EXPECT_TRUE(scenes.Load(std::string(RK_DATA_DIR) + "/scenes.json", error)) << error;
	return scenes;
}

} // namespace

NewPlayerMatch PlayAsNewPlayer(uint64_t seed, double maxSeconds)
{
	eng::PreferencesStore store;
	FighterWorld world;
	world.Fixture().GetEngine().GetRandom().Seed(seed);
	eng::SceneManager manager{world.Fixture().GetEngine(), world.Fixture().GetLoader(), GameScenes()};
	NewPlayerMatch match;
	if (!manager.LoadScene("3. Gameplay"))
	{
		ADD_FAILURE() << manager.GetLastError();
		return match;
	}
	// The spawner creates the fighters in these first steps, so the wave size and the player can
	// be read only afterwards.
	world.Steps(2);
	const RK_EnemySpawner& spawner = *world.GetScene().FindComponent<RK_EnemySpawner>();
	match.waveSize = spawner.totalEnemy;
	const RK_Dependencies& player = *spawner.player->GetComponent<RK_Dependencies>();
	Keyboard keys(world.Fixture().GetTestEngine());

	float lastHealth = player.health->playerHealth;
	double backOffUntil = -1.0, chargeStarted = -1.0, restUntil = -1.0;
	double t = 0.0;
	bool wasDown = false;
	std::set<const RK_Dependencies*> enemiesDown;
	for (; t < maxSeconds; t += cStep)
	{
		match.report = ReadMatch(world.GetScene());
		if (match.report.outcome != MatchReport::EOutcome::Undecided)
			break;
		const Vec3 hips = player.player->rootPhysics->GetPosition();
		const RK_Dependencies* nearest = nullptr;
		float nearestDistance = 1e9f;
		for (const RK_Dependencies* fighter : world.GetScene().FindComponents<RK_Dependencies>())
		{
			if (fighter == &player || fighter->state == nullptr || !fighter->state->isAlive)
				continue;
			const float distance = Flat(fighter->player->rootPhysics->GetPosition() - hips).Length();
			if (distance < nearestDistance)
				nearest = fighter, nearestDistance = distance;
		}
		const float health = player.health->playerHealth;
		const bool down = player.state->isKnockedOut;
		// Compared before lastHealth is renewed below. A blow that also knocks the player out
		// counts as lost while down, because both values are read after the step.
		if (health < lastHealth)
			(down ? match.lostDown : match.lostUp) += lastHealth - health;
		if (down && !wasDown)
			++match.knockOuts;
		wasDown = down;
		match.secondsDown += down ? cStep : 0.0;
		for (const RK_Dependencies* fighter : world.GetScene().FindComponents<RK_Dependencies>())
			if (fighter != &player && fighter->state != nullptr)
			{
				const bool enemyDown = fighter->state->isKnockedOut;
				if (enemyDown && !enemiesDown.count(fighter))
					++match.enemyKnockOuts;
				// An enemy that gets up leaves the set, so its next fall counts again.
				enemyDown ? (void)enemiesDown.insert(fighter) : (void)enemiesDown.erase(fighter);
			}
		if (health < lastHealth)
			backOffUntil = t + cBackOffSeconds;
		lastHealth = health;

		const Vec3 toEnemy = nearest != nullptr ? Flat(nearest->player->rootPhysics->GetPosition() - hips) : Vec3{};
		if (t < backOffUntil)
			WalkToward(keys, player, toEnemy * -1.0f);
		else if (nearestDistance > cSwingDistance * 0.9f)
			WalkToward(keys, player, toEnemy);
		else
			WalkToward(keys, player, {});

		// Swing once within reach: hold E for a charge, let go, then a breath.
		if (keys.IsHeld(EKey::E))
		{
			// The charge runs on even while backing off. With 0.6 s held and 0.3 s of rest, swings
			// start at least 0.9 s apart.
			if (t - chargeStarted >= cChargeSeconds)
				keys.Hold(EKey::E, false), restUntil = t + 0.3;
		}
		else if (nearest != nullptr && nearestDistance < cSwingDistance + 0.3f && t >= restUntil && t >= backOffUntil)
			keys.Hold(EKey::E, true), chargeStarted = t, ++match.swings;
		world.Steps(1);
	}
	match.seconds = t;
	match.healthLeft = player.health->playerHealth;
	return match;
}

} // namespace gametest
