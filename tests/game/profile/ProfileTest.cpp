// The saved profile: what a fresh profile reads, that every value is saved
// under its own key (the skin colour's is shared on purpose), and that the
// values outlive the game and the scene.

#include "GameRegistry.h"
#include "profile/CharacterSaver.h"
#include "profile/CharacterStatsManager.h"
#include "profile/SettingValueManager.h"

#include "eng/PreferencesStore.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Rukkus::CharacterSaver;
using Rukkus::CharacterStatsManager;
using Rukkus::SettingValueManager;

/// One saved value: its key, what a fresh profile reads, how to write and read it.
template <class T> struct Entry
{
	const char* key;
	// Expected from the getter while the store holds nothing under the key.
	T fresh;
	std::function<void(T)> set;
	std::function<T()> get;
};

/// The three profile components over a memory-only store.
class Profile : public ::testing::Test
{
protected:
	Profile() : fixture(gametest::GameRegistry())
	{
		eng::Scene& scene = fixture.GetScene();
		statsManager = &scene.CreateObject("Stats").AddComponent<CharacterStatsManager>();
		appearance = &scene.CreateObject("Saver").AddComponent<CharacterSaver>();
		settingsManager = &scene.CreateObject("Settings").AddComponent<SettingValueManager>();
	}

	// One row for each whole-number value. The local pointers let the lambdas capture the
	// components by value instead of the fixture's this, so a row works only while those
	// components are alive.
	std::vector<Entry<int>> Ints()
	{
		CharacterStatsManager* stats = statsManager;
		CharacterSaver* saver = appearance;
		SettingValueManager* settings = settingsManager;
		return {
		    {"CURRENTLEVELKEY", 1, [=](int v) { stats->SetCurrentLevel(v); }, [=] { return stats->GetCurrentLevel(); }},
		    {"CURRENTWAVEKEY", 0, [=](int v) { stats->SetCurrentWave(v); }, [=] { return stats->GetCurrentWave(); }},
		    {"CHOOSENSKIN", 0, [=](int v) { stats->SetSelectedSkin(v); }, [=] { return stats->GetSelectedSkin(); }},
		    {"CHOOSENCOLORKEY", 0, [=](int v) { stats->SetSelectedColor(v); },
		     [=] { return stats->GetSelectedColor(); }},
		    {"CHOOSENLEFTSHOULDER", 0, [=](int v) { stats->SetLeftShoulder(v); },
		     [=] { return stats->GetLeftShoulder(); }},
		    {"CHOOSENRIGHTSHOULDER", 0, [=](int v) { stats->SetRightShoulder(v); },
		     [=] { return stats->GetRightShoulder(); }},
		    {"CHOOSENLEFTKNEE", 0, [=](int v) { stats->SetLeftKnee(v); }, [=] { return stats->GetLeftKnee(); }},
		    {"CHOOSENRIGHTKNEE", 0, [=](int v) { stats->SetRightKnee(v); }, [=] { return stats->GetRightKnee(); }},
		    {"CHOOSENHEADARMOR", 0, [=](int v) { stats->SetHeadArmor(v); }, [=] { return stats->GetHeadArmor(); }},
		    {"CHOOSENWEAPON", 0, [=](int v) { stats->SetChoosenWeapon(v); }, [=] { return stats->GetChoosenWeapon(); }},
		    {"CHOOSENSHIELD", 0, [=](int v) { stats->SetChoosenShield(v); }, [=] { return stats->GetChoosenShield(); }},
		    {"OWNEDMONEYKEY", 3000, [=](int v) { stats->SetOwnedMoney(v); }, [=] { return stats->GetOwnedMoney(); }},
		    {"CHOOSENHAIRKEY", 0, [=](int v) { saver->SetSelectedHair(v); }, [=] { return saver->GetSelectedHair(); }},
		    {"CHOOSENFACIALHAIRKEY", 0, [=](int v) { saver->SetSelectedFacialHair(v); },
		     [=] { return saver->GetSelectedFacialHair(); }},
		    {"CHOOSENGLOVECOLORKEY", 0, [=](int v) { saver->SetSelectedGloveColor(v); },
		     [=] { return saver->GetSelectedGloveColor(); }},
		    {"CHOOSETOPCOLORKEY", 0, [=](int v) { saver->SetSelectedTopColor(v); },
		     [=] { return saver->GetSelectedTopColor(); }},
		    {"CHOOSENPANTCOLORKEY", 0, [=](int v) { saver->SetSelectedPantColor(v); },
		     [=] { return saver->GetSelectedPantColor(); }},
		    {"CHOOSENTRUNKCOLORKEY", 0, [=](int v) { saver->SetSelectedTrunkpColor(v); },
		     [=] { return saver->GetSelectedTrunkColor(); }},
		    {"CHOOSENSHOECOLORKEY", 0, [=](int v) { saver->SetSelectedShoeColor(v); },
		     [=] { return saver->GetSelectedShoeColor(); }},
		    {"CHOOSENHAT", 1, [=](int v) { saver->SetSelectedHat(v); }, [=] { return saver->GetSelectedHat(); }},
		    {"SELECTEDGRAPHICSKEY", 0, [=](int v) { settings->SetCurrentGraphics(v); },
		     [=] { return settings->GetCurrentGraphics(); }},
		};
	}
	// The same table for the fractional values; only the two volumes start at 1, the fighter's
	// stats at 0.
	std::vector<Entry<float>> Floats()
	{
		CharacterStatsManager* stats = statsManager;
		SettingValueManager* settings = settingsManager;
		return {
		    {"PUNCHDAMAGEKEY", 0.0f, [=](float v) { stats->SetPunchDamage(v); },
		     [=] { return stats->GetPunchDamage(); }},
		    {"KICKDAMAGEKEY", 0.0f, [=](float v) { stats->SetKickDamage(v); }, [=] { return stats->GetKickDamage(); }},
		    {"PUNCHFORCEKEY", 0.0f, [=](float v) { stats->SetPunchForce(v); }, [=] { return stats->GetPunchForce(); }},
		    {"KICKFORCEKEY", 0.0f, [=](float v) { stats->SetKickForce(v); }, [=] { return stats->GetKickForce(); }},
		    {"HPKEY", 0.0f, [=](float v) { stats->SetHP(v); }, [=] { return stats->GetHP(); }},
		    {"RESISTANCEKEY", 0.0f, [=](float v) { stats->SetResist(v); }, [=] { return stats->GetResist(); }},
		    {"CURRENTVOLUMEMUSIC", 1.0f, [=](float v) { settings->SetCurrentMusicVolume(v); },
		     [=] { return settings->GetCurrentMusicVolume(); }},
		    {"CURRENTVOLUMESFX", 1.0f, [=](float v) { settings->SetCurrentSFXVolume(v); },
		     [=] { return settings->GetCurrentSFXVolume(); }},
		};
	}

