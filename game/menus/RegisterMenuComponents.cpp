#include "menus/RegisterMenuComponents.h"

#include "core/UiActionTable.h"
#include "menus/AdsShowManager.h"
#include "menus/BannerClearance.h"
#include "menus/CameraManagerMM.h"
#include "menus/CaptureMe.h"
#include "menus/LoadScene.h"
#include "menus/LoadingMainMenu.h"
#include "menus/MainMenuManager.h"
#include "menus/MusicManager.h"
#include "menus/PointerGaze.h"
#include "menus/RegisterProgressionComponents.h"

#include "eng/UiActions.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace Rukkus
{

namespace
{

void RegisterSceneChanges(eng::ComponentRegistry& registry)
{
	LoadScene::Register(registry);
	LoadingMainMenu::Register(registry);
	AdsShowManager::Register(registry);
	BannerClearance::Register(registry);
	CaptureMe::Register(registry);
	MusicManager::Register(registry);

	using A = AdsShowManager;
	RegisterUiActions<A>("AdsShowManager", {{"ShowRewarded", &A::ShowRewarded},
	                                        {"ShowInterstitial", &A::ShowInterstitial},
	                                        {"ShowBanner", &A::ShowBanner},
	                                        {"OpenConsentWindow", &A::OpenConsentWindow}});
}

void RegisterMenuScreens(eng::ComponentRegistry& registry)
{
	using M = MainMenuManager;
	MainMenuManager::Register(registry);
	CameraManagerMM::Register(registry);
	PointerGaze::Register(registry);

	// What the menu's buttons, toggles and sliders may be bound to: a toggle
	// passes its new state, a slider its value.
	RegisterUiActions<M, bool>("MainMenuManager", {{"OpenMainMenuCanvas", &M::OpenMainMenuCanvas},
	                                               {"OpenCostumize", &M::OpenCostumize},
	                                               {"OpenCostumizedShoulder", &M::OpenCostumizedShoulder},
	                                               {"OpenCostumizedKnee", &M::OpenCostumizedKnee},
	                                               {"OpenShopCanvas", &M::OpenShopCanvas},
	                                               {"OpenSetting", &M::OpenSetting},
	                                               {"ShowUpgradeCanvas", &M::ShowUpgradeCanvas},
	                                               {"ShowArmoryBuy", &M::ShowArmoryBuy},
	                                               {"SetGraphicsValueLow", &M::SetGraphicsValueLow},
	                                               {"SetGraphicsValueMed", &M::SetGraphicsValueMed},
	                                               {"SetGraphicsValueHigh", &M::SetGraphicsValueHigh}});
	RegisterUiActions<M, float>("MainMenuManager", {{"SetMusicVol", &M::SetMusicVol},
	                                                {"SetSfxVol", &M::SetSfxVol},
	                                                {"ApplySettingMusic", &M::ApplySettingMusic},
	                                                {"ApplySettingSFX", &M::ApplySettingSFX}});
	RegisterUiActions<M>("MainMenuManager", {{"SendAsSkin", &M::SendAsSkin},
	                                         {"SendAsLeftShoulder", &M::SendAsLeftShoulder},
	                                         {"SendAsRightShoulder", &M::SendAsRightShoulder},
	                                         {"SendAsLeftKnee", &M::SendAsLeftKnee},
	                                         {"SendAsRightKnee", &M::SendAsRightKnee},
	                                         {"SendAsHeadArmor", &M::SendAsHeadArmor},
	                                         {"SendAsWeapon", &M::SendAsWeapon},
	                                         {"SendAsShield", &M::SendAsShield},
	                                         {"BackFromUpgrade", &M::BackFromUpgrade},
	                                         {"GotoPlayScene", &M::GotoPlayScene},
	                                         {"SetInitSetting", &M::SetInitSetting},
	                                         {"PlaySFXMenu", &M::PlaySFXMenu}});
	// A screen of the menu that no operation above opens (the looks).
	RegisterUiActions<eng::Panel, bool>("Panel", {{"Show", &eng::Panel::Show}});
	eng::UiActions::Register<M>("MainMenuManager.OpenPP", [](M& m, const eng::UiValue& v) { m.OpenPP(v.text); });
}

} // namespace

void RegisterMenuComponents(eng::ComponentRegistry& registry)
{
	RegisterSceneChanges(registry);
	RegisterMenuScreens(registry);
	RegisterProgressionComponents(registry);
}

} // namespace Rukkus
