/*
 * Holds the match's score and level and drives its screens. AddScore raises the score and the
 * saved gold together; a win shows that score and saves the next level, and ShowReward pays the
 * score a second time. The button handlers play a sound first, then change a panel, the pause or
 * the scene. Saved values go through Profile(), which looks the profile up on each call.
 */
#include "match/GameManager.h"

#include "core/SaturatingAdd.h"
#include "core/UiActionTable.h"
#include "effects/RK_Sound.h"
#include "menus/AdsShowManager.h"
#include "menus/LoadScene.h"
#include "menus/SceneNames.h"
#include "menus/ShowPanel.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Pause.h"
#include "eng/Scene.h"
#include "eng/SceneManager.h"
#include "eng/SoundEmitter.h"
#include "eng/UiAnimator.h"
#include "eng/UiControls.h"

#include <string>

namespace Rukkus
{

void GameManager::OnCreate()
{
	// A loader named by scene data wins over one on this object; with neither, MainMenuScene only
	// plays its sound and lifts the pause.
	if (loadScene == nullptr)
		loadScene = GetComponent<LoadScene>();
	level = Profile().GetCurrentLevel();
	if (eng::Label* label = txtLevel.Get())
		label->text = "Level " + std::to_string(level);
}

CharacterStatsManager& GameManager::Profile() { return *CharacterStatsManager::NamedOrShared(characterStatsManager); }

void GameManager::AddScore(int32_t val)
{
	score = SaturatingAdd(score, val);
	CharacterStatsManager& profile = Profile();
	profile.SetOwnedMoney(SaturatingAdd(profile.GetOwnedMoney(), val));
}

void GameManager::CheckWinState(int32_t val)
{
	// Zero or less wins, so 0 opens the screen and 1 does nothing.
	if (val <= 0)
		OpenWin(true);
}

void GameManager::OpenWin(bool val)
{
	PlaySfx();
	ShowPanel(winCanvas, val);
	if (!val)
		return;
	// The label keeps this match's number; the next match shows the new one.
	level = SaturatingAdd(level, 1);
	Profile().SetCurrentLevel(level);
	ShowRewardinWin();
}

void GameManager::ShowRewardinWin()
{
	if (eng::Label* label = txtGotGold.Get())
		label->text = std::to_string(score);
}

void GameManager::CheckRewarded()
{
	PlaySfx();
	// Hidden before the ad is requested, so the same button can't be pressed for a second one.
	if (eng::Button* button = rewardButton.Get())
		button->GetSceneObject().SetActive(false);
	if (AdsShowManager* ads = GetComponent<AdsShowManager>())
		ads->ShowRewarded();
}

void GameManager::ShowReward()
{
	eng::Label* label = txtGotGold.Get();
	if (label != nullptr)
	{
		if (eng::UiAnimator* animator = label->GetComponent<eng::UiAnimator>())
			animator->Play("Scored");
		// With a score of 210 the label reads 420, but score itself stays 210, so the payment
		// below adds just the second 210.
		label->text = std::to_string(SaturatingAdd(score, score));
	}
	// The first half of the doubled gold was paid kill by kill.
	CharacterStatsManager& profile = Profile();
	profile.SetOwnedMoney(SaturatingAdd(profile.GetOwnedMoney(), score));
}

void GameManager::ShowFailed(bool val) { ShowPanel(noAdsCanvas, val); }

void GameManager::OpenPause(bool val)
{
	PlaySfx();
	ShowPanel(pauseCanvas, val);
	// False both hides the panel and resumes play, so one action serves pausing and resuming.
	eng::Pause::SetPaused(GetScene().GetEngine(), val);
}

void GameManager::RestartScene()
{
	PlaySfx();
	// The pause is set on the engine, not on the scene, so it is lifted before the load rather
	// than left for the next scene.
	eng::Pause::SetPaused(GetScene().GetEngine(), false);
	if (eng::SceneManager::HasCurrent())
		eng::SceneManager::Current().LoadScene(cGameplayScene);
}

void GameManager::MainMenuScene()
{
	PlaySfx();
	eng::Pause::SetPaused(GetScene().GetEngine(), false);
	if (LoadScene* loader = loadScene.Get())
		loader->LoadSceneMatchToMainMenu(false);
}

void GameManager::PlaySfx() { RK_Sound::PlayOneOf(audioSources.Get(), clips); }

void GameManager::Register(eng::ComponentRegistry& registry)
{
	using G = GameManager;
	registry.Register<G>("GameManager")
	    .Field("characterStatsManager", &G::characterStatsManager)
	    .Field("rewardButton", &G::rewardButton)
	    .Field("loadScene", &G::loadScene)
	    .Field("pauseCanvas", &G::pauseCanvas)
	    .Field("noAdsCanvas", &G::noAdsCanvas)
	    .Field("winCanvas", &G::winCanvas)
	    .Field("txtGotGold", &G::txtGotGold)
	    .Field("txtLevel", &G::txtLevel)
	    .Field("clips", &G::clips)
	    .Field("audioSources", &G::audioSources);
	// What the buttons of the match screens may be bound to.
	RegisterUiActions<G, bool>(
	    "GameManager", {{"OpenPause", &G::OpenPause}, {"OpenWin", &G::OpenWin}, {"ShowFailed", &G::ShowFailed}});
	// Kept apart from the table above because these handlers take no argument.
	RegisterUiActions<G>("GameManager", {{"CheckRewarded", &G::CheckRewarded},
	                                     {"RestartScene", &G::RestartScene},
	                                     {"MainMenuScene", &G::MainMenuScene}});
}

} // namespace Rukkus
