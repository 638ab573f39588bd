// The menu scene "2. MainMenu" as the player finds it: the stored settings on
// its sliders and toggles and in the sound, the menus switching with the
// camera gliding to each part's view, the privacy link, and the fighter on
// the stage looking after the pointer.

#include "control/RK_Controller.h"
#include "menus/ItemLock.h"
#include "menus/MainMenuManager.h"
#include "menus/ShopManager.h"
#include "menus/UIUpgradeManager.h"
#include "profile/CharacterStatsManager.h"
#include "profile/SettingValueManager.h"

#include "eng/Browser.h"
#include "eng/Camera.h"
#include "eng/PreferencesStore.h"
#include "eng/Presentation.h"
#include "eng/Quality.h"
#include "eng/Screen.h"
#include "eng/SoundEmitter.h"
#include "eng/UiActions.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Rukkus;

class MainMenu : public ::testing::Test
{
protected:
	/// The menu scene with a music object as the loading scene leaves one,
	/// over the profile as it stands; the first frame has run.
	void Open()
	{
		// Sounds end in game time with the audio system there.
		eng::InstallPresentationSystems(world.Fixture().GetEngine());
		world.LoadFile("scenes/MainMenu.json");
		eng::SceneObject& music = world.GetScene().CreateObject("Music");
		music.tag = "Music";
		musicEmitter = &music.AddComponent<eng::SoundEmitter>();
		world.Steps(1);
	}
	MainMenuManager& Menu() { return *MainMenuManager::GetInstance(); }
	eng::Panel& Panel(const char* name) { return *world.Fixture().Get<eng::Panel>(std::string("Menu/") + name); }
	template <class T> T& Control(const char* path) { return *world.Fixture().Get<T>(std::string("Menu/") + path); }
	eng::SceneObject& Camera() { return eng::Camera::GetMain(world.GetScene())->GetSceneObject(); }
	eng::SceneObject& View(const char* name) { return *world.Fixture().Find(std::string("CameraViews/") + name); }
	eng::SoundEmitter& MenuSound() { return *world.Fixture().Get<eng::SoundEmitter>("Managers"); }
	/// Lets the menu sounds already playing end.
	void LetSoundsEnd()
	{
		world.Steps(10);
		ASSERT_FALSE(MenuSound().IsPlaying());
	}
	void Click(eng::Button& button) { button.OnPointerClick(std::make_shared<eng::PointerEventData>()); }
	/// The volumes and the quality level belong to the process, not the scene.
	void TearDown() override
	{
		eng::AudioListener::SetVolume(1.0f);
		eng::Quality::SetLevel(1);
	}

	eng::PreferencesStore store;
	gametest::FighterWorld world;
	eng::Ref<eng::SoundEmitter> musicEmitter;
};

TEST_F(MainMenu, AFreshProfileOpensOnTheMainMenuAtLowQualityAndFullVolume)
{
	eng::Quality::SetLevel(1);
	Open();
	EXPECT_TRUE(Panel("Main").IsShown());
	for (const char* hidden : {"Customise", "Shoulders", "Knees", "Armour", "Shop", "Armoury", "Settings", "Loading"})
		EXPECT_FALSE(Panel(hidden).IsShown()) << hidden;
	EXPECT_TRUE(MenuSound().IsPlaying()) << "opening the menu clicks";

	EXPECT_TRUE(Control<eng::Toggle>("Settings/Low").isOn);
	EXPECT_FALSE(Control<eng::Toggle>("Settings/Medium").isOn);
	EXPECT_FALSE(Control<eng::Toggle>("Settings/High").isOn);
	EXPECT_EQ(eng::Quality::GetLevel(), 0) << "the toggle switched on applies its level";
	EXPECT_FLOAT_EQ(Control<eng::Slider>("Settings/Music").value, 1.0f);
	EXPECT_FLOAT_EQ(Control<eng::Slider>("Settings/Effects").value, 1.0f);
	EXPECT_FLOAT_EQ(eng::AudioListener::GetVolume(), 1.0f);
	EXPECT_FLOAT_EQ(musicEmitter->volume, 1.0f);
	EXPECT_TRUE(musicEmitter->ignoreListenerVolume) << "the music has a slider of its own";
}

