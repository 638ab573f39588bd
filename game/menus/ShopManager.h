#pragma once

#include "core/ShowChoice.h"
#include "core/Singleton.h"

#include <cstdint>

namespace eng
{
class Button;
class ComponentRegistry;
class Label;
} // namespace eng

namespace Rukkus
{

class CharacterStatsManager;
class LoadPlayerCostum;
class MainMenuManager;
class RK_Weapons;

/// The shop of the menu: two lists, weapons and shields, each shown one item
/// at a time on its display stand. The player browses the list on show, buys
/// locked items with gold (ItemLock) and chooses the weapon and the shield
/// the fighter takes into the next match (ChoosenWep). The choice is only
/// stored: the fighter picks it up when it is created.
///
/// The lists of one kind are parallel: entry i of weapons, buttonWeapon and
/// checkmarkWeapon belong to weapon i, listed like the fighter's weapon set.
class ShopManager : public Singleton<ShopManager>
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// The profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> chapterStats;
	/// Plays the menu sound; the shared menu unless scene data names one.
	eng::Ref<MainMenuManager> mainMenuManager;
	/// Shows the gold owned.
	eng::Ref<eng::Label> txtGold;
	/// The weapons on display, their item buttons and their check marks.
	Pieces weapons;
	Pieces buttonWeapon;
	Pieces checkmarkWeapon;
	/// The shields on display, their item buttons and their check marks.
	Pieces shield;
	Pieces buttonShield;
	Pieces checkmarkShield;
	/// The display stands of the two lists; one is shown at a time.
	eng::Ref<eng::SceneObject> holderWeapon;
	eng::Ref<eng::SceneObject> holderShield;
	/// Browse forward and back through the list on show.
	eng::Ref<eng::Button> nextButton;
	eng::Ref<eng::Button> prevButton;
	/// The fighter on the menu's stage, which takes a chosen weapon in hand
	/// and wears a chosen shield at once; either may be none.
	eng::Ref<RK_Weapons> fighterWeapons;
	eng::Ref<LoadPlayerCostum> fighterCostume;
	/// Index of the weapon and of the shield on display.
	int32_t counter = 0;
	int32_t counterShield = 0;
	/// The weapon list is shown (else the shields); set by the menu.
	bool isWeapon = false;

	void OnStart() override;

	/// Shows the list isWeapon selects, on its stored choice with its check
	/// mark. The menu calls it when it opens the list.
	void CheckForMode();
	/// Show the next or previous item of the list on show, wrapping round.
	/// Browsing stores nothing.
	void OnNextButton();
	void OnPrevButton();
	/// Chooses item val of the list on show, stores it and shows it on the
	/// fighter on the stage.
	void ChooseGlove(int val);
	/// Takes val gold and returns true when that much is owned; else changes
	/// nothing and returns false. The menu sound plays either way.
	bool BuySomething(int val);
	/// Whether val gold is owned.
	bool CheckGold(int val);
	/// Shows the gold owned.
	void UpdareGold();
	/// Hides the check marks of both lists.
	void RemoveAllCheckmark();

private:
	/// The display objects, buttons, check marks and counter of one list.
	struct List
	{
		const Pieces& display;
		const Pieces& buttons;
		const Pieces& checkmarks;
		int32_t& counter;
	};
	List Shown();
	void Browse(int by);
	CharacterStatsManager& Profile();
	void PlaySound();
};

} // namespace Rukkus
