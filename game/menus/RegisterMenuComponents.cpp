#include "menus/RegisterMenuComponents.h"

#include "control/RK_Controller.h"
#include "menus/AdsShowManager.h"
#include "menus/CameraManagerMM.h"
#include "menus/CaptureMe.h"
#include "menus/LoadScene.h"
#include "menus/LoadingMainMenu.h"
#include "menus/MainMenuManager.h"
#include "menus/MusicManager.h"
#include "menus/PointerGaze.h"
#include "menus/RegisterProgressionComponents.h"
#include "menus/ShopManager.h"
#include "menus/UIUpgradeManager.h"
#include "profile/CharacterStatsManager.h"
#include "profile/SettingValueManager.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/SoundEmitter.h"
#include "eng/UiActions.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace Rukkus
{

namespace
{

void RegisterSceneChanges(eng::ComponentRegistry& registry)
{
	registry.Register<LoadScene>("LoadScene")
	    .Field("sceneName", &LoadScene::sceneName)
	    .Field("loadingPanel", &LoadScene::loadingPanel)
	    .Field("textPlay", &LoadScene::textPlay)
	    .Field("btnPlay", &LoadScene::btnPlay);
	registry.Register<LoadingMainMenu>("LoadingMainMenu")
	    .Field("loadingSlider", &LoadingMainMenu::loadingSlider)
	    .Field("loadingTime", &LoadingMainMenu::loadingTime)
	    .Field("loadScene", &LoadingMainMenu::loadScene);
	registry.Register<AdsShowManager>("AdsShowManager")
	    .Field("isSlpash", &AdsShowManager::isSlpash)
	    .Field("isStartScene", &AdsShowManager::isStartScene)
	    .Field("interstitialAtStart", &AdsShowManager::interstitialAtStart);
	registry.Register<CaptureMe>("CaptureMe");
	registry.Register<MusicManager>("MusicManager");

	using A = AdsShowManager;
	eng::UiActions::Register<A>("AdsShowManager.ShowRewarded", [](A& ads, const eng::UiValue&) { ads.ShowRewarded(); });
	eng::UiActions::Register<A>("AdsShowManager.ShowInterstitial",
	                            [](A& ads, const eng::UiValue&) { ads.ShowInterstitial(); });
	eng::UiActions::Register<A>("AdsShowManager.ShowBanner", [](A& ads, const eng::UiValue&) { ads.ShowBanner(); });
	eng::UiActions::Register<A>("AdsShowManager.OpenConsentWindow",
	                            [](A& ads, const eng::UiValue&) { ads.OpenConsentWindow(); });
}

void RegisterMenuScreens(eng::ComponentRegistry& registry)
{
	using M = MainMenuManager;
	registry.Register<M>("MainMenuManager")
	    .Field("mainMenuCanvas", &M::mainMenuCanvas)
	    .Field("customCanvas", &M::customCanvas)
	    .Field("customShoulder", &M::customShoulder)
	    .Field("customKnee", &M::customKnee)
	    .Field("selectedCanvas", &M::selectedCanvas)
	    .Field("shopCanvas", &M::shopCanvas)
	    .Field("armoryBuyCanvas", &M::armoryBuyCanvas)
	    .Field("canvasSetting", &M::canvasSetting)
	    .Field("musicSLider", &M::musicSLider)
	    .Field("sfxSLider", &M::sfxSLider)
	    .Field("lowToggle", &M::lowToggle)
	    .Field("medToggle", &M::medToggle)
	    .Field("highToggle", &M::highToggle)
	    .Field("audioSource", &M::audioSource)
	    .Field("audioClip", &M::audioClip)
	    .Field("loadScene", &M::loadScene)
	    .Field("shopManager", &M::shopManager)
	    .Field("uiMode", &M::uiMode)
	    .Field("characterStatsManager", &M::characterStatsManager)
	    .Field("settingValueManager", &M::settingValueManager)
	    .Field("managerMM", &M::managerMM);
	using C = CameraManagerMM;
	registry.Register<C>("CameraManagerMM")
	    .Field("mainPos", &C::mainPos)
	    .Field("headPos", &C::headPos)
	    .Field("rigthtSoulderPos", &C::rigthtSoulderPos)
	    .Field("leftShoulderPos", &C::leftShoulderPos)
	    .Field("kneePos", &C::kneePos)
	    .Field("weaponPos", &C::weaponPos)
	    .Field("shieldPos", &C::shieldPos)
	    .Field("cameraz", &C::cameraz);
	registry.Register<PointerGaze>("PointerGaze")
	    .Field("fighter", &PointerGaze::fighter)
	    .Field("reach", &PointerGaze::reach)
	    .Field("followRate", &PointerGaze::followRate);

	// What the menu's buttons, toggles and sliders may be bound to: a toggle
	// passes its new state, a slider its value, a binding its own argument.
	const auto show = [](void (M::*operation)(bool))
	{
		return std::function<void(M&, const eng::UiValue&)>([operation](M& m, const eng::UiValue& v)
		                                                    { (m.*operation)(v.boolValue); });
	};
	const auto level = [](void (M::*operation)(float))
	{
		return std::function<void(M&, const eng::UiValue&)>([operation](M& m, const eng::UiValue& v)
		                                                    { (m.*operation)(v.number); });
	};
	const auto action = [](void (M::*operation)()) {
		return std::function<void(M&, const eng::UiValue&)>([operation](M& m, const eng::UiValue&)
		                                                    { (m.*operation)(); });
	};
	const std::pair<const char*, void (M::*)(bool)> shows[] = {
	    {"OpenMainMenuCanvas", &M::OpenMainMenuCanvas},
	    {"OpenCostumize", &M::OpenCostumize},
	    {"OpenCostumizedShoulder", &M::OpenCostumizedShoulder},
	    {"OpenCostumizedKnee", &M::OpenCostumizedKnee},
	    {"OpenShopCanvas", &M::OpenShopCanvas},
	    {"OpenSetting", &M::OpenSetting},
	    {"ShowUpgradeCanvas", &M::ShowUpgradeCanvas},
	    {"ShowArmoryBuy", &M::ShowArmoryBuy},
	    {"SetGraphicsValueLow", &M::SetGraphicsValueLow},
	    {"SetGraphicsValueMed", &M::SetGraphicsValueMed},
	    {"SetGraphicsValueHigh", &M::SetGraphicsValueHigh},
	};
	for (const auto& [name, operation] : shows)
		eng::UiActions::Register<M>(std::string("MainMenuManager.") + name, show(operation));
	const std::pair<const char*, void (M::*)(float)> levels[] = {
	    {"SetMusicVol", &M::SetMusicVol},
	    {"SetSfxVol", &M::SetSfxVol},
	    {"ApplySettingMusic", &M::ApplySettingMusic},
	    {"ApplySettingSFX", &M::ApplySettingSFX},
	};
	for (const auto& [name, operation] : levels)
		eng::UiActions::Register<M>(std::string("MainMenuManager.") + name, level(operation));
	const std::pair<const char*, void (M::*)()> actions[] = {
	    {"SendAsSkin", &M::SendAsSkin},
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
	    {"PlaySFXMenu", &M::PlaySFXMenu},
	};
	for (const auto& [name, operation] : actions)
		eng::UiActions::Register<M>(std::string("MainMenuManager.") + name, action(operation));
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
