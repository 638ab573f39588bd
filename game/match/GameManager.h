#pragma once

#include "core/Singleton.h"

#include "eng/AudioClip.h"

#include <cstdint>
#include <vector>

namespace eng
{
class Button;
class ComponentRegistry;
class Label;
class Panel;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

class CharacterStatsManager;
class LoadScene;

/// The match state: kills turn into score and saved gold, the last kill opens
/// the win screen and advances the saved level, a rewarded video on the win
/// screen pays the match's gold once more, the pause screen stops time, and
/// the match is left by restarting it or for the menu. Unlike other
/// singletons it does not remove a second instance: the instance is
/// whichever the first GetInstance finds.
class GameManager : public Singleton<GameManager>
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// The saved profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> characterStatsManager;
	/// The win screen's offer of the rewarded video; hidden once pressed.
	eng::Ref<eng::Button> rewardButton;
	/// Changes scenes; the one on this object unless scene data names one.
	eng::Ref<LoadScene> loadScene;
	eng::Ref<eng::Panel> pauseCanvas;
	/// Shown when the rewarded video was not watched to the end.
	eng::Ref<eng::Panel> noAdsCanvas;
	eng::Ref<eng::Panel> winCanvas;
	/// The win screen's gold of the match.
	eng::Ref<eng::Label> txtGotGold;
	/// "Level N" of this match.
	eng::Ref<eng::Label> txtLevel;
	/// Button and event sounds, played on audioSources.
	std::vector<eng::AudioClipRef> clips;
	eng::Ref<eng::SoundEmitter> audioSources;
	/// Sum of this match's kill rewards; not saved.
	int32_t score = 0;
	/// Level number of this match, read from the profile at creation.
	int32_t level = 0;

	/// Takes the profile and the scene changer, reads the level and shows it.
	void OnCreate() override;

	/// Adds a kill reward to the score and, at once, to the saved gold.
	void AddScore(int32_t val);
	/// Opens the win screen when no enemy is left (val 0 or less).
	void CheckWinState(int32_t val);
	/// Shows or hides the win screen; showing it saves the next level and
	/// shows the match's gold.
	void OpenWin(bool val);
	void ShowRewardinWin();
	/// The reward button's action: hides the button for the rest of the
	/// match and asks for a rewarded video.
	void CheckRewarded();
	/// The rewarded video was watched to the end: the gold shown doubles and
	/// the match's gold is paid a second time.
	void ShowReward();
	/// Shows or hides the notice that the video was not watched to the end.
	void ShowFailed(bool val);
	/// Shows or hides the pause screen and stops or restarts time.
	void OpenPause(bool val);
	/// Time runs again and the match starts anew at once.
	void RestartScene();
	/// Time runs again and the menu loads through the loading panel.
	void MainMenuScene();
	/// One of the clips at random, as a one-shot.
	void PlaySfx();

private:
	CharacterStatsManager& Profile();
};

} // namespace Rukkus
