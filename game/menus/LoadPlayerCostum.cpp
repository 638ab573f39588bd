#include "menus/LoadPlayerCostum.h"

#include "profile/CharacterStatsManager.h"

namespace Rukkus
{

void LoadPlayerCostum::OnStart() { SetCurrentCharacter(); }

void LoadPlayerCostum::SetCurrentCharacter()
{
	if (characterStatsManager == nullptr)
		characterStatsManager = CharacterStatsManager::GetInstance();
	const CharacterStatsManager* profile = characterStatsManager.Get();
	if (profile == nullptr)
		return;
	Dress(*profile);
	ShowOnly(shields, ValidIndex(profile->GetChoosenShield(), shields.size()));
}

} // namespace Rukkus
