// What gold buys, as a player gets it: the real game binary in the menu,
// driven by clicks found in its UI dumps from a fresh profile. A locked
// weapon is bought and chosen, and the next match puts it in the player's
// hand, and the fighter on the menu's stage holds it at once; the head
// armour stepped to its second piece is worn in the match, and so are the
// hair, skin tone, shoes and cap stepped on the looks screen.

#include "GameRun.h"
#include "match/RK_EnemySpawner.h"
#include "menus/CharacterAppearance.h"
#include "menus/LoadPlayerCostum.h"
#include "profile/CharacterStatsManager.h"

#include "eng/MeshRenderer.h"
#include "eng/PreferencesStore.h"
#include "eng/SceneObject.h"
#include "game/body/FighterWorld.h"
#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

using gametest::DumpedElement;
using gametest::UiDump;
using Rukkus::CharacterStatsManager;

class ProgressionFlow : public ::testing::Test
{
protected:
	/// A headless run of the menu over a profile that starts fresh every
	/// time, the script replayed from the start, its UI dumped at the end.
	UiDump Menu(double seconds, const std::string& script, const std::string& more = "")
	{
		std::remove(prefs.c_str());
		return gametest::RunDumpingUi("--headless --no-ads --scene \"2. MainMenu\" --seconds " +
		                                  std::to_string(seconds) + " --prefs " + prefs + " " + more,
		                              dump, script, "progression-script.txt");
	}
	/// The weapon in the right hand of the player's fighter at the end of a traced run.
	static std::string HeldAtTheEnd(const std::string& trace)
	{
		const support::CsvTable rows = support::ReadCsv(trace);
		std::string held = "no player row";
		for (const auto& row : rows.rows)
			if (rows.Cell(row, "is_player") == "1")
				held = rows.Cell(row, "weapon_right");
		return held;
	}
	/// The clicks that open a page of the main menu (its button at 0.5 s)
	/// and then one of that page's (at 0.7 s), each found on show first.
	std::string OpenFromMain(const std::string& mainButton, const std::string& pageButton)
	{
		const std::string script = Shown(Menu(0.5, ""), mainButton).Click(0.5);
		return script + Shown(Menu(0.7, script), pageButton).Click(0.7);
	}
	/// The element, which must be on show and take clicks.
	static DumpedElement Shown(const UiDump& ui, const std::string& path)
	{
		EXPECT_TRUE(ui.TakesClicks(path)) << path;
		return ui.Find(path).value_or(DumpedElement{nlohmann::json{{"rect", {0, 0, 0, 0}}}});
	}
	static std::string Text(const UiDump& ui, const std::string& path)
	{
		const auto element = ui.Find(path);
		return element ? element->json.value("text", "") : "";
	}

	std::string prefs = support::TempPath("progression-prefs.json");
	std::string dump = support::TempPath("progression-ui.json");
};

TEST_F(ProgressionFlow, ALockedWeaponBoughtAndChosenInTheShopIsInHandInTheNextMatch)
{
	std::string script = OpenFromMain("Menu/Main/Shop", "Menu/Shop/Weapons");
	const UiDump armoury = Menu(1.0, script);
	EXPECT_EQ(Text(armoury, "Menu/Armoury/Gold"), "3000");
	EXPECT_EQ(Text(armoury, "Menu/Armoury/Weapons/Club/Name"), "CLUB");
	Shown(armoury, "Menu/Armoury/Weapons/Club/Equipped");
	script += Shown(armoury, "Menu/Armoury/Next").Click(1.0);

	const UiDump locked = Menu(1.2, script);
	EXPECT_EQ(Text(locked, "Menu/Armoury/Weapons/Knife/Name"), "KNIFE");
	const int price = std::stoi(Text(locked, "Menu/Armoury/Weapons/Knife/Lock/Price"));
	EXPECT_GT(price, 0);
	EXPECT_FALSE(locked.Find("Menu/Armoury/Weapons/Knife/Equip")->json.value("interactable", true))
	    << "a locked weapon cannot be chosen";
	script += Shown(locked, "Menu/Armoury/Weapons/Knife/Lock").Click(1.2);

	const UiDump bought = Menu(1.4, script);
	{
		eng::PreferencesStore stored(prefs);
		EXPECT_EQ(stored.GetInt(CharacterStatsManager::OWNEDMONEYKEY, -1), 3000 - price);
		EXPECT_EQ(stored.GetInt("UNLOCKEDKNIFE", -1), 1);
		EXPECT_EQ(stored.GetInt(CharacterStatsManager::CHOOSENWEAPON, 0), 0) << "bought, not yet chosen";
	}
	EXPECT_EQ(Text(bought, "Menu/Armoury/Gold"), std::to_string(3000 - price));
	script += Shown(bought, "Menu/Armoury/Weapons/Knife/Equip").Click(1.4);

	// The fighter on the stage takes it in hand at once.
	const std::string trace = support::TempPath("progression-trace.csv");
	const UiDump chosen = Menu(1.8, script, "--trace " + trace);
	Shown(chosen, "Menu/Armoury/Weapons/Knife/Equipped");
	EXPECT_EQ(eng::PreferencesStore(prefs).GetInt(CharacterStatsManager::CHOOSENWEAPON, -1), 1);
	EXPECT_EQ(HeldAtTheEnd(trace), "Knife");

	// The next match, over the profile the menu left.
	const gametest::GameRun match = gametest::RunGame(
	    "--headless --no-ads --scene \"3. Gameplay\" --seconds 0.3 --prefs " + prefs + " --trace " + trace);
	ASSERT_EQ(match.exitCode, 0) << match.output;
	EXPECT_EQ(HeldAtTheEnd(trace), "Knife");
}

