#include "menus/ChoosenWep.h"

#include "core/ShowChoice.h"
#include "menus/ShopManager.h"
#include "profile/CharacterStatsManager.h"

#include "eng/UiControls.h"

namespace Rukkus
{

void ChoosenWep::OnCreate()
{
	if (chapterStats == nullptr)
		chapterStats = CharacterStatsManager::GetInstance();
	if (eng::Button* button = GetComponent<eng::Button>())
		button->onClick.push_back([this] { ChangeWeapon(); });
	ShowMark();
}

void ChoosenWep::ChangeWeapon()
{
	if (gameManager == nullptr)
		gameManager = ShopManager::GetInstance();
	if (ShopManager* shop = gameManager.Get())
		shop->ChooseGlove(pos);
	ShowMark();
}

void ChoosenWep::ShowMark()
{
	const CharacterStatsManager* profile = chapterStats.Get();
	if (profile == nullptr)
		return;
	SetShown(markedGo, pos == (isWeapon ? profile->GetChoosenWeapon() : profile->GetChoosenShield()));
}

} // namespace Rukkus
