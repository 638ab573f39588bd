// What the menu offers and the fighters wear, read from the game's own data:
// the shop sells the fighter's weapon set in its order and the shields the
// player's fighter carries, each locked item at a price of its own; the
// armour screen steps through the pieces of the fighter on the stage, each
// one visibly its own; and the enemies draw from the same pieces.

#include "match/EnemyRandomizer.h"
#include "match/EnemyShieldRandomizer.h"
#include "menus/CharacterAppearance.h"
#include "menus/ChoosenWep.h"
#include "menus/ItemLock.h"
#include "menus/LoadPlayerCostum.h"
#include "menus/ShopManager.h"
#include "menus/UIUpgradeManager.h"
#include "profile/CharacterSaver.h"
#include "profile/CharacterStatsManager.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"

#include "eng/MeshRenderer.h"
#include "eng/PreferencesStore.h"
#include "eng/SceneObject.h"
#include "eng/UiControls.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Rukkus;

std::vector<std::string> Names(const Pieces& pieces)
{
	std::vector<std::string> names;
	for (const eng::Ref<eng::SceneObject>& piece : pieces)
		names.push_back(piece != nullptr ? piece->name : "");
	return names;
}

/// How a piece looks: its material and every shape it is drawn with.
std::string Looks(const eng::SceneObject& piece)
{
	std::ostringstream out;
	for (const eng::MeshRenderer* mesh : piece.GetComponentsInChildren<eng::MeshRenderer>(true))
	{
		if (mesh->material != nullptr)
			out << mesh->material->color.r << mesh->material->color.g << mesh->material->color.b
			    << static_cast<int>(mesh->material->pattern) << ";";
		for (const eng::ShapePart& shape : mesh->shapes)
			out << static_cast<int>(shape.shape) << shape.size.x << shape.size.y << shape.size.z << shape.position.y
			    << ",";
	}
	return out.str();
}

class Wardrobe : public ::testing::Test
{
protected:
	void OpenMenu()
	{
		world.LoadFile("scenes/MainMenu.json");
		world.Steps(1);
	}
	const LoadPlayerCostum& MenuFighter() { return *world.Fixture().Get<LoadPlayerCostum>("Player"); }
	/// The button's own handlers, as a click runs them, then a frame.
	void Press(const std::string& path)
	{
		for (const auto& handler : world.Fixture().Get<eng::Button>(path)->onClick)
			handler();
		world.Steps(2);
	}
	std::string Text(const std::string& path) { return world.Fixture().Get<eng::Label>(path)->text; }

	eng::PreferencesStore store;
	gametest::FighterWorld world;
};

// The weapons on sale are the fighter's set in the order of its
// weaponsHolder, so a stored choice names the same weapon in the shop and
// in the fighter's hand; the shields are the ones the fighter wears.
TEST_F(Wardrobe, TheShopSellsTheFightersOwnWeaponsAndShieldsInTheirOrder)
{
	OpenMenu();
	const ShopManager& shop = *ShopManager::GetInstance();
	const RK_Weapons& set = *world.Fighter("Player").weapons;
	ASSERT_EQ(shop.weapons.size(), set.weaponsHolder.size());
	for (size_t i = 0; i < shop.weapons.size(); ++i)
		EXPECT_EQ(shop.weapons[i]->name, set.weaponsHolder[i]->name) << i;
	EXPECT_GE(shop.shield.size(), 3u);
	EXPECT_EQ(Names(shop.shield), Names(MenuFighter().shields));

	// Every item's button knows its place and kind, and each lockable item
	// has its own key and a price; the first of each list is free.
	std::set<std::string> keys;
	for (const auto& [items, weapons] : {std::pair{&shop.buttonWeapon, true}, std::pair{&shop.buttonShield, false}})
	{
		ASSERT_FALSE(items->empty());
		for (size_t i = 0; i < items->size(); ++i)
		{
			const eng::SceneObject& item = *(*items)[i];
			SCOPED_TRACE(item.GetPath());
			const ChoosenWep* button = item.GetComponentInChildren<ChoosenWep>(true);
			const ItemLock* lock = item.GetComponentInChildren<ItemLock>(true);
			ASSERT_NE(button, nullptr);
			ASSERT_NE(lock, nullptr);
			EXPECT_EQ(button->pos, static_cast<int>(i));
			EXPECT_EQ(button->isWeapon, weapons);
			EXPECT_TRUE(keys.insert(lock->PERFNAME).second) << "a key of its own";
			EXPECT_FALSE(lock->PERFNAME.empty());
			if (i == 0)
				EXPECT_EQ(lock->cost, 0);
			else
				EXPECT_GT(lock->cost, 0);
		}
	}
}

