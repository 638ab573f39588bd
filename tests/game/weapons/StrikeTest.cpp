// Charged strikes with every weapon of the set, with the physics running: a
// full-charge swing meets a dummy standing in its path every time, blunt
// weapons take health and blades cut when the player walks up and swings.
//
// Where a strike lands depends on the right-punch wind-ups of the controller;
// `build/rukkus --bench strikes` prints every weapon's contacts over 0.5 to
// 1.6 m in each wind-up, to choose the distances below again after a change
// to the wind-ups.

#include "GameRegistry.h"
#include "WeaponWorld.h"
#include "body/RK_Player.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "weapons/StrikeTrial.h"

#include "eng/Input.h"
#include "eng/PreferencesStore.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Rukkus::EBodyPart;

class EveryWeapon : public ::testing::TestWithParam<std::string>
{
};

// Ten tries from the first wind-up with the dummy a little farther each time,
// 0.6 to 1.05 m ahead: the blade reaches each spot in a different substep of
// its turn, so that one passing through between two substeps would miss some.
TEST_P(EveryWeapon, AFullChargeStrikeMeetsADummyInItsPathInTenOfTenTries)
{
	int registered = 0;
	for (int i = 0; i < 10; ++i)
	{
		const Rukkus::StrikeTrial trial{GetParam(), 0.6f + 0.05f * static_cast<float>(i), 0};
		const Rukkus::StrikeResult result = Rukkus::RunStrike(gametest::GameRegistry(), RK_DATA_DIR, trial);
		ASSERT_EQ(result.error, "");
		EXPECT_TRUE(result.Registered()) << trial.distance << " m: fastest contact " << result.fastestContact;
		registered += result.Registered() ? 1 : 0;
	}
	EXPECT_EQ(registered, 10);
}

// Up close the hand holding a short weapon meets the dummy before the weapon
// does: its contact lands the weapon's blow, so a full charge at clinch range
// meets it at every centimetre.
TEST(ShortWeapons, AFullChargeStrikeAtClinchRangeMeetsTheDummyAtEveryCentimetre)
{
	for (const char* weapon : {"Knife", "Pistol"})
		for (int centimetres = 70; centimetres <= 78; ++centimetres)
		{
			const Rukkus::StrikeTrial trial{weapon, 0.01f * static_cast<float>(centimetres), 0};
			const Rukkus::StrikeResult result = Rukkus::RunStrike(gametest::GameRegistry(), RK_DATA_DIR, trial);
			ASSERT_EQ(result.error, "");
			EXPECT_TRUE(result.Registered() && result.hurt)
			    << weapon << " at " << trial.distance << " m: fastest contact " << result.fastestContact
			    << (result.hurt ? "" : ", the dummy unhurt");
		}
}

class HeldCockedUp : public ::testing::TestWithParam<std::string>
{
};

// The long weapons sit cocked up in the fist, so that a swing from any of
// the three wind-ups meets a dummy ahead, near and at arm's length. Held
// square to the forearm, the hook and the overhand swung them over it.
TEST_P(HeldCockedUp, EveryWindUpMeetsADummyAhead)
{
	for (int pose = 0; pose < 3; ++pose)
		for (const float distance : {0.8f, 1.1f})
		{
			const Rukkus::StrikeTrial trial{GetParam(), distance, pose};
			const Rukkus::StrikeResult result = Rukkus::RunStrike(gametest::GameRegistry(), RK_DATA_DIR, trial);
			ASSERT_EQ(result.error, "");
			EXPECT_TRUE(result.Registered())
			    << "wind-up " << pose << " at " << distance << " m: fastest contact " << result.fastestContact;
		}
}

INSTANTIATE_TEST_SUITE_P(LongWeapons, HeldCockedUp, ::testing::Values("Sword", "Axe", "Hammer"),
                         [](const ::testing::TestParamInfo<std::string>& weapon) { return weapon.param; });

int SeveredParts(const Rukkus::RK_Dependencies& fighter)
{
	int count = 0;
	for (size_t part = 0; part < Rukkus::cBodyPartCount; ++part)
		count += fighter.dismember->IsSevered(fighter.player->Physics(static_cast<EBodyPart>(part))->GetSceneObject());
	return count;
}

// What a player does in the sandbox with the weapon chosen in the shop: walk
// up to the dummy ahead, hold E for about a second and let go. Whether the
// swing meets it depends on the wind-up, the distance and the hold, so the
// walk-ups sweep 15 to 42 frames with holds of 0.8, 1 and 1.2 s: at least
// four in five hurt it. A blade cuts a part off, any other weapon takes health.
TEST_P(EveryWeapon, WalkingUpToTheDummyAndSwingingHurtsItInMostTries)
{
	const std::vector<std::string>& set = gametest::WeaponSet();
	const int chosen = static_cast<int>(std::find(set.begin(), set.end(), GetParam()) - set.begin());
	int tries = 0;
	int hurt = 0;
	std::string missed;
	for (const int holdFrames : {40, 50, 60})
		for (int walkFrames = 15; walkFrames <= 42; ++walkFrames)
		{
			eng::PreferencesStore profile;
			profile.SetInt("CHOOSENWEAPON", chosen);
			gametest::FighterWorld world;
			world.LoadFile("scenes/Sandbox.json");
			world.Steps(25);
			const Rukkus::RK_WeaponAttributes* weapon = world.Fighter("Player").weapons->HeldWeapon(false);
			ASSERT_NE(weapon, nullptr);
			ASSERT_EQ(weapon->GetSceneObject().name, GetParam());
			world.Hold(eng::EKey::W, walkFrames);
			world.Hold(eng::EKey::E, holdFrames);
			world.Steps(30);
			const Rukkus::RK_Dependencies& dummy = world.Fighter("EnemyAhead");
			const bool hurtIt = weapon->isBlade ? SeveredParts(dummy) > 0 : dummy.health->playerHealth < 100.0f;
			++tries;
			hurt += hurtIt ? 1 : 0;
			if (!hurtIt)
				missed += " " + std::to_string(walkFrames) + "/" + std::to_string(holdFrames);
			if (!weapon->isBlade)
			{
				EXPECT_EQ(SeveredParts(dummy), 0) << "only blades cut";
			}
		}
	EXPECT_GE(hurt * 5, tries * 4) << hurt << " of " << tries << " hurt it; missed (walk/hold frames):" << missed;
}

INSTANTIATE_TEST_SUITE_P(Set, EveryWeapon, ::testing::ValuesIn(gametest::WeaponSet()),
                         [](const ::testing::TestParamInfo<std::string>& weapon) { return weapon.param; });

} // namespace
