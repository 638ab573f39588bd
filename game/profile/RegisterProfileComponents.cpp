/*
 * Passes one registry to each profile component in turn; a further component needs its own call
 * here.
 */
#include "profile/RegisterProfileComponents.h"

#include "profile/CharacterSaver.h"
#include "profile/CharacterStatsManager.h"
#include "profile/SettingValueManager.h"

namespace Rukkus
{

void RegisterProfileComponents(eng::ComponentRegistry& registry)
{
	CharacterStatsManager::Register(registry);
	SettingValueManager::Register(registry);
	CharacterSaver::Register(registry);
}

} // namespace Rukkus
