/*
 * Makes the shop and the fighter's dressing components known to the scene loader and binds their
 * operations to names that UI controls can call. One entry point runs two private halves on the
 * same registry. Types with a complete Register of their own are registered through it and gain
 * only their action tables here, while UIUpgradeManager and LoadPlayerCostum have their fields
 * listed here and share the costume ones through a template.
 */
#include "menus/RegisterProgressionComponents.h"

#include "core/UiActionTable.h"
#include "menus/AppearanceStepper.h"
#include "menus/CharacterAppearance.h"
#include "menus/ChoosenWep.h"
#include "menus/ItemLock.h"
#include "menus/LoadPlayerCostum.h"
#include "menus/ShopManager.h"
#include "menus/ShowcaseSway.h"
#include "menus/UIUpgradeManager.h"
#include "profile/CharacterSaver.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/MeshRenderer.h"
#include "eng/PresentationFields.h"
#include "eng/UiActions.h"
#include "eng/UiControls.h"

namespace Rukkus
{

namespace
{

// Works by member name, not through a common base: T must have all seven members, or the call does
// not compile. A field added here becomes settable on both UIUpgradeManager and LoadPlayerCostum,
// so both need the member.
template <class T> void CostumeFields(eng::ComponentTypeBuilder<T>& builder)
{
	builder.Field("skinMesh", &T::skinMesh)
	    .Field("skinMaterial", &T::skinMaterial)
	    .Field("leftShoulder", &T::leftShoulder)
	    .Field("rightShoulder", &T::rightShoulder)
	    .Field("leftKnee", &T::leftKnee)
	    .Field("rightKnee", &T::rightKnee)
	    .Field("headArmor", &T::headArmor);
}

void RegisterShop(eng::ComponentRegistry& registry)
{
	using S = ShopManager;
	ShopManager::Register(registry);
	// The strings are what controls are bound by, odd spellings such as UpdareGold included.
	// Changing one means changing the scene data that uses it.
	RegisterUiActions<S>("ShopManager", {{"CheckForMode", &S::CheckForMode},
	                                     {"OnNextButton", &S::OnNextButton},
	                                     {"OnPrevButton", &S::OnPrevButton},
	                                     {"UpdareGold", &S::UpdareGold},
	                                     {"RemoveAllCheckmark", &S::RemoveAllCheckmark}});
	// Needs a table of its own because the argument type belongs to the registration: ChooseGlove
	// takes an int from the control, the operations above take nothing.
	RegisterUiActions<S, int>("ShopManager", {{"ChooseGlove", &S::ChooseGlove}});

	using C = ChoosenWep;
	ChoosenWep::Register(registry);
	RegisterUiActions<C>("ChoosenWep", {{"ChangeWeapon", &C::ChangeWeapon}});

	using L = ItemLock;
	ItemLock::Register(registry);
	RegisterUiActions<L>("ItemLock", {{"UnlockWeapon", &L::UnlockWeapon}});

	ShowcaseSway::Register(registry);
}

void RegisterDressing(eng::ComponentRegistry& registry)
{
	using U = UIUpgradeManager;
	// Kept in a variable because CostumeFields takes the builder by non-const reference, which a
	// temporary could not bind to.
	auto upgrades = registry.Register<U>("UIUpgradeManager");
	upgrades.Field("characterStatsManager", &U::characterStatsManager)
	    .Field("fighterCostume", &U::fighterCostume)
	    .Field("nextButton", &U::nextButton)
	    .Field("prevButton", &U::prevButton)
	    .Field("txtSlot", &U::txtSlot)
	    .Field("txtChoice", &U::txtChoice)
	    .Field("mode", &U::mode);
	CostumeFields(upgrades);
	RegisterUiActions<U>("UIUpgradeManager", {{"SetCurrentCharacter", &U::SetCurrentCharacter},
	                                          {"UpdateCharacterLook", &U::UpdateCharacterLook},
	                                          {"NextButton", &U::NextButton},
	                                          {"PrevButton", &U::PrevButton}});

	using P = LoadPlayerCostum;
	// Built in the same two steps as UIUpgradeManager: first the fields particular to this type,
	// then the shared costume fields.
	auto costume = registry.Register<P>("LoadPlayerCostum");
	costume.Field("shields", &P::shields).Field("characterStatsManager", &P::characterStatsManager);
	CostumeFields(costume);
	RegisterUiActions<P>("LoadPlayerCostum", {{"SetCurrentCharacter", &P::SetCurrentCharacter}});

	using A = CharacterAppearance;
	CharacterAppearance::Register(registry);
	RegisterUiActions<A>("CharacterAppearance", {{"UpdateSkinColor", &A::UpdateSkinColor},
	                                             {"UpdateGlove", &A::UpdateGlove},
	                                             {"UpdateTop", &A::UpdateTop},
	                                             {"UpdatePant", &A::UpdatePant},
	                                             {"UpdateLower", &A::UpdateLower},
	                                             {"UpdateShoe", &A::UpdateShoe},
	                                             {"UdpateHairAndFacial", &A::UdpateHairAndFacial}});

	// The appearance choices are offered to the controls of the scene data;
	// the menu's looks screen steps them.
	AppearanceStepper::Register(registry);
	using V = CharacterSaver;
	// Adds actions only; CharacterSaver is not registered as a component here. Each setter
	// receives the int its control passes.
	RegisterUiActions<V, int>("CharacterSaver", {{"SetSelectedHair", &V::SetSelectedHair},
	                                             {"SetSelectedFacialHair", &V::SetSelectedFacialHair},
	                                             {"SetSelectedGloveColor", &V::SetSelectedGloveColor},
	                                             {"SetSelectedTopColor", &V::SetSelectedTopColor},
	                                             {"SetSelectedPantColor", &V::SetSelectedPantColor},
	                                             {"SetSelectedTrunkpColor", &V::SetSelectedTrunkpColor},
	                                             {"SetSelectedShoeColor", &V::SetSelectedShoeColor},
	                                             {"SetSelectedColor", &V::SetSelectedColor},
	                                             {"SetSelectedHat", &V::SetSelectedHat}});
}

} // namespace

// Has to run before a scene using these components is loaded, as the loader knows them only
// through the registry.
void RegisterProgressionComponents(eng::ComponentRegistry& registry)
{
	RegisterShop(registry);
	RegisterDressing(registry);
}

} // namespace Rukkus
