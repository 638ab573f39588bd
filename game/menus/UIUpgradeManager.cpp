/*
 * Steps the look of the menu's fighter through one slot at a time, driven by the cSlots table:
 * each row ties a mode to its title, its profile getter and setter and its list of pieces, so the
 * methods need no branch per slot. OnStart fills the empty lists, dresses the fighter and only
 * then loads the counter. After that a button press goes through Step, which moves the counter,
 * shows the choice, stores it and renews the caption.
 */
#include "menus/UIUpgradeManager.h"

#include "core/UiActionTable.h"
#include "menus/ChoiceName.h"
#include "menus/CostumeFields.h"
#include "menus/LoadPlayerCostum.h"
#include "menus/MainMenuManager.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/UiControls.h"

#include <string>

namespace Rukkus
{

namespace
{

using Mode = UIUpgradeManager::Mode;
using Profile = CharacterStatsManager;

/// A slot: what the screen calls it, where its choice is stored, and the
/// list it steps through (none: the skins).
struct Slot
{
	Mode mode;
	const char* title;
	int (Profile::*get)() const;
	void (Profile::*set)(int);
	// Pointer to a member list of Costume; null marks the skin row, which swaps a material instead
	// of showing a piece.
	Pieces Costume::*pieces;
};

// Rows are found by mode, not by position, so their order is free. A new Mode needs a row here, or
// SlotOf returns null and its buttons do nothing.
constexpr Slot cSlots[] = {
    {Mode::skin, "OUTFIT", &Profile::GetSelectedSkin, &Profile::SetSelectedSkin, nullptr},
    {Mode::leftShoulder, "LEFT SHOULDER", &Profile::GetLeftShoulder, &Profile::SetLeftShoulder, &Costume::leftShoulder},
    {Mode::rightShoulder, "RIGHT SHOULDER", &Profile::GetRightShoulder, &Profile::SetRightShoulder,
     &Costume::rightShoulder},
    {Mode::leftKnee, "LEFT KNEE", &Profile::GetLeftKnee, &Profile::SetLeftKnee, &Costume::leftKnee},
    {Mode::rightKnee, "RIGHT KNEE", &Profile::GetRightKnee, &Profile::SetRightKnee, &Costume::rightKnee},
    {Mode::headArmor, "HEAD", &Profile::GetHeadArmor, &Profile::SetHeadArmor, &Costume::headArmor},
};

/// The slot of a mode; none for a value outside the enumeration.
const Slot* SlotOf(Mode mode)
{
	for (const Slot& slot : cSlots)
		if (slot.mode == mode)
			return &slot;
	return nullptr;
}

int Length(const Costume& costume, const Slot& slot)
{
	const size_t length = slot.pieces != nullptr ? (costume.*slot.pieces).size() : costume.skinMaterial.size();
	return static_cast<int>(length);
}

void ShowChoice(const Costume& costume, const Slot& slot, int index)
{
	if (slot.pieces != nullptr)
		ShowPiece(costume.*slot.pieces, index);
	else
		PutMaterial(costume.skinMesh, costume.skinMaterial, index);
}

std::string ChoiceName(const Costume& costume, const Slot& slot, int index)
{
	return slot.pieces != nullptr ? PieceName(costume.*slot.pieces, index) : MaterialName(costume.skinMaterial, index);
}

} // namespace

CharacterStatsManager& UIUpgradeManager::Profile()
{
	return *CharacterStatsManager::NamedOrShared(characterStatsManager);
}

void UIUpgradeManager::OnStart()
{
	// Filling comes first, since the dressing and the index check below work on these lists.
	if (const LoadPlayerCostum* fighter = fighterCostume.Get())
		FillEmptyFrom(*fighter);
	SetCurrentCharacter();
	UpdateCharacterLook();
	if (eng::Button* next = nextButton.Get())
		next->onClick.push_back([this] { NextButton(); });
	if (eng::Button* prev = prevButton.Get())
		prev->onClick.push_back([this] { PrevButton(); });
}

void UIUpgradeManager::SetCurrentCharacter() { Dress(Profile()); }

void UIUpgradeManager::UpdateCharacterLook()
{
	const Slot* slot = SlotOf(mode);
	if (slot == nullptr)
		return;
	// Fitted to the current slot's own list, as lengths may differ from slot to slot. The
	// parentheses are required: a call binds tighter than .*, so the getter must be selected
	// before it is called.
	counter = ValidIndex((Profile().*slot->get)(), static_cast<size_t>(Length(*this, *slot)));
	Caption();
}

void UIUpgradeManager::NextButton() { Step(1); }
void UIUpgradeManager::PrevButton() { Step(-1); }

void UIUpgradeManager::Step(int by)
{
	const Slot* slot = SlotOf(mode);
	const int length = slot != nullptr ? Length(*this, *slot) : 0;
	// Covers both an unknown mode and an empty list, and comes before the sound, so such a press
	// is silent and leaves the profile alone.
	if (length == 0)
		return;
	if (MainMenuManager* menu = MainMenuManager::GetInstance())
		menu->PlaySFXMenu();
	// The counter may still hold the index of a longer slot.
	counter = Stepped(counter, by, length);
	ShowChoice(*this, *slot, counter);
	(Profile().*slot->set)(counter);
	Caption();
}

void UIUpgradeManager::Caption()
{
	const Slot* slot = SlotOf(mode);
	if (slot == nullptr)
		return;
	if (eng::Label* title = txtSlot.Get())
		title->text = slot->title;
	if (eng::Label* choice = txtChoice.Get())
		choice->text = ChoiceName(*this, *slot, counter);
}

void UIUpgradeManager::Register(eng::ComponentRegistry& registry)
{
	using U = UIUpgradeManager;
	auto upgrades = registry.Register<U>("UIUpgradeManager");
	upgrades.Field("characterStatsManager", &U::characterStatsManager)
	    .Field("fighterCostume", &U::fighterCostume)
	    .Field("nextButton", &U::nextButton)
	    .Field("prevButton", &U::prevButton)
	    .Field("txtSlot", &U::txtSlot)
	    .Field("txtChoice", &U::txtChoice)
	    .Field("mode", &U::mode);
	// Adds the fields inherited from Costume to the same registration, so scene data can set those
	// lists too.
	RegisterCostumeFields(upgrades);
	RegisterUiActions<U>("UIUpgradeManager", {{"SetCurrentCharacter", &U::SetCurrentCharacter},
	                                          {"UpdateCharacterLook", &U::UpdateCharacterLook},
	                                          {"NextButton", &U::NextButton},
	                                          {"PrevButton", &U::PrevButton}});
}

} // namespace Rukkus
