// The shop of the menu over a small stand of five weapons and three shields,
// each item built from the menu's own item layout: buying with the gold
// owned, browsing that wraps round, locked items that cannot be chosen,
// choosing, the marks of the stored choices and item 0 that is always free.
// Buttons are pressed by the pointer, as a player presses them.

#include "GameRegistry.h"
#include "menus/ShopManager.h"
#include "profile/CharacterStatsManager.h"

#include "eng/PreferencesStore.h"
#include "eng/Presentation.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"
#include "eng/UiControls.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Rukkus::CharacterStatsManager;
using Rukkus::ShopManager;

constexpr int cWeapons = 5;
constexpr int cShields = 3;

/// The weapons cost 0, 2500, 10000, 3000, 500; the shields 0, 1000, 2000.
std::string ShopScene()
{
	const int weaponCost[cWeapons] = {0, 2500, 10000, 3000, 500};
	const int shieldCost[cShields] = {0, 1000, 2000};
	std::string displays[2], items[2], lists[6];
	for (int kind = 0; kind < 2; ++kind)
	{
		const bool weapon = kind == 0;
		const std::string name = weapon ? "W" : "S";
		for (int i = 0; i < (weapon ? cWeapons : cShields); ++i)
		{
			const std::string id = name + std::to_string(i);
			const std::string separator = i == 0 ? "" : ", ";
			displays[kind] += separator + R"({"name": ")" + id + R"("})";
			items[kind] += separator + R"({"template": "menus/ShopItem.json", "name": ")" + id +
			               R"(", "overrides": {"Equip": {"ChoosenWep": {"pos": )" + std::to_string(i) +
			               R"(, "isWeapon": )" + (weapon ? "true" : "false") +
			               R"(}}, "Lock": {"ItemLock": {"PERFNAME": ")" + id + R"(", "cost": )" +
			               std::to_string(weapon ? weaponCost[i] : shieldCost[i]) + "}}}}";
			lists[kind * 3] += separator + "\"" + (weapon ? "Stand" : "ShieldStand") + "/" + id + "\"";
			lists[kind * 3 + 1] += separator + "\"Ui/" + id + "\"";
			lists[kind * 3 + 2] += separator + "\"Ui/" + id + "/Equipped\"";
		}
	}
	return R"({"objects": [
		{"name": "Stand", "active": false, "children": [)" +
	       displays[0] + R"(]},
		{"name": "ShieldStand", "active": false, "children": [)" +
	       displays[1] + R"(]},
		{"name": "Managers", "components": [
			{"type": "ShopManager", "holderWeapon": "Stand", "holderShield": "ShieldStand", "txtGold": "Ui/Gold",
			 "nextButton": "Ui/Next", "prevButton": "Ui/Prev",
			 "weapons": [)" +
	       lists[0] + R"(], "buttonWeapon": [)" + lists[1] + R"(], "checkmarkWeapon": [)" + lists[2] + R"(],
			 "shield": [)" +
	       lists[3] + R"(], "buttonShield": [)" + lists[4] + R"(], "checkmarkShield": [)" + lists[5] + R"(]},
			{"type": "MainMenuManager", "audioSource": "Managers", "audioClip": ["menu_click"]},
			{"type": "SoundEmitter", "spatial": false, "playOnStart": false}]},
		{"name": "Ui", "components": [{"type": "UiCanvas"}], "children": [
			{"name": "Gold", "components": [{"type": "Label"}]},
			{"name": "Prev", "components": [{"type": "Button", "anchor": [0, 1], "pivot": [0, 1], "position": [20, -128], "size": [64, 64]}]},
			{"name": "Next", "components": [{"type": "Button", "anchor": [1, 1], "pivot": [1, 1], "position": [-20, -128], "size": [64, 64]}]},
			)" +
	       items[0] + ", " + items[1] + "]}]}";
}

class Shop : public ::testing::Test
{
protected:
	/// The shop's scene over the profile as it stands; the first frame has
	/// run. The weapon list (else the shields) is opened as the menu opens it.
	void Open(bool weapons)
	{
		eng::InstallPresentationSystems(fixture.GetEngine());
		ASSERT_TRUE(fixture.LoadSceneText(ShopScene())) << fixture.GetError();
		fixture.Step();
		Manager().isWeapon = weapons;
		Manager().CheckForMode();
		fixture.Step();
	}
	ShopManager& Manager() { return *ShopManager::GetInstance(); }
	eng::SceneObject& Find(const std::string& path) { return *fixture.Find(path); }
	bool Shown(const std::string& path) { return Find(path).IsActiveInHierarchy(); }
	eng::Button& ButtonOf(const std::string& path) { return *Find(path).GetComponent<eng::Button>(); }
	/// A click on the middle of the button, through the pointer.
	void Click(const std::string& path)
	{
		fixture.Step();
		const eng::Vec2 at = ButtonOf(path).GetRect().Center();
		fixture.GetEngine().GetInput().FeedTouch(0, at, true);
		fixture.Step();
		fixture.GetEngine().GetInput().FeedTouch(0, at, false);
		fixture.Step();
	}
	/// Which item of a list shows its display and its item, -1 for none,
	/// -2 for more than one.
	int OnShow(const std::string& stand, const std::string& name, int count)
	{
		int shown = -1;
		for (int i = 0; i < count; ++i)
		{
			const std::string id = name + std::to_string(i);
			const bool display = Find(stand + "/" + id).IsActiveSelf();
			EXPECT_EQ(display, Find("Ui/" + id).IsActiveSelf()) << "display and item go together: " << id;
			if (display)
				shown = shown == -1 ? i : -2;
		}
		return shown;
	}
	std::string Gold() { return Find("Ui/Gold").GetComponent<eng::Label>()->text; }
	eng::SoundEmitter& MenuSound() { return *Find("Managers").GetComponent<eng::SoundEmitter>(); }

	eng::PreferencesStore store;
	CharacterStatsManager profile;
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
};

struct Purchase
{
	int gold;
	int item;
	bool bought;
	int goldAfter;
};

class ShopPurchase : public Shop, public ::testing::WithParamInterface<Purchase>
{
};

// Buying needs the whole price in gold: it takes the price, unlocks the item
// (without choosing it) and shows the new gold; short of the price nothing
// changes, and the menu sound plays either way.
TEST_P(ShopPurchase, TakesThePriceOnlyWhenTheGoldCoversIt)
{
	const Purchase purchase = GetParam();
	store.SetInt(CharacterStatsManager::OWNEDMONEYKEY, purchase.gold);
	Open(true);
	for (int step = 0; step < purchase.item; ++step)
		Click("Ui/Next");
	const std::string item = "Ui/W" + std::to_string(purchase.item);
	ASSERT_TRUE(Shown(item + "/Lock"));
	EXPECT_FALSE(ButtonOf(item + "/Equip").interactable);
	EXPECT_EQ(Gold(), std::to_string(purchase.gold));
	fixture.Step(60);
	ASSERT_FALSE(MenuSound().IsPlaying());

	Click(item + "/Lock");
	EXPECT_TRUE(MenuSound().IsPlaying());
	EXPECT_EQ(profile.GetOwnedMoney(), purchase.goldAfter);
	EXPECT_EQ(Gold(), std::to_string(purchase.goldAfter));
	EXPECT_EQ(store.GetInt("W" + std::to_string(purchase.item), -1), purchase.bought ? 1 : 0);
	EXPECT_EQ(Shown(item + "/Lock"), !purchase.bought);
	EXPECT_EQ(ButtonOf(item + "/Equip").interactable, purchase.bought);
	EXPECT_EQ(profile.GetChoosenWeapon(), 0) << "bought, not chosen";
}

INSTANTIATE_TEST_SUITE_P(Gold, ShopPurchase,
                         ::testing::Values(Purchase{3000, 2, false, 3000}, Purchase{3000, 1, true, 500},
                                           Purchase{2500, 1, true, 0}, Purchase{2499, 1, false, 2499}));

// With five weapons and the stored choice 4, next shows weapon 0 and
// previous from 0 shows weapon 4 again; browsing moves no mark and stores
// nothing.
TEST_F(Shop, BrowsingWrapsRoundBothWaysAndStoresNothing)
{
	profile.SetChoosenWeapon(4);
	store.SetInt("W4", 1);
	Open(true);
	EXPECT_EQ(OnShow("Stand", "W", cWeapons), 4);
	EXPECT_TRUE(Shown("Ui/W4/Equipped"));
	Click("Ui/Next");
	EXPECT_EQ(OnShow("Stand", "W", cWeapons), 0);
	EXPECT_EQ(Manager().counter, 0);
	Click("Ui/Prev");
	Click("Ui/Prev");
	EXPECT_EQ(OnShow("Stand", "W", cWeapons), 3);
	EXPECT_TRUE(Find("Ui/W4/Equipped").IsActiveSelf()) << "the mark stays on the stored choice";
	EXPECT_EQ(profile.GetChoosenWeapon(), 4);
	EXPECT_FALSE(Find("ShieldStand").IsActiveSelf());
	for (int i = 0; i < cShields; ++i)
		EXPECT_FALSE(Shown("Ui/S" + std::to_string(i))) << "the other list's items go with its stand";
}

// Browsing to a locked weapon shows it with its price over a button that
// takes no clicks; once bought the same click chooses it.
TEST_F(Shop, ALockedItemShowsButCannotBeChosenUntilBought)
{
	Open(true);
	Click("Ui/Next");
	ASSERT_EQ(OnShow("Stand", "W", cWeapons), 1);
	EXPECT_TRUE(Shown("Ui/W1/Lock"));
	EXPECT_EQ(Find("Ui/W1/Lock/Price").GetComponent<eng::Label>()->text, "2500");
	Find("Ui/W1/Lock").SetActive(false); // uncovers the item's own button
	Click("Ui/W1/Equip");
	EXPECT_EQ(profile.GetChoosenWeapon(), 0) << "a locked item cannot be chosen";

	Find("Ui/W1/Lock").SetActive(true);
	Click("Ui/W1/Lock");
	Click("Ui/W1/Equip");
	EXPECT_EQ(profile.GetChoosenWeapon(), 1);
	EXPECT_TRUE(Shown("Ui/W1/Equipped"));
	EXPECT_FALSE(Find("Ui/W0/Equipped").IsActiveSelf());
}

// Choosing shield 2 stores it as the shield, moves the only mark to it and
// leaves the weapon alone.
TEST_F(Shop, ChoosingShieldTwoStoresItAndMarksOnlyIt)
{
	profile.SetChoosenWeapon(3);
	store.SetInt("S2", 1);
	Open(false);
	EXPECT_TRUE(Shown("Ui/S0/Equipped"));
	Click("Ui/Next");
	Click("Ui/Next");
	Click("Ui/S2/Equip");
	EXPECT_EQ(store.GetInt(CharacterStatsManager::CHOOSENSHIELD, -1), 2);
	EXPECT_EQ(profile.GetChoosenWeapon(), 3);
	for (int i = 0; i < cShields; ++i)
		EXPECT_EQ(Find("Ui/S" + std::to_string(i) + "/Equipped").IsActiveSelf(), i == 2) << i;
	for (int i = 0; i < cWeapons; ++i)
		EXPECT_FALSE(Find("Ui/W" + std::to_string(i) + "/Equipped").IsActiveSelf()) << i;
}

// At creation each item marks itself when it is the stored choice of its own
// kind: shield 1 whatever the weapon is, weapon 1 only when it is the weapon.
TEST_F(Shop, EachItemIsMarkedAtCreationByTheStoredChoiceOfItsKind)
{
	for (const int weapon : {0, 1, 3})
	{
		SCOPED_TRACE(weapon);
		profile.SetChoosenWeapon(weapon);
		profile.SetChoosenShield(1);
		ASSERT_TRUE(fixture.LoadSceneText(ShopScene())) << fixture.GetError();
		EXPECT_TRUE(Find("Ui/S1/Equipped").IsActiveSelf());
		EXPECT_EQ(Find("Ui/W1/Equipped").IsActiveSelf(), weapon == 1);
		EXPECT_FALSE(Find("Ui/S0/Equipped").IsActiveSelf());
	}
}

// The first item of each list is free and unlocked at the first visit,
// whatever its key held; the others start locked.
TEST_F(Shop, TheFirstItemOfEachListIsAlwaysUnlocked)
{
	store.SetInt("W0", 0);
	Open(true);
	EXPECT_EQ(store.GetInt("W0", -1), 1);
	EXPECT_FALSE(Shown("Ui/W0/Lock"));
	EXPECT_TRUE(ButtonOf("Ui/W0/Equip").interactable);
	Manager().isWeapon = false;
	Manager().CheckForMode();
	fixture.Step();
	EXPECT_EQ(store.GetInt("S0", -1), 1);
	EXPECT_FALSE(Shown("Ui/S0/Lock"));
	EXPECT_FALSE(store.HasKey("W1")) << "an item not yet shown is not written";
}

// A damaged or hand-edited profile may name an item the list does not have:
// the list then opens on its first item, marked, and browsing goes on from
// there.
TEST_F(Shop, AStoredChoiceOutsideTheListOpensOnTheFirstItem)
{
	for (const int stored : {cWeapons, 99, -1})
	{
		SCOPED_TRACE(stored);
		profile.SetChoosenWeapon(stored);
		Open(true);
		EXPECT_EQ(OnShow("Stand", "W", cWeapons), 0);
		EXPECT_TRUE(Shown("Ui/W0/Equipped"));
		Manager().OnPrevButton();
		EXPECT_EQ(OnShow("Stand", "W", cWeapons), cWeapons - 1);
	}
}

// A price in the data that is below 0 would pay the buyer, and one that is
// not a whole number has no meaning: either stops the load with one line
// naming the file, the item's lock and the field, and no gold changes hands.
TEST_F(Shop, APriceBelowZeroOrNotAWholeNumberIsADataError)
{
	struct Case
	{
		const char* price;
		const char* expected;
	};
	const Case cases[] = {
	    {"-1", "a price must be 0 gold or more, not -1"},
	    {"-2147483648", "a price must be 0 gold or more, not -2147483648"},
	    {R"("free")", "expected a whole number"},
	    {"2.5", "expected a whole number"},
	    {"3000000000", "number out of range"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.price);
		std::string scene = ShopScene();
		const std::string price = R"("cost": 2500)";
		scene.replace(scene.find(price), price.size(), std::string(R"("cost": )") + c.price);
		EXPECT_FALSE(fixture.LoadSceneText(scene, "scenes/Shop.json"));
		const std::string& error = fixture.GetError();
		EXPECT_EQ(error.rfind("scenes/Shop.json: object 'Ui/W1/Lock', component 'ItemLock', field 'cost': ", 0), 0u)
		    << error;
		EXPECT_NE(error.find(c.expected), std::string::npos) << error;
	}
	EXPECT_EQ(store.GetInt(CharacterStatsManager::OWNEDMONEYKEY, -1), -1) << "no gold was written";
}

} // namespace
