// Every fighter starts with a weapon of its set in the right hand: the player
// the one its profile chose in the shop, an AI fighter one at random.

#include "WeaponWorld.h"

#include "eng/Engine.h"
#include "eng/PreferencesStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{

std::string HeldName(gametest::FighterWorld& world, const std::string& fighter)
{
	const Rukkus::RK_WeaponAttributes* held = world.Fighter(fighter).weapons->HeldWeapon(false);
	return held != nullptr ? held->GetSceneObject().name : std::string();
}

// A damaged or hand-edited profile may name a weapon the set does not have:
// the player then starts with the first.
TEST(StartingWeapon, ThePlayerInTheSandboxHoldsTheWeaponItsProfileChose)
{
	const std::vector<std::string>& set = gametest::WeaponSet();
	std::vector<std::pair<int, std::string>> cases;
	for (size_t k = 0; k < set.size(); ++k)
		cases.emplace_back(static_cast<int>(k), set[k]);
	cases.emplace_back(static_cast<int>(set.size()), set.front());
	cases.emplace_back(-1, set.front());
	for (const auto& [chosen, weapon] : cases)
	{
		SCOPED_TRACE(chosen);
		eng::PreferencesStore profile;
		profile.SetInt("CHOOSENWEAPON", chosen);
		gametest::FighterWorld world;
		world.LoadFile("scenes/Sandbox.json");
		world.Steps(3);
		EXPECT_EQ(HeldName(world, "Player"), weapon);
		EXPECT_TRUE(world.Fighter("Player").weapons->weaponAssignedRight);
		EXPECT_FALSE(world.Fighter("Player").weapons->weaponAssignedLeft);
		EXPECT_EQ(HeldName(world, "EnemyAhead"), "") << "the practice dummies are unarmed";
	}
}

TEST(StartingWeapon, TheArenaFightersStartWithWeaponsOfTheSetDrawnAtRandom)
{
	const std::vector<std::string>& set = gametest::WeaponSet();
	std::set<std::string> drawn;
	for (uint64_t seed = 1; seed <= 6; ++seed)
	{
		SCOPED_TRACE(seed);
		gametest::FighterWorld world;
		world.Fixture().GetEngine().GetRandom().Seed(seed);
		world.LoadFile("scenes/Arena.json");
		world.Steps(3);
		for (const char* fighter : {"Brawler", "Bruiser"})
		{
			const std::string weapon = HeldName(world, fighter);
			EXPECT_NE(std::find(set.begin(), set.end(), weapon), set.end()) << fighter << " holds '" << weapon << "'";
			drawn.insert(weapon);
		}
	}
	EXPECT_GE(drawn.size(), 4u) << "twelve draws of eight weapons";
}

} // namespace
