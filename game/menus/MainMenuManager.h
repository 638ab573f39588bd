#pragma once

#include "core/Singleton.h"
#include "menus/UIUpgradeManager.h"

#include "eng/AudioClip.h"
#include "eng/Object.h"

#include <string>
#include <vector>

namespace eng
{
class ComponentRegistry;
class Panel;
class Slider;
class SoundEmitter;
class Toggle;
} // namespace eng

namespace Rukkus
{

class CameraManagerMM;
class CharacterStatsManager;
class LoadScene;
class SettingValueManager;
class ShopManager;

/// The menu scene's panels and settings. Every operation is the action of a
/// button, toggle or slider of the menu (bound in the scene data); the
/// actions of a menu play one of the menu sounds before anything else.
///
/// The music follows only the music volume and every other sound only the
/// effects volume (the global listener volume). Each setting is applied the
/// moment it changes and stored at the same time; the graphics quality is
/// applied only through the three graphics operations.
class MainMenuManager : public Singleton<MainMenuManager>
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<eng::Panel> mainMenuCanvas;
	/// Customisation: the choice of the slot to dress.
	eng::Ref<eng::Panel> customCanvas;
	/// The shoulder and knee sub-menus (left or right).
	eng::Ref<eng::Panel> customShoulder;
	eng::Ref<eng::Panel> customKnee;
	/// The armour screen.
	eng::Ref<eng::Panel> selectedCanvas;
	/// The shop menu (weapons or shields) and its list with the buy panel.
	eng::Ref<eng::Panel> shopCanvas;
	eng::Ref<eng::Panel> armoryBuyCanvas;
	eng::Ref<eng::Panel> canvasSetting;
	/// Music and effects volume, 0 to 1.
	eng::Ref<eng::Slider> musicSLider;
	eng::Ref<eng::Slider> sfxSLider;
	/// Graphics quality low, medium, high.
	eng::Ref<eng::Toggle> lowToggle;
	eng::Ref<eng::Toggle> medToggle;
	eng::Ref<eng::Toggle> highToggle;
	/// Plays the menu sounds; the emitter on this object unless scene data names one.
	eng::Ref<eng::SoundEmitter> audioSource;
	/// The menu sounds, one drawn at random each time.
	std::vector<eng::AudioClipRef> audioClip;
	/// The scene changer; the one on this object unless scene data names one.
	eng::Ref<LoadScene> loadScene;
	eng::Ref<ShopManager> shopManager;
	eng::Ref<UIUpgradeManager> uiMode;
	eng::Ref<CharacterStatsManager> characterStatsManager;
	eng::Ref<SettingValueManager> settingValueManager;
	eng::Ref<CameraManagerMM> managerMM;
	/// The music's emitter, on the object tagged "Music".
	eng::Ref<eng::SoundEmitter> musicManager;

	/// Opens the main menu and shows the stored settings.
	void OnStart() override;

	void OpenMainMenuCanvas(bool show);
	/// Nothing at all without a customisation panel; showing it brings the
	/// camera back to the main view.
	void OpenCostumize(bool show);
	void OpenCostumizedShoulder(bool show);
	void OpenCostumizedKnee(bool show);
	void OpenShopCanvas(bool show);
	void OpenSetting(bool show);
	void ShowUpgradeCanvas(bool show);
	void ShowArmoryBuy(bool show);

	void SendAsSkin();
	/// The left shoulder is seen from the view named for the right one, and
	/// the other way round.
	void SendAsLeftShoulder();
	void SendAsRightShoulder();
	void SendAsLeftKnee();
	void SendAsRightKnee();
	void SendAsHeadArmor();
	void SendAsWeapon();
	void SendAsShield();
	void BackFromUpgrade();

	/// To the match, through the loading panel.
	void GotoPlayScene();
	/// Opens pp in the browser; only http and https addresses are opened.
	void OpenPP(const std::string& pp);

	/// Each acts only when value is true (a toggle switched on): it applies
	/// and stores its quality level.
	void SetGraphicsValueLow(bool value);
	void SetGraphicsValueMed(bool value);
	void SetGraphicsValueHigh(bool value);
	/// Stores and applies.
	void SetMusicVol(float value);
	void SetSfxVol(float value);
	/// Applies without storing.
	void ApplySettingMusic(float vol);
	void ApplySettingSFX(float vol);
	/// Shows the stored settings on the toggles and sliders, and applies the
	/// stored volumes.
	void SetInitSetting();
	/// One of the menu sounds, drawn at random.
	void PlaySFXMenu();

private:
	void SetGraphicsValue(int level, bool value);
	/// The armour screen on one slot, seen from a view (none: the camera
	/// stays), closing the menu the slot was chosen from.
	void SendToUpgrade(UIUpgradeManager::Mode mode, void (CameraManagerMM::*view)(),
	                   void (MainMenuManager::*closeMenu)(bool));
	/// The shop's list of weapons or shields, seen from its view.
	void SendToShop(bool weapons, void (CameraManagerMM::*view)());
	void MoveCamera(void (CameraManagerMM::*view)());
	SettingValueManager& Settings();
};

} // namespace Rukkus
