#include "menus/RegisterMenuComponents.h"

#include "menus/AdsShowManager.h"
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

namespace Rukkus
{

void RegisterMenuComponents(eng::ComponentRegistry& registry)
{
	// Scene changes.
	LoadScene::Register(registry);
	LoadingMainMenu::Register(registry);
	AdsShowManager::Register(registry);
	CaptureMe::Register(registry);
	MusicManager::Register(registry);
	// The menu's screens.
	MainMenuManager::Register(registry);
	CameraManagerMM::Register(registry);
	PointerGaze::Register(registry);
	// The shop.
	ShopManager::Register(registry);
	ChoosenWep::Register(registry);
	ItemLock::Register(registry);
	ShowcaseSway::Register(registry);
	// Dressing the fighter.
	UIUpgradeManager::Register(registry);
	LoadPlayerCostum::Register(registry);
	CharacterAppearance::Register(registry);
}

} // namespace Rukkus
