/*
 * Steps one part of the fighter's look forward or back, saves the new choice and shows it on the
 * fighter at once. A table row ties each choice name to its getter, setter, list and redraw
 * method, so the same stepping code serves them all. A button press runs Step, which reads the
 * saved value, moves it, writes it back, redraws the fighter and refreshes the caption. The
 * current step is not stored in this component; it is worked out from the saved value each time.
 */
#include "menus/AppearanceStepper.h"

#include "core/ShowChoice.h"
#include "menus/CharacterAppearance.h"
#include "menus/ChoiceName.h"
#include "menus/MainMenuManager.h"
#include "profile/CharacterSaver.h"

#include "eng/ComponentRegistry.h"
#include "eng/FieldCodec.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/UiControls.h"

#include <algorithm>
#include <iterator>

namespace Rukkus
{

namespace
{

using Look = CharacterAppearance;
using Saver = CharacterSaver;

/// A choice of the look: where it is saved, the list it steps through (a
/// list of pieces, a palette, or for the cap none: off and on) and the
/// operation that puts it on the fighter.
struct Row
{
	// The text that scene data puts in the choice field; RowOf compares it exactly, including
	// case.
	const char* name;
	int (Saver::*get)() const;
	void (Saver::*set)(int);
	// At most one of pieces and palette is set in a row. Both null marks the cap, which IsSwitch
	// relies on.
	Pieces Look::*pieces;
	Palette Look::*palette;
	void (Look::*show)();
};

// Glove, top, pant, trunk and shoe all step through gloveMaterial, so a change to that palette
// changes the length of all five. Hair, facialHair and hat share one redraw method.
constexpr Row cRows[] = {
    {"hair", &Saver::GetSelectedHair, &Saver::SetSelectedHair, &Look::hairCollection, nullptr,
     &Look::UdpateHairAndFacial},
    {"facialHair", &Saver::GetSelectedFacialHair, &Saver::SetSelectedFacialHair, &Look::facialHair, nullptr,
     &Look::UdpateHairAndFacial},
    {"skinColor", &Saver::GetSelectedColor, &Saver::SetSelectedColor, nullptr, &Look::skinColorMaterial,
     &Look::UpdateSkinColor},
    {"glove", &Saver::GetSelectedGloveColor, &Saver::SetSelectedGloveColor, nullptr, &Look::gloveMaterial,
     &Look::UpdateGlove},
    {"top", &Saver::GetSelectedTopColor, &Saver::SetSelectedTopColor, nullptr, &Look::gloveMaterial, &Look::UpdateTop},
    {"pant", &Saver::GetSelectedPantColor, &Saver::SetSelectedPantColor, nullptr, &Look::gloveMaterial,
     &Look::UpdatePant},
    {"trunk", &Saver::GetSelectedTrunkColor, &Saver::SetSelectedTrunkpColor, nullptr, &Look::gloveMaterial,
     &Look::UpdateLower},
    {"shoe", &Saver::GetSelectedShoeColor, &Saver::SetSelectedShoeColor, nullptr, &Look::gloveMaterial,
     &Look::UpdateShoe},
    {"hat", &Saver::GetSelectedHat, &Saver::SetSelectedHat, nullptr, nullptr, &Look::UdpateHairAndFacial},
};

// Gives a pointer into the constant table, or null for an unknown name, which callers must check.
const Row* RowOf(const std::string& choice)
{
	const auto found =
	    std::find_if(std::begin(cRows), std::end(cRows), [&](const Row& row) { return row.name == choice; });
	return found != std::end(cRows) ? found : nullptr;
}

int Length(const Look& look, const Row& row)
{
	if (row.pieces != nullptr)
		return static_cast<int>((look.*row.pieces).size());
	if (row.palette != nullptr)
		return static_cast<int>((look.*row.palette).size());
	// Without a helmet object the length is 0, and Step then does nothing.
	return look.helmetGo != nullptr ? 2 : 0;
}

/// The cap: off and on, with no list of its own.
bool IsSwitch(const Row& row) { return row.pieces == nullptr && row.palette == nullptr; }

/// The step the saved choice stands for. The cap is a switch whose saved 0
/// puts it on: step 0 is off, step 1 on. A damaged or hand-edited profile may
/// hold an index outside the list, which stands for its first entry.
int SavedStep(const Look& look, const Row& row, const Saver& saver)
{
	const int saved = (saver.*row.get)();
	// The cap's value is turned into a step before the range check: a saved 0 becomes step 1, and
	// any other value becomes step 0. For the lists the saved value is the step itself.
	return ValidIndex(IsSwitch(row) ? (saved == 0 ? 1 : 0) : saved, static_cast<size_t>(Length(look, row)));
}

// The reverse of SavedStep: cap step 1 is saved as 0 and step 0 as 1, while list steps are saved
// unchanged. The two must change together, or the cap would read back as the opposite of what was
// chosen.
void Save(const Row& row, Saver& saver, int step) { (saver.*row.set)(IsSwitch(row) ? (step == 1 ? 0 : 1) : step); }

std::string ChoiceName(const Look& look, const Row& row, int step)
{
	if (row.pieces != nullptr)
		return PieceName(look.*row.pieces, step);
	if (row.palette != nullptr)
		return MaterialName(look.*row.palette, step);
	// The cap has no list to take a name from, so its caption comes from the helmet object's own
	// name.
	return step == 1 && look.helmetGo != nullptr ? DisplayName(look.helmetGo->name) : "NONE";
}

} // namespace

void AppearanceStepper::OnStart()
{
	// An appearance set by scene data wins; the tagged player is only the fallback.
	if (appearance == nullptr)
		if (const eng::SceneObject* player = GetScene().FindWithTag("Player"))
			appearance = player->GetComponent<CharacterAppearance>();
	// The handlers are appended, so any already on the button stay in place.
	if (eng::Button* next = nextButton.Get())
		next->onClick.push_back([this] { NextButton(); });
	if (eng::Button* prev = prevButton.Get())
		prev->onClick.push_back([this] { PrevButton(); });
	Caption();
}

void AppearanceStepper::NextButton() { Step(1); }
void AppearanceStepper::PrevButton() { Step(-1); }

void AppearanceStepper::Step(int by)
{
	Look* look = appearance.Get();
	const Row* row = RowOf(choice);
	Saver* saver = look != nullptr ? look->Saver() : nullptr;
	// An unknown choice and a missing look also give length 0, so the test below covers them along
	// with an empty list. It comes before the sound and the save, so a press that cannot step has
	// no effect at all.
	const int length = row != nullptr && look != nullptr ? Length(*look, *row) : 0;
	if (saver == nullptr || length == 0)
		return;
	if (MainMenuManager* menu = MainMenuManager::GetInstance())
		menu->PlaySFXMenu();
	// The save has to come before the redraw: the redraw method takes no argument, so the new step
	// reaches it only through the saved choice.
	Save(*row, *saver, Stepped(SavedStep(*look, *row, *saver), by, length));
	(look->*row->show)();
	Caption();
}

void AppearanceStepper::Caption()
{
	eng::Label* label = txtChoice.Get();
	Look* look = appearance.Get();
	const Row* row = RowOf(choice);
	const Saver* saver = look != nullptr ? look->Saver() : nullptr;
	if (label == nullptr || row == nullptr || saver == nullptr)
		return;
	// Reads the saved value back instead of taking the step from the caller, so the same code
	// serves the first caption and the one after a press.
	label->text = ChoiceName(*look, *row, SavedStep(*look, *row, *saver));
}

void AppearanceStepper::Register(eng::ComponentRegistry& registry)
{
	using A = AppearanceStepper;
	registry.Register<A>("AppearanceStepper")
	    .Field("appearance", &A::appearance)
	    .Field("choice", &A::choice,
	           [](const eng::Json&, const std::string& choice, eng::FieldReader& reader)
	           {
		           // The message spells out the row names by hand, so a new row in cRows needs its
		           // name added here too.
		           return RowOf(choice) != nullptr ||
		                  reader.Error(
		                      "must be hair, facialHair, skinColor, glove, top, pant, trunk, shoe or hat, not \"" +
		                      choice + "\"");
	           })
	    .Field("nextButton", &A::nextButton)
	    .Field("prevButton", &A::prevButton)
	    .Field("txtChoice", &A::txtChoice);
}

} // namespace Rukkus
