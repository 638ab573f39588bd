/*
 * Reads and writes the player's look as integers in the current preferences store, each under a
 * key held in a string member. No choice is cached: a getter asks the store and a setter passes
 * its value straight on, so instances with equal keys see the same choices, and changing a key
 * member redirects both its getter and its setter. Registration exposes the keys as fields and the
 * setters as actions for controls.
 */
#include "profile/CharacterSaver.h"

#include "core/UiActionTable.h"

#include "eng/ComponentRegistry.h"
#include "eng/PreferencesStore.h"

namespace Rukkus
{

namespace
{

// Fetched anew on each call, so no reference to a store is held between calls.
eng::PreferencesStore& Store() { return eng::PreferencesStore::Current(); }

} // namespace

int CharacterSaver::GetSelectedHair() const { return Store().GetInt(CHOOSENHAIRKEY, 0); }
void CharacterSaver::SetSelectedHair(int val) { Store().SetInt(CHOOSENHAIRKEY, val); }
int CharacterSaver::GetSelectedFacialHair() const { return Store().GetInt(CHOOSENFACIALHAIRKEY, 0); }
void CharacterSaver::SetSelectedFacialHair(int val) { Store().SetInt(CHOOSENFACIALHAIRKEY, val); }
int CharacterSaver::GetSelectedGloveColor() const { return Store().GetInt(CHOOSENGLOVECOLORKEY, 0); }
void CharacterSaver::SetSelectedGloveColor(int val) { Store().SetInt(CHOOSENGLOVECOLORKEY, val); }
// This key is spelled without the N that the other keys have; respelling its text would make a
// colour already saved read as 0.
int CharacterSaver::GetSelectedTopColor() const { return Store().GetInt(CHOOSETOPCOLORKEY, 0); }
void CharacterSaver::SetSelectedTopColor(int val) { Store().SetInt(CHOOSETOPCOLORKEY, val); }
int CharacterSaver::GetSelectedPantColor() const { return Store().GetInt(CHOOSENPANTCOLORKEY, 0); }
void CharacterSaver::SetSelectedPantColor(int val) { Store().SetInt(CHOOSENPANTCOLORKEY, val); }
int CharacterSaver::GetSelectedTrunkColor() const { return Store().GetInt(CHOOSENTRUNKCOLORKEY, 0); }
void CharacterSaver::SetSelectedTrunkpColor(int val) { Store().SetInt(CHOOSENTRUNKCOLORKEY, val); }
int CharacterSaver::GetSelectedShoeColor() const { return Store().GetInt(CHOOSENSHOECOLORKEY, 0); }
void CharacterSaver::SetSelectedShoeColor(int val) { Store().SetInt(CHOOSENSHOECOLORKEY, val); }
// By default CharacterStatsManager uses this same entry, so both must keep it an int that falls
// back to 0.
int CharacterSaver::GetSelectedColor() const { return Store().GetInt(CHOOSENCOLORKEY, 0); }
void CharacterSaver::SetSelectedColor(int val) { Store().SetInt(CHOOSENCOLORKEY, val); }
// Falls back to 1, unlike the other choices, because 0 shows the helmet: an unsaved choice leaves
// it hidden.
int CharacterSaver::GetSelectedHat() const { return Store().GetInt(CHOOSENHAT, 1); }
void CharacterSaver::SetSelectedHat(int val) { Store().SetInt(CHOOSENHAT, val); }

void CharacterSaver::Register(eng::ComponentRegistry& registry)
{
	using S = CharacterSaver;
	registry.Register<S>("CharacterSaver")
	    .Field("CHOOSENHAIRKEY", &S::CHOOSENHAIRKEY)
	    .Field("CHOOSENFACIALHAIRKEY", &S::CHOOSENFACIALHAIRKEY)
	    .Field("CHOOSENGLOVECOLORKEY", &S::CHOOSENGLOVECOLORKEY)
	    .Field("CHOOSETOPCOLORKEY", &S::CHOOSETOPCOLORKEY)
	    .Field("CHOOSENPANTCOLORKEY", &S::CHOOSENPANTCOLORKEY)
	    .Field("CHOOSENTRUNKCOLORKEY", &S::CHOOSENTRUNKCOLORKEY)
	    .Field("CHOOSENSHOECOLORKEY", &S::CHOOSENSHOECOLORKEY)
	    .Field("CHOOSENCOLORKEY", &S::CHOOSENCOLORKEY)
	    .Field("CHOOSENHAT", &S::CHOOSENHAT);
	// The appearance choices are offered to the controls of the scene data.
	RegisterUiActions<S, int>("CharacterSaver", {{"SetSelectedHair", &S::SetSelectedHair},
	                                             {"SetSelectedFacialHair", &S::SetSelectedFacialHair},
	                                             {"SetSelectedGloveColor", &S::SetSelectedGloveColor},
	                                             {"SetSelectedTopColor", &S::SetSelectedTopColor},
	                                             {"SetSelectedPantColor", &S::SetSelectedPantColor},
	                                             {"SetSelectedTrunkpColor", &S::SetSelectedTrunkpColor},
	                                             {"SetSelectedShoeColor", &S::SetSelectedShoeColor},
	                                             {"SetSelectedColor", &S::SetSelectedColor},
	                                             {"SetSelectedHat", &S::SetSelectedHat}});
}

} // namespace Rukkus
