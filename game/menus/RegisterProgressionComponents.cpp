#include "menus/RegisterProgressionComponents.h"

#include "menus/CharacterAppearance.h"
#include "menus/ChoosenWep.h"
#include "menus/ItemLock.h"
#include "menus/LoadPlayerCostum.h"
#include "menus/MainMenuManager.h"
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

#include <string>
#include <utility>

namespace Rukkus
{

namespace
{

/// Binds "Type.Operation" for operations without an argument.
template <class T>
void RegisterActions(const std::string& type, std::initializer_list<std::pair<const char*, void (T::*)()>> operations)
{
	for (const auto& [name, operation] : operations)
		eng::UiActions::Register<T>(
		    type + "." + name,
		    std::function<void(T&, const eng::UiValue&)>([operation](T& t, const eng::UiValue&) { (t.*operation)(); }));
}

/// Binds "Type.Operation" for operations that take a whole number: the
/// binding's argument.
template <class T>
void RegisterNumberActions(const std::string& type,
                           std::initializer_list<std::pair<const char*, void (T::*)(int)>> operations)
{
	for (const auto& [name, operation] : operations)
		eng::UiActions::Register<T>(type + "." + name, std::function<void(T&, const eng::UiValue&)>(
		                                                   [operation](T& t, const eng::UiValue& v)
		                                                   { (t.*operation)(static_cast<int>(v.number)); }));
}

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
	registry.Register<S>("ShopManager")
	    .Field("chapterStats", &S::chapterStats)
	    .Field("mainMenuManager", &S::mainMenuManager)
	    .Field("txtGold", &S::txtGold)
	    .Field("weapons", &S::weapons)
	    .Field("buttonWeapon", &S::buttonWeapon)
	    .Field("checkmarkWeapon", &S::checkmarkWeapon)
	    .Field("shield", &S::shield)
	    .Field("buttonShield", &S::buttonShield)
	    .Field("checkmarkShield", &S::checkmarkShield)
	    .Field("holderWeapon", &S::holderWeapon)
	    .Field("holderShield", &S::holderShield)
	    .Field("nextButton", &S::nextButton)
	    .Field("prevButton", &S::prevButton)
	    .Field("isWeapon", &S::isWeapon);
	RegisterActions<S>("ShopManager", {{"CheckForMode", &S::CheckForMode},
	                                   {"OnNextButton", &S::OnNextButton},
	                                   {"OnPrevButton", &S::OnPrevButton},
	                                   {"UpdareGold", &S::UpdareGold},
	                                   {"RemoveAllCheckmark", &S::RemoveAllCheckmark}});
	RegisterNumberActions<S>("ShopManager", {{"ChooseGlove", &S::ChooseGlove}});

	using C = ChoosenWep;
	registry.Register<C>("ChoosenWep")
	    .Field("pos", &C::pos)
	    .Field("gameManager", &C::gameManager)
	    .Field("markedGo", &C::markedGo)
	    .Field("isWeapon", &C::isWeapon)
	    .Field("chapterStats", &C::chapterStats);
	RegisterActions<C>("ChoosenWep", {{"ChangeWeapon", &C::ChangeWeapon}});

	using L = ItemLock;
	registry.Register<L>("ItemLock")
	    .Field("PERFNAME", &L::PERFNAME)
	    .Field("cost", &L::cost)
	    .Field("lockGo", &L::lockGo)
	    .Field("txtCost", &L::txtCost)
	    .Field("shopManager", &L::shopManager)
	    .Field("choosenWep", &L::choosenWep)
	    .Field("chapterStats", &L::chapterStats);
	RegisterActions<L>("ItemLock", {{"UnlockWeapon", &L::UnlockWeapon}});

	registry.Register<ShowcaseSway>("ShowcaseSway")
	    .Field("swingDegrees", &ShowcaseSway::swingDegrees)
	    .Field("periodSeconds", &ShowcaseSway::periodSeconds);
}

void RegisterDressing(eng::ComponentRegistry& registry)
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
	CostumeFields(upgrades);
	RegisterActions<U>("UIUpgradeManager", {{"SetCurrentCharacter", &U::SetCurrentCharacter},
	                                        {"UpdateCharacterLook", &U::UpdateCharacterLook},
	                                        {"NextButton", &U::NextButton},
	                                        {"PrevButton", &U::PrevButton}});

	using P = LoadPlayerCostum;
	auto costume = registry.Register<P>("LoadPlayerCostum");
	costume.Field("shields", &P::shields).Field("characterStatsManager", &P::characterStatsManager);
	CostumeFields(costume);
	RegisterActions<P>("LoadPlayerCostum", {{"SetCurrentCharacter", &P::SetCurrentCharacter}});

	using A = CharacterAppearance;
	registry.Register<A>("CharacterAppearance")
	    .Field("skinColorMesh", &A::skinColorMesh)
	    .Field("skinColorMaterial", &A::skinColorMaterial)
	    .Field("gloveMesh", &A::gloveMesh)
	    .Field("gloveMaterial", &A::gloveMaterial)
	    .Field("topClothMesh", &A::topClothMesh)
	    .Field("pantClothMesh", &A::pantClothMesh)
	    .Field("lowerClothMesh", &A::lowerClothMesh)
	    .Field("shoesMesh", &A::shoesMesh)
	    .Field("helmetGo", &A::helmetGo)
	    .Field("hairCollection", &A::hairCollection)
	    .Field("facialHair", &A::facialHair)
	    .Field("isMale", &A::isMale)
	    .Field("characterStatsManager", &A::characterStatsManager);
	RegisterActions<A>("CharacterAppearance", {{"UpdateSkinColor", &A::UpdateSkinColor},
	                                           {"UpdateGlove", &A::UpdateGlove},
	                                           {"UpdateTop", &A::UpdateTop},
	                                           {"UpdatePant", &A::UpdatePant},
	                                           {"UpdateLower", &A::UpdateLower},
	                                           {"UpdateShoe", &A::UpdateShoe},
	                                           {"UdpateHairAndFacial", &A::UdpateHairAndFacial}});

	// The appearance choices are offered to the controls of the scene data.
	using V = CharacterSaver;
	RegisterNumberActions<V>("CharacterSaver", {{"SetSelectedHair", &V::SetSelectedHair},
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

void RegisterProgressionComponents(eng::ComponentRegistry& registry)
{
	RegisterShop(registry);
	RegisterDressing(registry);
}

} // namespace Rukkus
