#pragma once

#include "core/Singleton.h"

#include "eng/Object.h"

#include <cstdint>

namespace Rukkus
{

class CharacterStatsManager;

/// The shop of the menu: one of two lists, weapons or shields, on its
/// display stand, opened on the item the profile has chosen.
class ShopManager : public Singleton<ShopManager>
{
public:
	/// The profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> chapterStats;
	/// The display stands of the two lists; one is shown at a time.
	eng::Ref<eng::SceneObject> holderWeapon;
	eng::Ref<eng::SceneObject> holderShield;
	/// Index of the weapon and of the shield on display.
	int32_t counter = 0;
	int32_t counterShield = 0;
	/// The weapon list is shown (else the shields); set by the menu.
	bool isWeapon = false;

	/// Shows the list isWeapon selects, on its stored choice.
	void CheckForMode();

private:
	CharacterStatsManager& Profile();
};

} // namespace Rukkus
