// What the menu offers and the fighters wear, read from the game's own data:
// the shop sells the fighter's weapon set in its order and the shields the
// player's fighter carries, each locked item at a price of its own; the
// armour screen steps through the pieces of the fighter on the stage, each
// one visibly its own; and the enemies draw from the same pieces.

#include "match/EnemyRandomizer.h"
#include "match/EnemyShieldRandomizer.h"
#include "menus/ChoosenWep.h"
#include "menus/ItemLock.h"
#include "menus/LoadPlayerCostum.h"
#include "menus/ShopManager.h"
#include "menus/UIUpgradeManager.h"
#include "weapons/RK_Weapons.h"

#include "eng/MeshRenderer.h"
#include "eng/PreferencesStore.h"
#include "eng/SceneObject.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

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

} // namespace