// The armour screen dresses the fighter on the stage with the very pieces
// that fighter wears into a match: at least four skins, and in each slot an
// empty entry and three or more pieces, no two alike.
TEST_F(Wardrobe, TheArmourScreenStepsThroughTheFightersOwnDistinctPieces)
{
	OpenMenu();
	const UIUpgradeManager& screen = *UIUpgradeManager::GetInstance();
	const LoadPlayerCostum& fighter = MenuFighter();
	EXPECT_EQ(screen.skinMesh, fighter.skinMesh);
	EXPECT_EQ(screen.skinMaterial, fighter.skinMaterial);
	EXPECT_GE(screen.skinMaterial.size(), 4u);
	std::set<std::string> skins;
	for (const eng::MaterialRef& skin : screen.skinMaterial)
		skins.insert(skin->name);
	EXPECT_EQ(skins.size(), screen.skinMaterial.size());

	for (Pieces Costume::*slot : {&Costume::leftShoulder, &Costume::rightShoulder, &Costume::leftKnee,
	                              &Costume::rightKnee, &Costume::headArmor})
	{
		const Pieces& pieces = screen.*slot;
		ASSERT_EQ(pieces, fighter.*slot);
		ASSERT_GE(pieces.size(), 4u);
		EXPECT_EQ(pieces[0], nullptr) << "entry 0 is no piece";
		std::set<std::string> looks;
		for (size_t i = 1; i < pieces.size(); ++i)
		{
			ASSERT_NE(pieces[i], nullptr);
			EXPECT_TRUE(looks.insert(Looks(*pieces[i])).second) << pieces[i]->GetPath() << " looks like another";
		}
	}
}