TEST_F(MainMenu, StoredSettingsAreShownAndApplied)
{
	store.SetInt(SettingValueManager::SELECTEDGRAPHICSKEY, 2);
	store.SetFloat(SettingValueManager::CURRENTVOLUMEMUSIC, 0.3f);
	store.SetFloat(SettingValueManager::CURRENTVOLUMESFX, 0.5f);
	Open();
	EXPECT_TRUE(Control<eng::Toggle>("Settings/High").isOn);
	EXPECT_FALSE(Control<eng::Toggle>("Settings/Low").isOn);
	EXPECT_EQ(eng::Quality::GetLevel(), 2);
	EXPECT_FLOAT_EQ(Control<eng::Slider>("Settings/Music").value, 0.3f);
	EXPECT_FLOAT_EQ(Control<eng::Slider>("Settings/Effects").value, 0.5f);
	EXPECT_FLOAT_EQ(musicEmitter->volume, 0.3f);
	EXPECT_FLOAT_EQ(eng::AudioListener::GetVolume(), 0.5f);
	EXPECT_EQ(store.GetInt(SettingValueManager::SELECTEDGRAPHICSKEY), 2);
}

// Each slider moves one sound: the effects slider every sound but the music
// (the listener volume, which the music ignores), the music slider only the
// music. Both store as they move.
TEST_F(MainMenu, TheVolumeSlidersEachMoveTheirOwnSoundsAndStore)
{
	Open();
	Control<eng::Slider>("Settings/Effects").SetValue(0.0f);
	EXPECT_FLOAT_EQ(eng::AudioListener::GetVolume(), 0.0f);
	EXPECT_FLOAT_EQ(musicEmitter->volume, 1.0f);
	EXPECT_FLOAT_EQ(store.GetFloat(SettingValueManager::CURRENTVOLUMESFX, -1.0f), 0.0f);

	Control<eng::Slider>("Settings/Effects").SetValue(1.0f);
	Control<eng::Slider>("Settings/Music").SetValue(0.0f);
	EXPECT_FLOAT_EQ(musicEmitter->volume, 0.0f);
	EXPECT_FLOAT_EQ(eng::AudioListener::GetVolume(), 1.0f);
	EXPECT_FLOAT_EQ(store.GetFloat(SettingValueManager::CURRENTVOLUMEMUSIC, -1.0f), 0.0f);

	Menu().ApplySettingMusic(0.7f);
	EXPECT_FLOAT_EQ(musicEmitter->volume, 0.7f);
	EXPECT_FLOAT_EQ(store.GetFloat(SettingValueManager::CURRENTVOLUMEMUSIC, -1.0f), 0.0f) << "applied, not stored";
}

// Switching a graphics toggle off calls its operation with false: nothing is
// played, applied or stored. Switching another on does all three.
TEST_F(MainMenu, AGraphicsToggleActsOnlyWhenSwitchedOn)
{
	Open();
	LetSoundsEnd();
	Menu().SetGraphicsValueHigh(false);
	EXPECT_FALSE(MenuSound().IsPlaying());
	EXPECT_EQ(eng::Quality::GetLevel(), 0);
	EXPECT_FALSE(store.HasKey(SettingValueManager::SELECTEDGRAPHICSKEY) &&
	             store.GetInt(SettingValueManager::SELECTEDGRAPHICSKEY) != 0);

	Control<eng::Toggle>("Settings/Medium").OnPointerClick(std::make_shared<eng::PointerEventData>());
	EXPECT_FALSE(Control<eng::Toggle>("Settings/Low").isOn) << "the toggles are one group";
	EXPECT_TRUE(MenuSound().IsPlaying());
	EXPECT_EQ(eng::Quality::GetLevel(), 1);
	EXPECT_EQ(store.GetInt(SettingValueManager::SELECTEDGRAPHICSKEY), 1);
}

