/*
 * Ties one item button to the shop and the profile: a press passes the item's position to the
 * shop, and the mark is then set from what the profile holds.
 */
#include "menus/ChoosenWep.h"

#include "core/ShowChoice.h"
#include "core/UiActionTable.h"
#include "menus/ShopManager.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/UiControls.h"

namespace Rukkus
{

void ChoosenWep::OnCreate()
{
	// ShowMark reads chapterStats without looking a profile up itself, so this call has to come
	// before it.
	CharacterStatsManager::NamedOrShared(chapterStats);
	if (eng::Button* button = GetComponent<eng::Button>())
		button->onClick.push_back([this] { ChangeWeapon(); });
	ShowMark();
}

void ChoosenWep::ChangeWeapon()
{
	if (ShopManager* shop = ShopManager::NamedOrShared(gameManager))
		shop->ChooseGlove(pos);
	// The mark is read back from the profile and not simply switched on, so a press that changes
	// no stored choice leaves it as it was.
	ShowMark();
}

void ChoosenWep::ShowMark()
{
	const CharacterStatsManager* profile = chapterStats.Get();
	if (profile == nullptr)
		return;
	SetShown(markedGo, pos == (isWeapon ? profile->GetChoosenWeapon() : profile->GetChoosenShield()));
}

void ChoosenWep::Register(eng::ComponentRegistry& registry)
{
	using C = ChoosenWep;
	registry.Register<C>("ChoosenWep")
	    .Field("pos", &C::pos)
	    .Field("gameManager", &C::gameManager)
	    .Field("markedGo", &C::markedGo)
	    .Field("isWeapon", &C::isWeapon)
	    .Field("chapterStats", &C::chapterStats);
	RegisterUiActions<C>("ChoosenWep", {{"ChangeWeapon", &C::ChangeWeapon}});
}

} // namespace Rukkus
