#include "menus/ShopManager.h"

#include "profile/CharacterStatsManager.h"

#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown)
{
	if (eng::SceneObject* target = object.Get())
		target->SetActive(shown);
}

} // namespace

CharacterStatsManager& ShopManager::Profile()
{
	if (chapterStats == nullptr)
		chapterStats = CharacterStatsManager::GetInstance();
	return *chapterStats;
}

void ShopManager::CheckForMode()
{
	SetShown(holderWeapon, isWeapon);
	SetShown(holderShield, !isWeapon);
	if (isWeapon)
		counter = Profile().GetChoosenWeapon();
	else
		counterShield = Profile().GetChoosenShield();
}

} // namespace Rukkus
