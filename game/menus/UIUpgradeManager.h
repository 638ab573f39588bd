#pragma once

#include "core/Singleton.h"
#include "menus/Costume.h"

#include <cstdint>

namespace eng
{
class Button;
class ComponentRegistry;
class Label;
} // namespace eng

namespace Rukkus
{

class LoadPlayerCostum;

/// The armour screen of the menu: dresses the fighter on the stage with the
/// stored look, and steps through the choices of one slot at a time (the
/// skin or one of five armour slots). Every step shows at once and is stored
/// at once; choices cost nothing.
///
/// One counter serves every slot: selecting another slot does not reload it,
/// only UpdateCharacterLook does, so the menu calls it after choosing a slot.
class UIUpgradeManager : public Singleton<UIUpgradeManager>, public Costume
{
public:
	/// A slot of the look, with the profile entry it is stored as.
	enum class Mode : int32_t
	{
		skin,          ///< CHOOSENSKIN
		leftShoulder,  ///< CHOOSENLEFTSHOULDER
		rightShoulder, ///< CHOOSENRIGHTSHOULDER
		leftKnee,      ///< CHOOSENLEFTKNEE
		rightKnee,     ///< CHOOSENRIGHTKNEE
		headArmor,     ///< CHOOSENHEADARMOR
	};

	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// The profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> characterStatsManager;
	/// The costume of the fighter on the stage: every list the scene data
	/// leaves empty is taken from it at the first frame, so the screen steps
	/// through exactly the pieces that fighter wears into a match.
	eng::Ref<LoadPlayerCostum> fighterCostume;
	eng::Ref<eng::Button> nextButton;
	eng::Ref<eng::Button> prevButton;
	/// Name the slot being edited and the choice on show; either may be none.
	eng::Ref<eng::Label> txtSlot;
	eng::Ref<eng::Label> txtChoice;
	/// The slot being edited; set by the menu.
	Mode mode = Mode::skin;
	/// The index on show in the slot being edited.
	int32_t counter = 0;

	void OnStart() override;

	/// Dresses the menu's fighter with every stored choice.
	void SetCurrentCharacter();
	/// counter = the stored choice of the slot mode selects.
	void UpdateCharacterLook();
	/// Step the slot mode selects forward or back, wrapping round, and store
	/// the choice on show.
	void NextButton();
	void PrevButton();

private:
	CharacterStatsManager& Profile();
	void Step(int by);
	/// Names the slot and the choice on show.
	void Caption();
};

} // namespace Rukkus
