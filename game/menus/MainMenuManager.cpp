/*
 * Runs the menu scene: OnStart resolves the other managers and the sound emitters, and from then
 * on UI controls call in through the actions bound in Register. Choosing an armour slot goes
 * through SendToUpgrade and choosing weapons or shields through SendToShop; both aim the camera,
 * tell the other manager what was chosen and swap panels. Volume and graphics changes are stored
 * through Settings() and applied directly to the sound or quality system. SetInitSetting comes
 * last in OnStart because it needs the music emitter to have been found.
 */
#include "menus/MainMenuManager.h"

#include "core/UiActionTable.h"
#include "effects/RK_Sound.h"
#include "menus/CameraManagerMM.h"
#include "menus/LoadScene.h"
#include "menus/ShopManager.h"
#include "menus/ShowPanel.h"
#include "profile/CharacterStatsManager.h"
#include "profile/SettingValueManager.h"

#include "eng/Browser.h"
#include "eng/ComponentRegistry.h"
#include "eng/Quality.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"
#include "eng/UiActions.h"
#include "eng/UiControls.h"

namespace Rukkus
{

namespace
{

// Has to equal the tag on the music object. Without a match musicManager stays empty and changes
// to the music volume are stored but not heard.
constexpr const char* cMusicTag = "Music";

} // namespace

void MainMenuManager::OnStart()
{
	// The results of these calls are dropped: later code reads uiMode, shopManager and managerMM
	// themselves, so the references have to be filled in here.
	UIUpgradeManager::NamedOrShared(uiMode);
	CharacterStatsManager::NamedOrShared(characterStatsManager);
	ShopManager::NamedOrShared(shopManager);
	CameraManagerMM::NamedOrShared(managerMM);
	if (loadScene == nullptr)
		loadScene = GetComponent<LoadScene>();
	if (audioSource == nullptr)
		audioSource = GetComponent<eng::SoundEmitter>();
	// Comes after the audioSource lookup because opening the main menu plays a menu sound through
	// that emitter.
	OpenMainMenuCanvas(true);
	// From here on the music follows only its own slider.
	if (eng::SceneObject* music = GetScene().FindWithTag(cMusicTag))
		musicManager = music->GetComponent<eng::SoundEmitter>();
	// ApplySettingSFX changes the global listener volume, so without this flag the effects slider
	// would scale the music as well.
	if (eng::SoundEmitter* music = musicManager.Get())
		music->ignoreListenerVolume = true;
	Settings();
	SetInitSetting();
}

SettingValueManager& MainMenuManager::Settings() { return *SettingValueManager::NamedOrShared(settingValueManager); }

void MainMenuManager::OpenMainMenuCanvas(bool show)
{
	PlaySFXMenu();
	ShowPanel(mainMenuCanvas, show);
}

// Plays no sound itself; SendToUpgrade, which passes this as closeMenu, has already played one.
void MainMenuManager::OpenCostumize(bool show)
{
	if (customCanvas == nullptr)
		return;
	ShowPanel(customCanvas, show);
	if (show)
		MoveCamera(&CameraManagerMM::DoMoveToMainPos);
}

// The slot choice is closed for either value of show, so hiding this sub-menu does not bring
// customCanvas back. SendToUpgrade relies on that: one call with false clears both panels from
// behind the armour screen.
void MainMenuManager::OpenCostumizedShoulder(bool show)
{
	ShowPanel(customShoulder, show);
	OpenCostumize(false);
}

void MainMenuManager::OpenCostumizedKnee(bool show)
{
	ShowPanel(customKnee, show);
	OpenCostumize(false);
}

void MainMenuManager::OpenShopCanvas(bool show)
{
	PlaySFXMenu();
	ShowPanel(shopCanvas, show);
	// Only showing resets the view. SendToShop calls this with false after aiming the camera at
	// the weapon or shield, and a reset on hiding would undo that.
	if (show)
		MoveCamera(&CameraManagerMM::DoMoveToMainPos);
}

void MainMenuManager::OpenSetting(bool show)
{
	PlaySFXMenu();
	ShowPanel(canvasSetting, show);
}

void MainMenuManager::ShowUpgradeCanvas(bool show) { ShowPanel(selectedCanvas, show); }

// CheckForMode runs on hiding as well as on showing, but not when there is no armoryBuyCanvas; the
// sound plays in each case.
void MainMenuManager::ShowArmoryBuy(bool show)
{
	PlaySFXMenu();
	if (armoryBuyCanvas == nullptr)
		return;
	ShowPanel(armoryBuyCanvas, show);
	if (ShopManager* shop = shopManager.Get())
		shop->CheckForMode();
}

// Does nothing without a camera manager. The view must not be null, which is why SendToUpgrade
// tests it first while SendToShop passes it straight on.
void MainMenuManager::MoveCamera(void (CameraManagerMM::*view)())
{
	if (CameraManagerMM* camera = managerMM.Get())
		(camera->*view)();
}

// SendAsLeftKnee, for example, moves the camera to the knee view, shows selectedCanvas, sets the
// mode to leftKnee and calls OpenCostumizedKnee(false), which hides customKnee and customCanvas.
// The close step has to pass false: OpenCostumize(true) would pull the camera back to the main
// position.
void MainMenuManager::SendToUpgrade(UIUpgradeManager::Mode mode, void (CameraManagerMM::*view)(),
                                    void (MainMenuManager::*closeMenu)(bool))
{
	PlaySFXMenu();
	if (view != nullptr)
		MoveCamera(view);
	ShowUpgradeCanvas(true);
	if (UIUpgradeManager* upgrades = uiMode.Get())
		upgrades->mode = mode;
	(this->*closeMenu)(false);
}

void MainMenuManager::SendToShop(bool weapons, void (CameraManagerMM::*view)())
{
	PlaySFXMenu();
	MoveCamera(view);
	// Set before ShowArmoryBuy, which calls CheckForMode, so the shop already holds the new kind
	// at that point.
	if (ShopManager* shop = shopManager.Get())
		shop->isWeapon = weapons;
	ShowArmoryBuy(true);
	OpenShopCanvas(false);
}

using Mode = UIUpgradeManager::Mode;
using Views = CameraManagerMM;
using Menu = MainMenuManager;

void Menu::SendAsSkin() { SendToUpgrade(Mode::skin, nullptr, &Menu::OpenCostumize); }
void Menu::SendAsLeftShoulder()
{
	SendToUpgrade(Mode::leftShoulder, &Views::DoMoveToRightShoulderPos, &Menu::OpenCostumizedShoulder);
}
void Menu::SendAsRightShoulder()
{
	SendToUpgrade(Mode::rightShoulder, &Views::DoMoveToLeftShoulderPos, &Menu::OpenCostumizedShoulder);
}
// Both knees share one view and one sub-menu; only the mode tells them apart.
void Menu::SendAsLeftKnee() { SendToUpgrade(Mode::leftKnee, &Views::DoMoveToKneePos, &Menu::OpenCostumizedKnee); }
void Menu::SendAsRightKnee() { SendToUpgrade(Mode::rightKnee, &Views::DoMoveToKneePos, &Menu::OpenCostumizedKnee); }
void Menu::SendAsHeadArmor() { SendToUpgrade(Mode::headArmor, &Views::DoMoveToHeadPos, &Menu::OpenCostumize); }
void Menu::SendAsWeapon() { SendToShop(true, &Views::DoMoveToWeaponPos); }
void Menu::SendAsShield() { SendToShop(false, &Views::DoMoveToShieldPos); }

void MainMenuManager::BackFromUpgrade()
{
	PlaySFXMenu();
	ShowUpgradeCanvas(false);
}

void MainMenuManager::GotoPlayScene()
{
	PlaySFXMenu();
	if (LoadScene* loader = loadScene.Get())
		loader->LoadSceneGameplay();
}

void MainMenuManager::OpenPP(const std::string& pp)
{
	PlaySFXMenu();
	eng::Browser::OpenUrl(pp);
}

// A toggle being switched off passes false. Returning first keeps it from storing its own level
// over the one just chosen, whichever of the two toggles reports first.
void MainMenuManager::SetGraphicsValue(int level, bool value)
{
	if (!value)
		return;
	PlaySFXMenu();
	eng::Quality::SetLevel(level);
	Settings().SetCurrentGraphics(level);
}

// The levels 0, 1 and 2 are also the positions of the toggles in byLevel in SetInitSetting, so the
// two must change together.
void MainMenuManager::SetGraphicsValueLow(bool value) { SetGraphicsValue(0, value); }
void MainMenuManager::SetGraphicsValueMed(bool value) { SetGraphicsValue(1, value); }
void MainMenuManager::SetGraphicsValueHigh(bool value) { SetGraphicsValue(2, value); }

void MainMenuManager::SetMusicVol(float value)
{
	Settings().SetCurrentMusicVolume(value);
	ApplySettingMusic(value);
}

void MainMenuManager::SetSfxVol(float value)
{
	Settings().SetCurrentSFXVolume(value);
	ApplySettingSFX(value);
}

// Reaches only the emitter found in OnStart. When there is none, SetMusicVol still stores the
// value.
void MainMenuManager::ApplySettingMusic(float vol)
{
	if (eng::SoundEmitter* music = musicManager.Get())
		music->volume = vol;
}

void MainMenuManager::ApplySettingSFX(float vol) { eng::AudioListener::SetVolume(vol); }

void MainMenuManager::SetInitSetting()
{
	SettingValueManager& settings = Settings();
	// Switching a toggle on runs its graphics operation, which applies the level.
	const eng::Ref<eng::Toggle> byLevel[eng::Quality::cLevelCount] = {lowToggle, medToggle, highToggle};
	const int graphics = settings.GetCurrentGraphics();
	// The range test guards the array access: a stored level outside it switches no toggle on and
	// leaves the quality as it is. A stored 2 picks highToggle, whose action ends in
	// SetGraphicsValue(2, true).
	if (graphics >= 0 && graphics < eng::Quality::cLevelCount)
		if (eng::Toggle* toggle = byLevel[graphics].Get())
			toggle->SetIsOn(true);

	// The volume is applied directly as well as shown, so it takes effect even when the scene has
	// no slider for it. The effects volume below works the same way.
	const float music = settings.GetCurrentMusicVolume();
	ApplySettingMusic(music);
	if (eng::Slider* slider = musicSLider.Get())
		slider->SetValue(music);
	const float effects = settings.GetCurrentSFXVolume();
	ApplySettingSFX(effects);
	if (eng::Slider* slider = sfxSLider.Get())
		slider->SetValue(effects);
}

void MainMenuManager::PlaySFXMenu() { RK_Sound::PlayOneOf(audioSource.Get(), audioClip); }

void MainMenuManager::Register(eng::ComponentRegistry& registry)
{
	using M = MainMenuManager;
	// The strings are the names scene data uses, so renaming one here means changing the data too,
	// while the C++ member can be renamed freely. musicManager is left out because OnStart finds
	// it by tag.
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
	// The two Apply operations are offered beside the Set pair so that a control can change a
	// volume without storing it. SetInitSetting, in the next table, puts the stored volumes back.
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
	// Registered on its own because its argument is the text of the control's value, while the
	// tables above cover bool, float and no argument.
	eng::UiActions::Register<M>("MainMenuManager.OpenPP", [](M& m, const eng::UiValue& v) { m.OpenPP(v.text); });
}

} // namespace Rukkus
