/*
 * Puts the profile's stored look on the fighter at start, and again whenever the
 * SetCurrentCharacter action is called. Without a profile the model stays as it is.
 */
#include "menus/LoadPlayerCostum.h"

#include "core/UiActionTable.h"
#include "menus/CostumeFields.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void LoadPlayerCostum::OnStart() { SetCurrentCharacter(); }

void LoadPlayerCostum::SetCurrentCharacter()
{
	const CharacterStatsManager* profile = CharacterStatsManager::NamedOrShared(characterStatsManager);
	if (profile == nullptr)
		return;
	Dress(*profile);
	// The shield list has no empty entry to stand for none, so the stored index is first checked
	// against the list's size.
	ShowOnly(shields, ValidIndex(profile->GetChoosenShield(), shields.size()));
}

void LoadPlayerCostum::Register(eng::ComponentRegistry& registry)
{
	using P = LoadPlayerCostum;
	// The builder is kept so that the shared costume fields join the same registration as the two
	// fields added here.
	auto costume = registry.Register<P>("LoadPlayerCostum");
	costume.Field("shields", &P::shields).Field("characterStatsManager", &P::characterStatsManager);
	RegisterCostumeFields(costume);
	RegisterUiActions<P>("LoadPlayerCostum", {{"SetCurrentCharacter", &P::SetCurrentCharacter}});
}

} // namespace Rukkus