TEST_F(ProgressionFlow, TheHeadArmourSteppedToItsSecondPieceIsWornInTheMatch)
{
	std::string script = OpenFromMain("Menu/Main/Customise", "Menu/Customise/Head");
	const UiDump armour = Menu(1.0, script);
	EXPECT_EQ(Text(armour, "Menu/Armour/Slot"), "HEAD");
	EXPECT_EQ(Text(armour, "Menu/Armour/Choice"), "NONE");
	const DumpedElement next = Shown(armour, "Menu/Armour/Next");
	script += next.Click(1.0) + next.Click(1.2);

	const UiDump stepped = Menu(1.4, script);
	const std::string piece = Text(stepped, "Menu/Armour/Choice");
	EXPECT_EQ(eng::PreferencesStore(prefs).GetInt(CharacterStatsManager::CHOOSENHEADARMOR, -1), 2);

	// The match's fighter, dressed from that profile: piece 2 and no other.
	eng::PreferencesStore profile(prefs);
	gametest::FighterWorld world;
	world.LoadFile("scenes/Gameplay.json");
	world.Steps(2);
	const eng::SceneObject& player = *world.GetScene().FindComponent<Rukkus::RK_EnemySpawner>()->player;
	const Rukkus::Pieces& head = player.GetComponent<Rukkus::LoadPlayerCostum>()->headArmor;
	ASSERT_GE(head.size(), 3u);
	for (size_t i = 1; i < head.size(); ++i)
		EXPECT_EQ(head[i]->IsActiveSelf(), i == 2) << head[i]->name;
	EXPECT_EQ(piece, "HORNED HELMET") << "the menu named the piece the fighter wears";
	EXPECT_EQ(head[2]->name, "HornedHelmet");
}

TEST_F(ProgressionFlow, LooksSteppedOnTheCustomiseScreenAreKeptAndWornInTheMatch)
{
	std::string script = OpenFromMain("Menu/Main/Customise", "Menu/Customise/Looks");
	const UiDump looks = Menu(1.0, script);
	EXPECT_EQ(Text(looks, "Menu/Looks/Hair/Choice"), "NONE");
	EXPECT_EQ(Text(looks, "Menu/Looks/Cap/Choice"), "NONE");
	const DumpedElement hair = Shown(looks, "Menu/Looks/Hair/Next");
	const DumpedElement tone = Shown(looks, "Menu/Looks/SkinTone/Next");
	script += hair.Click(1.0) + hair.Click(1.2) + tone.Click(1.4) + tone.Click(1.6) + tone.Click(1.8) +
	          Shown(looks, "Menu/Looks/Shoes/Prev").Click(2.0) + Shown(looks, "Menu/Looks/Cap/Next").Click(2.2);

	const UiDump stepped = Menu(2.4, script);
	EXPECT_EQ(Text(stepped, "Menu/Looks/Hair/Choice"), "MOHAWK");
	EXPECT_EQ(Text(stepped, "Menu/Looks/SkinTone/Choice"), "SKIN BROWN");
	EXPECT_EQ(Text(stepped, "Menu/Looks/Shoes/Choice"), "WHITE") << "back from the first colour is the last";
	EXPECT_EQ(Text(stepped, "Menu/Looks/Cap/Choice"), "CAP");
	eng::PreferencesStore profile(prefs);
	EXPECT_EQ(profile.GetInt("CHOOSENHAIRKEY", -1), 2);
	EXPECT_EQ(profile.GetInt("CHOOSENCOLORKEY", -1), 3);
	EXPECT_EQ(profile.GetInt("CHOOSENSHOECOLORKEY", -1), 5);
	EXPECT_EQ(profile.GetInt("CHOOSENHAT", -1), 0);

	// The match's fighter, dressed from that profile.
	gametest::FighterWorld world;
	world.LoadFile("scenes/Gameplay.json");
	world.Steps(2);
	const eng::SceneObject& player = *world.GetScene().FindComponent<Rukkus::RK_EnemySpawner>()->player;
	const Rukkus::CharacterAppearance& look = *player.GetComponent<Rukkus::CharacterAppearance>();
	ASSERT_GE(look.hairCollection.size(), 3u);
	for (size_t i = 1; i < look.hairCollection.size(); ++i)
		EXPECT_EQ(look.hairCollection[i]->IsActiveSelf(), i == 2) << look.hairCollection[i]->name;
	EXPECT_TRUE(look.helmetGo->IsActiveSelf());
	for (const auto& mesh : look.skinColorMesh)
		EXPECT_EQ(mesh->material->name, "SkinBrown");
	for (const auto& mesh : look.shoesMesh)
		EXPECT_EQ(mesh->material->name, "White");
}

} // namespace
