#pragma once

#include "core/Singleton.h"

#include "eng/AudioClip.h"

#include <cstdint>
#include <vector>

namespace eng
{
class Label;
class Panel;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

class CharacterStatsManager;

/// The match state: kills turn into score and saved gold, the last kill opens
/// the win screen and advances the saved level, and the pause screen stops
/// time. Unlike other singletons it does not remove a second instance: the
/// instance is whichever the first GetInstance finds.
class GameManager : public Singleton<GameManager>
{
public:
	/// The saved profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> characterStatsManager;
	eng::Ref<eng::Panel> pauseCanvas;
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

	/// Takes the profile, reads the level and shows it.
	void OnCreate() override;

	/// Adds a kill reward to the score and, at once, to the saved gold.
	void AddScore(int32_t val);
	/// Opens the win screen when no enemy is left (val 0 or less).
	void CheckWinState(int32_t val);
	/// Shows or hides the win screen; showing it saves the next level and
	/// shows the match's gold.
	void OpenWin(bool val);
	void ShowRewardinWin();
	/// Shows or hides the pause screen and stops or restarts time.
	void OpenPause(bool val);
	/// One of the clips at random, as a one-shot.
	void PlaySfx();

private:
	CharacterStatsManager& Profile();
};

} // namespace Rukkus
