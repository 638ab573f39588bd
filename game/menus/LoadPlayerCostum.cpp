#include "menus/LoadPlayerCostum.h"

#include "profile/CharacterStatsManager.h"

namespace Rukkus
{

void LoadPlayerCostum::OnStart() { SetCurrentCharacter(); }

void LoadPlayerCostum::SetCurrentCharacter()
{
	const CharacterStatsManager* profile = CharacterStatsManager::NamedOrShared(characterStatsManager);
	if (profile == nullptr)
		return;
	Dress(*profile);
	ShowOnly(shields, ValidIndex(profile->GetChoosenShield(), shields.size()));
}

} // namespace Rukkus
