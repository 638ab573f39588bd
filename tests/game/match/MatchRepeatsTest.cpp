// A match computes the same world whatever ran before it in the process: the
// same seed gives the same world, to the bit, step after step, in a fresh
// process and after other matches (effects once drew their random streams
// from object ids, which carry the process's history: seed 5 lost alone and
// won after seeds 12 and 3). Nor does the graphics quality change the fight:
// it only chooses how many particles and stains are shown.

#include "body/FighterWorld.h"
#include "damage/RK_Health.h"

#include "eng/PreferencesStore.h"
#include "eng/Quality.h"
#include "eng/Random.h"
#include "eng/RigidBody.h"
#include "eng/WorldHash.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

/// A hash of the world after each step of a match's opening seconds.
std::vector<uint64_t> Hashes(uint64_t seed, int steps, uint64_t (*hashOf)(gametest::FighterWorld&))
{
	eng::PreferencesStore store;
	gametest::FighterWorld world;
	world.Fixture().GetEngine().GetRandom().Seed(seed);
	world.LoadListedScene("3. Gameplay");
	std::vector<uint64_t> hashes;
	for (int i = 0; i < steps; ++i)
	{
		world.Steps(1);
		hashes.push_back(hashOf(world));
	}
	return hashes;
}

uint64_t WorldHash(gametest::FighterWorld& world) { return eng::WorldHash(world.Fixture().GetEngine()); }

/// What the fight is: every body's pose and motion, every fighter's health
/// and the game's next random draw (the world's hash would count the stains
/// and particles, which differ).
uint64_t FightHash(gametest::FighterWorld& world)
{
	uint64_t hash = 1469598103934665603ull;
	auto mix = [&hash](float value)
	{
		uint32_t bits = 0;
		std::memcpy(&bits, &value, sizeof bits);
		hash = (hash ^ bits) * 1099511628211ull;
	};
	for (const eng::RigidBody* body : world.GetScene().FindComponents<eng::RigidBody>())
	{
		const eng::Vec3 position = body->GetSceneObject().GetPosition();
		const eng::Vec3 velocity = body->GetVelocity();
		for (const float value : {position.x, position.y, position.z, velocity.x, velocity.y, velocity.z})
			mix(value);
	}
	for (const Rukkus::RK_Health* health : world.GetScene().FindComponents<Rukkus::RK_Health>())
		mix(health->playerHealth);
	eng::Random next = world.Fixture().GetEngine().GetRandom();
	mix(next.Value());
	return hash;
}

TEST(MatchRepeats, TheGraphicsQualityLeavesTheFightAsItIs)
{
	// 8 s: the wave reaches the standing player and its blows draw blood.
	constexpr int cSteps = 400;
	const int level = eng::Quality::GetLevel();
	eng::Quality::SetLevel(0);
	const std::vector<uint64_t> low = Hashes(5, cSteps, FightHash);
	eng::Quality::SetLevel(2);
	const std::vector<uint64_t> high = Hashes(5, cSteps, FightHash);
	eng::Quality::SetLevel(level);
	for (int step = 0; step < cSteps; ++step)
		ASSERT_EQ(low[step], high[step]) << "the fights part at step " << step;
}

TEST(MatchRepeats, TheSameSeedPlaysTheSameMatchAfterAnotherOne)
{
	// 3 s: the wave appears (its spawn effects) and closes in.
	constexpr int cSteps = 150;
	const std::vector<uint64_t> first = Hashes(5, cSteps, WorldHash);
	Hashes(12, cSteps, WorldHash);
	const std::vector<uint64_t> again = Hashes(5, cSteps, WorldHash);
	for (int step = 0; step < cSteps; ++step)
		ASSERT_EQ(eng::HashText(first[step]), eng::HashText(again[step])) << "the worlds part at step " << step;
}

} // namespace