// The left shoulder is dressed from the view named for the right one; the
// armour screen opens on that slot and both menus it came through close.
TEST_F(MainMenu, TheLeftShoulderIsSeenFromTheRightShoulderView)
{
	Open();
	Click(Control<eng::Button>("Main/Customise"));
	Click(Control<eng::Button>("Customise/Shoulders"));
	EXPECT_TRUE(Panel("Shoulders").IsShown());
	EXPECT_FALSE(Panel("Customise").IsShown());
	Click(Control<eng::Button>("Shoulders/Left"));
	EXPECT_TRUE(Panel("Armour").IsShown());
	EXPECT_FALSE(Panel("Shoulders").IsShown());
	EXPECT_FALSE(Panel("Customise").IsShown());
	EXPECT_EQ(UIUpgradeManager::GetInstance()->mode, UIUpgradeManager::Mode::leftShoulder);
	world.Fixture().GetTestEngine().Simulate(1.6f);
	EXPECT_LT(eng::Distance(Camera().GetPosition(), View("RightShoulderPos").GetPosition()), 1e-3f);

	// Back on the customise menu the camera returns to the main view.
	Click(Control<eng::Button>("Armour/Back"));
	EXPECT_FALSE(Panel("Armour").IsShown());
	EXPECT_TRUE(Panel("Customise").IsShown());
	world.Fixture().GetTestEngine().Simulate(1.6f);
	EXPECT_LT(eng::Distance(Camera().GetPosition(), View("MainPos").GetPosition()), 1e-3f);
}

// The shield entry opens the buy panel on the shield stand with the stored
// shield, and closes the shop menu.
TEST_F(MainMenu, TheShieldEntryOpensTheBuyPanelOnTheStoredShield)
{
	CharacterStatsManager().SetChoosenShield(2);
	Open();
	Click(Control<eng::Button>("Main/Shop"));
	Click(Control<eng::Button>("Shop/Shields"));
	EXPECT_TRUE(Panel("Armoury").IsShown());
	EXPECT_FALSE(Panel("Shop").IsShown());
	const ShopManager& shop = *ShopManager::GetInstance();
	EXPECT_FALSE(shop.isWeapon);
	EXPECT_EQ(shop.counterShield, 2);
	EXPECT_TRUE(world.Fixture().Find("ShieldStand")->IsActiveSelf());
	EXPECT_FALSE(world.Fixture().Find("WeaponStand")->IsActiveSelf());
}

// A shield equipped in the shop is on the fighter on the stage at once, and
// stays on once the player leaves the armoury.
TEST_F(MainMenu, EquippingAShieldPutsItOnTheFighterAtOnce)
{
	store.SetInt("UNLOCKEDKITESHIELD", 1);
	Open();
	Click(Control<eng::Button>("Main/Shop"));
	Click(Control<eng::Button>("Shop/Shields"));
	Click(Control<eng::Button>("Armoury/Next"));
	world.Steps(1);
	Click(Control<eng::Button>("Armoury/Shields/KiteShield/Equip"));
	const std::string shields = "Player/Player_Container/HandLeft/Shield/";
	EXPECT_TRUE(world.Fixture().Find(shields + "KiteShield")->IsActiveSelf());
	EXPECT_FALSE(world.Fixture().Find(shields + "RoundShield")->IsActiveSelf());
	Click(Control<eng::Button>("Armoury/Back"));
	EXPECT_TRUE(world.Fixture().Find(shields + "KiteShield")->IsActiveSelf());
	EXPECT_FALSE(world.Fixture().Find(shields + "RoundShield")->IsActiveSelf());
	EXPECT_TRUE(Panel("Shop").IsShown());
}