	// Members are built in the order they are declared, so the store exists before the scene and
	// its components are made, and it outlives the fixture on the way down. Keep it first.
	eng::PreferencesStore store;
	support::SceneFixture fixture;
	CharacterStatsManager* statsManager = nullptr;
	CharacterSaver* appearance = nullptr;
	SettingValueManager* settingsManager = nullptr;
};

// The expected values come from the tables: besides the 3000 gold, the level and the hat are the
// whole numbers that start at 1, all others at 0. Nothing is written before the reads, so each
// getter has to supply its own default.
TEST_F(Profile, AFreshProfileOwns3000GoldAtLevel1WithTheHatOffAndFullVolumes)
{
	for (const Entry<int>& entry : Ints())
		EXPECT_EQ(entry.get(), entry.fresh) << entry.key;
	for (const Entry<float>& entry : Floats())
		EXPECT_EQ(entry.get(), entry.fresh) << entry.key;
	// The tables reach the colour only through the stats component; the appearance component has a
	// getter of its own for it, checked here.
	EXPECT_EQ(appearance->GetSelectedColor(), 0);
}

// Distinct values written one after another all read back, each from the
// store under its own key: no two values share an entry by mistake.
TEST_F(Profile, EveryValueIsSavedUnderItsOwnKey)
{
	// The 21 whole numbers get 10 to 30, which avoids the fresh values 0, 1 and 3000, so a setter
	// that stored nothing would show up as well.
	int next = 10;
	for (const Entry<int>& entry : Ints())
		entry.set(next++);
	// The eight values run from 0.25 to 3.75 in steps of 0.5. Binary floats hold these exactly, so
	// the comparisons below need no tolerance.
	float nextFloat = 0.25f;
	for (const Entry<float>& entry : Floats())
		entry.set(nextFloat), nextFloat += 0.5f;

	// Reading starts only after every write is done. If hair and facial hair shared a key, hair
	// would expect 22 but read the 23 written after it.
	next = 10;
	for (const Entry<int>& entry : Ints())
	{
		EXPECT_EQ(entry.get(), next) << entry.key;
		// The fallback of -1 is never written above, so a missing key cannot pass for a saved
		// value. The counter moves on only here, after both checks of the row.
		EXPECT_EQ(store.GetInt(entry.key, -1), next++) << entry.key;
	}
	nextFloat = 0.25f;
	for (const Entry<float>& entry : Floats())
	{
		EXPECT_EQ(entry.get(), nextFloat) << entry.key;
		EXPECT_EQ(store.GetFloat(entry.key, -1.0f), nextFloat) << entry.key;
		nextFloat += 0.5f;
	}
}

