#pragma once

#include "core/Singleton.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// The saved settings: graphics quality and the music and effects volumes.
/// Its first instance outlives every scene change, so one placed in a later
/// scene removes itself as a duplicate. Every call goes straight to the
/// preferences store.
class SettingValueManager : public Singleton<SettingValueManager>
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	static constexpr const char* SELECTEDGRAPHICSKEY = "SELECTEDGRAPHICSKEY";
	static constexpr const char* CURRENTVOLUMEMUSIC = "CURRENTVOLUMEMUSIC";
	static constexpr const char* CURRENTVOLUMESFX = "CURRENTVOLUMESFX";

	/// Kept alive across scene loads from the first frame on.
	void OnStart() override;

	/// 0 low, 1 medium, 2 high; low on a fresh profile.
	int GetCurrentGraphics() const;
	void SetCurrentGraphics(int val);
	/// 0 silent to 1 full; full on a fresh profile.
	float GetCurrentMusicVolume() const;
	void SetCurrentMusicVolume(float val);
	/// Everything but the music, 0 silent to 1 full; full on a fresh profile.
	float GetCurrentSFXVolume() const;
	void SetCurrentSFXVolume(float val);
};

} // namespace Rukkus
