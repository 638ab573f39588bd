#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/Scene.h"

#include <vector>

namespace eng
{

/// Plays clips at its object's position (or flat, when not spatial).
///
/// IsPlaying follows the clip's duration in scaled game time, with or without
/// an audio device, so game code that waits for a clip to end behaves the
/// same in headless runs.
class SoundEmitter : public Component
{
public:
	AudioClipRef clip;
	/// 0..1.
	float volume = 1.0f;
	bool loop = false;
	bool playOnStart = false;
	/// Heard from its position (louder near the listener) rather than flat.
	bool spatial = true;
	/// Not scaled by the global listener volume (music has its own slider).
	bool ignoreListenerVolume = false;
	/// Metres within which a spatial sound plays at full volume.
	float minDistance = 2.0f;

	/// Plays clip from the start (replacing what this emitter played by Play).
	void Play();
	/// Plays another clip once on top of whatever is playing.
	void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
	void Stop();
	bool IsPlaying() const { return m_remaining > 0.0f || m_looping; }

	void OnStart() override;
	void OnDestroy() override;

private:
	friend class AudioSystem;
	void Advance(float dt);
	void UpdateVoices();
	int m_mainVoice = -1;
	std::vector<int> m_voices;
	float m_remaining = 0.0f;
	bool m_looping = false;
};

/// The global listener: the main camera's ears, and the volume of every
/// emitter that does not ignore it.
class AudioListener
{
public:
	/// 0..1, default 1.
	static void SetVolume(float volume);
	static float GetVolume();
};

/// Moves the listener with the main camera and keeps every emitter's voices
/// in place and at the right volume; ends clips in game time.
class AudioSystem : public SceneSystem
{
public:
	explicit AudioSystem(Scene& scene) : m_scene(&scene) {}
	void EndFrame() override;

private:
	Scene* m_scene;
};

} // namespace eng