// Writes through each component and reads through the other, so both directions are covered:
// neither may keep a private copy that goes stale when the other one saves.
TEST_F(Profile, TheSkinColourIsOneEntryForBothComponents)
{
	appearance->SetSelectedColor(3);
	EXPECT_EQ(statsManager->GetSelectedColor(), 3);
	statsManager->SetSelectedColor(5);
	EXPECT_EQ(appearance->GetSelectedColor(), 5);
}

TEST_F(Profile, SceneDataMayGiveTheAppearanceKeysOfItsOwn)
{
	// The key is a plain member read at the time of saving, so it has to be changed before the
	// setter runs. The default key must stay absent, which shows that the value went to the new
	// key instead of to both.
	appearance->CHOOSENHAIRKEY = "SECONDFIGHTERHAIR";
	appearance->SetSelectedHair(4);
	EXPECT_EQ(store.GetInt("SECONDFIGHTERHAIR"), 4);
	EXPECT_FALSE(store.HasKey("CHOOSENHAIRKEY"));
}

TEST_F(Profile, TheSettingsOutliveASceneChangeAndALaterCopyRemovesItself)
{
	fixture.Step();
	ASSERT_EQ(SettingValueManager::GetInstance(), settingsManager);
	// The new scene brings a second settings component. Comparing pointers afterwards shows that
	// the first one survived, not merely that some instance exists.
	ASSERT_TRUE(
	    fixture.LoadSceneText(R"({"objects": [{"name": "Later", "components": [{"type": "SettingValueManager"}]}]})"));
	fixture.Step();
	EXPECT_EQ(SettingValueManager::GetInstance(), settingsManager);
	EXPECT_EQ(fixture.Find("Later"), nullptr);
	EXPECT_NE(fixture.Find("Settings"), nullptr);
}

TEST(ProfileFile, GoldAndLevelAreThereAfterARestart)
{
	const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "rukkus-profile-test.json";
	// A file left by an interrupted run would supply old values. Removing a path that does not
	// exist is no error.
	std::filesystem::remove(path);
	{
		// The inner block ends the first store's life before the same path is opened again, so the
		// values below can only come from the file. The component is declared after the store and
		// is therefore destroyed before it.
		eng::PreferencesStore store(path.string());
		CharacterStatsManager stats;
		// 3057 and 5 differ from the fresh 3000 and 1, so defaults cannot pass for restored
		// values.
		stats.SetOwnedMoney(3057);
		stats.SetCurrentLevel(5);
	}
	eng::PreferencesStore reopened(path.string());
	// A new component, on no scene object, so nothing is carried over in memory from the one that
	// saved.
	CharacterStatsManager stats;
	EXPECT_EQ(stats.GetOwnedMoney(), 3057);
	EXPECT_EQ(stats.GetCurrentLevel(), 5);
	std::filesystem::remove(path);
}

} // namespace