// Without a customisation panel OpenCostumize does nothing at all, not even
// the camera move; the other panel operations skip the missing panel only.
TEST_F(MainMenu, AMissingCustomisationPanelMakesOpenCostumizeDoNothing)
{
	Open();
	MainMenuManager& menu = Menu();
	menu.customCanvas = nullptr;
	menu.SendAsHeadArmor(); // the camera heads for the head view
	world.Fixture().GetTestEngine().Simulate(1.6f);
	menu.OpenCostumize(true);
	world.Fixture().GetTestEngine().Simulate(1.6f);
	EXPECT_LT(eng::Distance(Camera().GetPosition(), View("HeadPos").GetPosition()), 1e-3f);

	menu.selectedCanvas = nullptr;
	menu.uiMode->mode = UIUpgradeManager::Mode::skin;
	menu.SendAsLeftKnee();
	EXPECT_EQ(menu.uiMode->mode, UIUpgradeManager::Mode::leftKnee) << "the rest of the operation still runs";
}

// The privacy link hands its own address to the browser; nothing but a web
// address is ever opened.
TEST_F(MainMenu, ThePrivacyLinkOpensItsWebAddressOnly)
{
	std::vector<std::vector<std::string>> launched;
	eng::Browser::SetLauncher(
	    [&](const std::vector<std::string>& argv)
	    {
		    launched.push_back(argv);
		    return true;
	    });
	Open();
	Click(Control<eng::Button>("Main/Privacy"));
	Menu().OpenPP("file:///etc/passwd");
	eng::Browser::SetLauncher({});
	ASSERT_EQ(launched.size(), 1u);
	EXPECT_EQ(launched[0].back(), Control<eng::Button>("Main/Privacy").onClickBindings[0].argument.text);
}

// Every button, toggle and slider of the menu calls an operation that exists;
// the buttons of the shop and the armour screen are wired by their components
// instead, a shop item's lock when its item first shows.
TEST_F(MainMenu, EveryControlIsBoundToAnOperation)
{
	Open();
	std::vector<const std::vector<eng::UiBinding>*> bindings;
	for (const eng::Button* button : world.GetScene().FindComponents<eng::Button>(true))
	{
		const std::string path = button->GetSceneObject().GetPath();
		if (path == "Menu/Loading/Continue")
			continue;
		if (button->onClickBindings.empty())
			EXPECT_TRUE(!button->onClick.empty() || button->GetComponent<ItemLock>() != nullptr) << path;
		else
			bindings.push_back(&button->onClickBindings);
	}
	for (const eng::Toggle* toggle : world.GetScene().FindComponents<eng::Toggle>(true))
		bindings.push_back(&toggle->onValueChangedBindings);
	for (const eng::Slider* slider : world.GetScene().FindComponents<eng::Slider>(true))
		bindings.push_back(&slider->onValueChangedBindings);
	for (const auto* list : bindings)
	{
		EXPECT_FALSE(list->empty());
		for (const eng::UiBinding& binding : *list)
		{
			EXPECT_TRUE(eng::UiActions::IsRegistered(binding.action)) << binding.action;
			EXPECT_NE(binding.target.Get(), nullptr) << binding.action;
		}
	}
	EXPECT_GE(bindings.size(), 25u);
}

// The fighter's head follows a point that drifts after the pointer: to the
// camera's right when the pointer goes to the right of the screen.
TEST_F(MainMenu, TheFightersHeadFollowsThePointer)
{
	Open();
	world.Steps(20);
	RK_Controller& controller = *world.Fighter("Player").controller;
	eng::SceneObject& gaze = *world.Fixture().Find("Gaze");
	EXPECT_TRUE(controller.headTracking);
	EXPECT_EQ(controller.trackObject.Get(), &gaze);

	const eng::Vec3 rest = gaze.GetPosition();
	const eng::Vec2 screen = eng::Screen::GetSize();
	world.Fixture().GetEngine().GetInput().FeedMousePosition({screen.x * 0.95f, screen.y * 0.5f});
	world.Steps(60);
	const float toTheRight = eng::Dot(gaze.GetPosition() - rest, Camera().Right());
	EXPECT_GT(toTheRight, 1.0f);
	EXPECT_TRUE(controller.headTracking);
	EXPECT_TRUE(world.Read("Player").balanced) << "it stands still on the stage";
}

} // namespace
