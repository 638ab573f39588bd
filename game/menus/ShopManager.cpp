/*
 * Runs the shop's two parallel lists, weapons and shields, through one set of methods. isWeapon
 * picks the list, Shown bundles references to its objects and counter, and browsing and showing
 * work on whichever list that is. Browsing moves only the counter; ChooseGlove writes the profile
 * first and then has the fighter on the stage refresh. Whoever flips isWeapon must call
 * CheckForMode afterwards, since nothing here watches the flag and the old list would stay in
 * view.
 */
#include "menus/ShopManager.h"

#include "core/UiActionTable.h"
#include "menus/LoadPlayerCostum.h"
#include "menus/MainMenuManager.h"
#include "profile/CharacterStatsManager.h"
#include "weapons/RK_Weapons.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"
#include "eng/UiControls.h"

#include <string>

namespace Rukkus
{

namespace
{

/// Shows the display object and the button of the item at index, and hides
/// those of every other item.
void ShowItem(const Pieces& display, const Pieces& buttons, int index)
{
	ShowOnly(display, index);
	ShowOnly(buttons, index);
}

} // namespace

CharacterStatsManager& ShopManager::Profile() { return *CharacterStatsManager::NamedOrShared(chapterStats); }

void ShopManager::PlaySound()
{
	if (MainMenuManager* menu = MainMenuManager::NamedOrShared(mainMenuManager))
		menu->PlaySFXMenu();
}

// The returned List holds references into this component, so a write to list.counter lands in
// counter or counterShield even when the List itself is const.
ShopManager::List ShopManager::Shown()
{
	if (isWeapon)
		return {weapons, buttonWeapon, checkmarkWeapon, counter};
	return {shield, buttonShield, checkmarkShield, counterShield};
}

void ShopManager::OnStart()
{
	Profile();
	MainMenuManager::NamedOrShared(mainMenuManager);
	counter = ValidIndex(Profile().GetChoosenWeapon(), weapons.size());
	counterShield = ValidIndex(Profile().GetChoosenShield(), shield.size());
	// Only the buttons are set here; the stands and display objects wait for CheckForMode.
	ShowOnly(buttonWeapon, counter);
	ShowOnly(buttonShield, counterShield);
	UpdareGold();
	RemoveAllCheckmark();
	if (eng::Button* next = nextButton.Get())
		next->onClick.push_back([this] { OnNextButton(); });
	if (eng::Button* prev = prevButton.Get())
		prev->onClick.push_back([this] { OnPrevButton(); });
}

void ShopManager::CheckForMode()
{
	SetShown(holderWeapon, isWeapon);
	SetShown(holderShield, !isWeapon);
	// The items of the other list go with its stand.
	ShowOnly(isWeapon ? buttonShield : buttonWeapon, -1);
	const List list = Shown();
	const int stored = isWeapon ? Profile().GetChoosenWeapon() : Profile().GetChoosenShield();
	list.counter = ValidIndex(stored, list.display.size());
	ShowItem(list.display, list.buttons, list.counter);
	RemoveAllCheckmark();
	// The check marks may be fewer than the display objects, so the index is tested against their
	// own list. A negative counter would turn into a huge size_t and fail the test too.
	if (static_cast<size_t>(list.counter) < list.checkmarks.size())
		SetShown(list.checkmarks[static_cast<size_t>(list.counter)], true);
}

void ShopManager::OnNextButton() { Browse(1); }
void ShopManager::OnPrevButton() { Browse(-1); }

void ShopManager::Browse(int by)
{
	const List list = Shown();
	const int length = static_cast<int>(list.display.size());
	// An empty list leaves the counter alone. With 4 items, Next on item 3 shows item 0 and Prev
	// on item 0 shows item 3.
	if (length > 0)
	{
		list.counter = Stepped(list.counter, by, length);
		ShowItem(list.display, list.buttons, list.counter);
	}
	PlaySound();
}

void ShopManager::ChooseGlove(int val)
{
	PlaySound();
	RemoveAllCheckmark();
	if (isWeapon)
	{
		// Stored before the fighter is called, because TakeChosenWeapon is given no index. val
		// need not equal the counter, and no check mark is set here: CheckForMode does that.
		Profile().SetChoosenWeapon(val);
		if (RK_Weapons* fighter = fighterWeapons.Get())
			fighter->TakeChosenWeapon();
	}
	else
	{
		Profile().SetChoosenShield(val);
		if (LoadPlayerCostum* fighter = fighterCostume.Get())
			fighter->SetCurrentCharacter();
	}
}

bool ShopManager::BuySomething(int val)
{
	PlaySound();
	const int gold = Profile().GetOwnedMoney();
	// Exact change is enough: with 200 gold a price of 200 passes and leaves 0, while 201 is
	// refused with nothing stored.
	if (gold < val)
		return false;
	Profile().SetOwnedMoney(gold - val);
	UpdareGold();
	return true;
}

bool ShopManager::CheckGold(int val) { return Profile().GetOwnedMoney() >= val; }

void ShopManager::UpdareGold()
{
	if (eng::Label* gold = txtGold.Get())
		gold->text = std::to_string(Profile().GetOwnedMoney());
}

void ShopManager::RemoveAllCheckmark()
{
	ShowOnly(checkmarkWeapon, -1);
	ShowOnly(checkmarkShield, -1);
}

void ShopManager::Register(eng::ComponentRegistry& registry)
{
	using S = ShopManager;
	registry.Register<S>("ShopManager")
	    .Field("chapterStats", &S::chapterStats)
	    .Field("mainMenuManager", &S::mainMenuManager)
	    .Field("txtGold", &S::txtGold)
	    .Field("weapons", &S::weapons)
	    .Field("buttonWeapon", &S::buttonWeapon)
	    .Field("checkmarkWeapon", &S::checkmarkWeapon)
	    .Field("shield", &S::shield)
	    .Field("buttonShield", &S::buttonShield)
	    .Field("checkmarkShield", &S::checkmarkShield)
	    .Field("holderWeapon", &S::holderWeapon)
	    .Field("holderShield", &S::holderShield)
	    .Field("nextButton", &S::nextButton)
	    .Field("prevButton", &S::prevButton)
	    .Field("fighterWeapons", &S::fighterWeapons)
	    .Field("fighterCostume", &S::fighterCostume)
	    .Field("isWeapon", &S::isWeapon);
	RegisterUiActions<S>("ShopManager", {{"CheckForMode", &S::CheckForMode},
	                                     {"OnNextButton", &S::OnNextButton},
	                                     {"OnPrevButton", &S::OnPrevButton},
	                                     {"UpdareGold", &S::UpdareGold},
	                                     {"RemoveAllCheckmark", &S::RemoveAllCheckmark}});
	RegisterUiActions<S, int>("ShopManager", {{"ChooseGlove", &S::ChooseGlove}});
}

} // namespace Rukkus
