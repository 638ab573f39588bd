/*
 * Hands one component registry to the Register functions of the menu's components, so that scene
 * data can create them and set their fields. It also offers showing and hiding a plain panel as a
 * UI action.
 */
#include "menus/RegisterMenuComponents.h"

#include "core/UiActionTable.h"
#include "menus/AdsShowManager.h"
#include "menus/AppearanceStepper.h"
#include "menus/BannerClearance.h"
#include "menus/CameraManagerMM.h"
#include "menus/CaptureMe.h"
#include "menus/CharacterAppearance.h"
#include "menus/ChoosenWep.h"
#include "menus/ItemLock.h"
#include "menus/LoadPlayerCostum.h"
#include "menus/LoadScene.h"
#include "menus/LoadingMainMenu.h"
#include "menus/MainMenuManager.h"
#include "menus/MusicManager.h"
#include "menus/PointerGaze.h"
#include "menus/ShopManager.h"
#include "menus/ShowcaseSway.h"
#include "menus/UIUpgradeManager.h"

#include "eng/UiPanel.h"

namespace Rukkus
{

void RegisterMenuComponents(eng::ComponentRegistry& registry)
{
	// Scene changes.
	LoadScene::Register(registry);
	LoadingMainMenu::Register(registry);
	AdsShowManager::Register(registry);
	BannerClearance::Register(registry);
	CaptureMe::Register(registry);
	// Exposes no fields: the type name alone lets scene data put it on the music object.
	MusicManager::Register(registry);
	// The menu's screens, and a way to open one that no operation of the
	// menu's manager opens (the looks).
	MainMenuManager::Register(registry);
	CameraManagerMM::Register(registry);
	PointerGaze::Register(registry);
	// Panel is an engine type with no Register call here, so its action is bound directly. The
	// control passes the bool, so one binding can both show and hide.
	RegisterUiActions<eng::Panel, bool>("Panel", {{"Show", &eng::Panel::Show}});
	// The shop.
	ShopManager::Register(registry);
	ChoosenWep::Register(registry);
	ItemLock::Register(registry);
	ShowcaseSway::Register(registry);
	// Dressing the fighter.
	UIUpgradeManager::Register(registry);
	LoadPlayerCostum::Register(registry);
	CharacterAppearance::Register(registry);
	AppearanceStepper::Register(registry);
}

} // namespace Rukkus