// Every enemy draws its armour and shield from the pieces the player
// chooses from (without the empty entry), so a piece seen on an enemy can be
// worn.
TEST_F(Wardrobe, EnemiesWearTheSamePiecesAsThePlayer)
{
	world.LoadText(gametest::ArenaWith(R"({"template": "fighters/Player.json", "name": "Player"},
		{"template": "fighters/Brawler.json", "name": "Brawler", "position": [3, 0, 0]},
		{"template": "fighters/Scrapper.json", "name": "Scrapper", "position": [-3, 0, 0]},
		{"template": "fighters/Boss.json", "name": "Boss", "position": [0, 0, 3]})"));
	const LoadPlayerCostum& player = *world.Fixture().Get<LoadPlayerCostum>("Player");
	const auto withoutEmpty = [](const Pieces& pieces)
	{
		std::vector<std::string> names = Names(pieces);
		names.erase(names.begin());
		return names;
	};
	for (const char* enemy : {"Brawler", "Scrapper", "Boss"})
	{
		SCOPED_TRACE(enemy);
		const EnemyRandomizer& dress = *world.Fixture().Get<EnemyRandomizer>(enemy);
		EXPECT_EQ(Names(dress.leftShoulderArmor), withoutEmpty(player.leftShoulder));
		EXPECT_EQ(Names(dress.rightShoulderArmor), withoutEmpty(player.rightShoulder));
		EXPECT_EQ(Names(dress.kneeCapLeft), withoutEmpty(player.leftKnee));
		EXPECT_EQ(Names(dress.kneeCapRight), withoutEmpty(player.rightKnee));
		EXPECT_EQ(Names(dress.headArmor), withoutEmpty(player.headArmor));
		EXPECT_EQ(Names(world.Fixture().Get<EnemyShieldRandomizer>(enemy)->shields), Names(player.shields));
	}
}

/// Which entry of a list is on show: the first active one after the empty
/// entry 0, else 0.
int PieceOnShow(const Pieces& pieces)
{
	for (size_t i = 1; i < pieces.size(); ++i)
		if (pieces[i] != nullptr && pieces[i]->IsActiveSelf())
			return static_cast<int>(i);
	return 0;
}

/// Which entry of the palette every renderer wears; -1 when they differ or
/// wear none of it.
int MaterialOnShow(const Renderers& meshes, const Palette& palette)
{
	int shown = -2;
	for (const eng::Ref<eng::MeshRenderer>& mesh : meshes)
	{
		const auto found = std::find(palette.begin(), palette.end(), mesh->material);
		const int index = found != palette.end() ? static_cast<int>(found - palette.begin()) : -1;
		shown = shown == -2 || shown == index ? index : -1;
	}
	return shown;
}

// The looks screen steps each appearance choice of the fighter on the stage,
// round and round both ways: every step shows on the fighter at once, names
// what it shows and is kept under that fighter's own key.
TEST_F(Wardrobe, TheLooksScreenStepsEveryChoiceOnTheFighterOnTheStage)
{
	OpenMenu();
	const CharacterAppearance& look = *world.Fixture().Get<CharacterAppearance>("Player");
	const CharacterSaver& saver = *world.Fixture().Get<CharacterSaver>("Player");
	struct Row
	{
		const char* row;
		int (CharacterSaver::*stored)() const;
		size_t length;
		std::function<int()> onShow;
	};
	const auto colour = [&](const Renderers& meshes)
	{ return [&] { return MaterialOnShow(meshes, look.gloveMaterial); }; };
	const Row rows[] = {
	    {"Hair", &CharacterSaver::GetSelectedHair, look.hairCollection.size(),
	     [&] { return PieceOnShow(look.hairCollection); }},
	    {"FacialHair", &CharacterSaver::GetSelectedFacialHair, look.facialHair.size(),
	     [&] { return PieceOnShow(look.facialHair); }},
	    {"SkinTone", &CharacterSaver::GetSelectedColor, look.skinColorMaterial.size(),
	     [&] { return MaterialOnShow(look.skinColorMesh, look.skinColorMaterial); }},
	    {"Gloves", &CharacterSaver::GetSelectedGloveColor, look.gloveMaterial.size(), colour(look.gloveMesh)},
	    {"Trousers", &CharacterSaver::GetSelectedPantColor, look.gloveMaterial.size(), colour(look.pantClothMesh)},
	    {"Trunks", &CharacterSaver::GetSelectedTrunkColor, look.gloveMaterial.size(), colour(look.lowerClothMesh)},
	    {"Shoes", &CharacterSaver::GetSelectedShoeColor, look.gloveMaterial.size(), colour(look.shoesMesh)},
	};
	for (const Row& row : rows)
	{
		SCOPED_TRACE(row.row);
		const std::string path = std::string("Menu/Looks/") + row.row;
		ASSERT_GE(row.length, 3u);
		EXPECT_EQ(row.onShow(), 0) << "a fresh profile wears the first entry";
		const std::string first = Text(path + "/Choice");
		Press(path + "/Next");
		EXPECT_EQ((saver.*row.stored)(), 1);
		EXPECT_EQ(row.onShow(), 1);
		EXPECT_NE(Text(path + "/Choice"), first);
		Press(path + "/Prev");
		Press(path + "/Prev");
		EXPECT_EQ((saver.*row.stored)(), static_cast<int>(row.length) - 1) << "back from the first wraps to the last";
		EXPECT_EQ(row.onShow(), static_cast<int>(row.length) - 1);
	}
	// The cap is a switch: saved 0 puts it on.
	ASSERT_NE(look.helmetGo, nullptr);
	EXPECT_EQ(Text("Menu/Looks/Cap/Choice"), "NONE");
	Press("Menu/Looks/Cap/Next");
	EXPECT_EQ(saver.GetSelectedHat(), 0);
	EXPECT_TRUE(look.helmetGo->IsActiveSelf());
	EXPECT_EQ(Text("Menu/Looks/Cap/Choice"), "CAP");
	Press("Menu/Looks/Cap/Next");
	EXPECT_EQ(saver.GetSelectedHat(), 1);
	EXPECT_FALSE(look.helmetGo->IsActiveSelf());
}

// A damaged or hand-edited profile may hold a look outside its list: the
// screen names the first entry and steps on from there.
TEST_F(Wardrobe, TheLooksScreenStepsOnFromTheFirstEntryPastABadStoredLook)
{
	CharacterSaver keys;
	keys.SetSelectedHair(99);
	keys.SetSelectedShoeColor(-3);
	OpenMenu();
	EXPECT_EQ(Text("Menu/Looks/Hair/Choice"), "NONE");
	Press("Menu/Looks/Hair/Next");
	EXPECT_EQ(keys.GetSelectedHair(), 1);
	Press("Menu/Looks/Shoes/Prev");
	const CharacterAppearance& look = *world.Fixture().Get<CharacterAppearance>("Player");
	EXPECT_EQ(keys.GetSelectedShoeColor(), static_cast<int>(look.gloveMaterial.size()) - 1);
}

// EQUIP in the shop puts the chosen weapon in the hand of the fighter on the
// stage at once, the one it held going back to its set out of sight.
TEST_F(Wardrobe, TheFighterOnTheStageTakesTheChosenWeaponAtOnce)
{
	CharacterStatsManager profile;
	profile.SetItemUnlock("UNLOCKEDSWORD", 1);
	OpenMenu();
	world.Steps(5);
	const RK_Weapons& weapons = *world.Fighter("Player").weapons;
	const auto held = [&]
	{
		const RK_WeaponAttributes* weapon = weapons.HeldWeapon(false);
		return weapon != nullptr ? weapon->GetSceneObject().name : "nothing";
	};
	ASSERT_EQ(held(), "Club");
	ShopManager& shop = *ShopManager::GetInstance();
	shop.isWeapon = true;
	shop.CheckForMode();
	Press("Menu/Armoury/Weapons/Sword/Equip");
	EXPECT_EQ(profile.GetChoosenWeapon(), 2);
	EXPECT_EQ(held(), "Sword");
	EXPECT_FALSE(weapons.weaponsHolder[0]->IsActiveSelf()) << "the club is put away, not dropped on the stage";
	Press("Menu/Armoury/Weapons/Club/Equip");
	EXPECT_EQ(held(), "Club");
	EXPECT_FALSE(weapons.weaponsHolder[2]->IsActiveSelf());
}

} // namespace
