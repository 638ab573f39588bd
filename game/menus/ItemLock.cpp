/*
 * Sells one shop item and shows whether it is locked. The flag is kept in the profile and not in
 * the component: buying writes it through SetIsUnlocked, and CheckLock then reads it back to set
 * the overlay and the item's button. OnStart wires the buy button, finds the item and shows the
 * first state.
 */
#include "menus/ItemLock.h"

#include "core/ShowChoice.h"
#include "core/UiActionTable.h"
#include "menus/ChoosenWep.h"
#include "menus/ShopManager.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/FieldCodec.h"
#include "eng/SceneObject.h"
#include "eng/UiControls.h"

#include <string>

namespace Rukkus
{

CharacterStatsManager& ItemLock::Profile() { return *CharacterStatsManager::NamedOrShared(chapterStats); }

void ItemLock::OnStart()
{
	if (eng::Button* buy = GetComponent<eng::Button>())
		buy->onClick.push_back([this] { UnlockWeapon(); });
	if (choosenWep == nullptr)
		if (const eng::SceneObject* parent = GetSceneObject().GetParent())
			choosenWep = parent->GetComponentInChildren<ChoosenWep>();
	if (eng::Label* price = txtCost.Get())
		price->text = std::to_string(cost);
	// The flag of the item at position 0 is written at every start, before CheckLock, so that item
	// opens even with a new profile.
	if (const ChoosenWep* item = choosenWep.Get(); item != nullptr && item->pos == 0)
		SetIsUnlocked(1);
	CheckLock();
}

void ItemLock::UnlockWeapon()
{
	ShopManager* shop = ShopManager::NamedOrShared(shopManager);
	// The shop's answer decides the flag: 1 when the sale of cost gold goes through, 0 when it is
	// refused or there is no shop.
	SetIsUnlocked(shop != nullptr && shop->BuySomething(cost) ? 1 : 0);
	CheckLock();
}

void ItemLock::CheckLock()
{
	const bool unlocked = GetIsUnlocked();
	SetShown(lockGo, !unlocked);
	// The button belongs to the item and not to this object, whose own button is the one that
	// buys; without an item only the overlay changes.
	if (const ChoosenWep* item = choosenWep.Get())
		if (eng::Button* button = item->GetComponent<eng::Button>())
			button->interactable = unlocked;
}

void ItemLock::SetIsUnlocked(int val) { Profile().SetItemUnlock(PERFNAME, val); }
// Any value other than 0 counts as unlocked.
bool ItemLock::GetIsUnlocked() { return Profile().GetItemUnlock(PERFNAME) != 0; }

void ItemLock::Register(eng::ComponentRegistry& registry)
{
	using L = ItemLock;
	registry.Register<L>("ItemLock")
	    .Field("PERFNAME", &L::PERFNAME)
	    // A price below 0 would pay the buyer.
	    .Field("cost", &L::cost,
	           [](const eng::Json&, const int32_t& cost, eng::FieldReader& reader)
	           { return cost >= 0 || reader.Error("a price must be 0 gold or more, not " + std::to_string(cost)); })
	    .Field("lockGo", &L::lockGo)
	    .Field("txtCost", &L::txtCost)
	    .Field("shopManager", &L::shopManager)
	    .Field("choosenWep", &L::choosenWep)
	    .Field("chapterStats", &L::chapterStats);
	RegisterUiActions<L>("ItemLock", {{"UnlockWeapon", &L::UnlockWeapon}});
}

} // namespace Rukkus
