/*
 * Tracks in game time how long each emitter still sounds, and passes the actual playback to the
 * current backend if there is one. Play and PlayOneShot raise m_remaining before they look at the
 * backend, so the timing is the same without an audio device. At the end of a frame, AudioSystem
 * places the listener at the main camera, then ages each emitter and refreshes its voices.
 */
#include "eng/SoundEmitter.h"

#include "audio/AudioBackend.h"

#include "eng/Camera.h"
#include "eng/Engine.h"

#include <algorithm>

namespace eng
{

namespace
{

// Not owned: whoever sets a backend must clear it before the backend dies, as OpenAlBackend's
// destructor does.
AudioBackend* s_backend = nullptr;
float s_listenerVolume = 1.0f;

} // namespace

void AudioBackend::SetCurrent(AudioBackend* backend) { s_backend = backend; }

AudioBackend* AudioBackend::GetCurrent() { return s_backend; }

void AudioListener::SetVolume(float volume) { s_listenerVolume = Clamp01(volume); }

float AudioListener::GetVolume() { return s_listenerVolume; }

void SoundEmitter::OnStart()
{
	if (playOnStart)
		Play();
}

void SoundEmitter::Play()
{
	if (s_backend != nullptr && m_mainVoice >= 0)
		s_backend->Stop(m_mainVoice);
	m_mainVoice = -1;
	m_looping = false;
	if (clip == nullptr)
		return;
	m_looping = loop || clip->loop;
	// The longer time wins: with 3 seconds of a one-shot left, starting a 1 second clip leaves
	// m_remaining at 3.
	m_remaining = std::max(m_remaining, clip->GetDuration());
	if (s_backend != nullptr)
	{
		const float gain = volume * (ignoreListenerVolume ? 1.0f : s_listenerVolume);
		m_mainVoice = s_backend->Play(clip, m_looping, spatial, GetSceneObject().GetPosition(), gain, minDistance);
	}
}

void SoundEmitter::PlayOneShot(const AudioClipRef& oneShot, float volumeScale)
{
	if (oneShot == nullptr)
		return;
	m_remaining = std::max(m_remaining, oneShot->GetDuration());
	if (s_backend == nullptr)
		return;
	const float gain = volume * volumeScale * (ignoreListenerVolume ? 1.0f : s_listenerVolume);
	const int voice = s_backend->Play(oneShot, false, spatial, GetSceneObject().GetPosition(), gain, minDistance);
	if (voice >= 0)
		m_voices.push_back(voice);
}

void SoundEmitter::Stop()
{
	if (s_backend != nullptr)
	{
		if (m_mainVoice >= 0)
			s_backend->Stop(m_mainVoice);
		for (int voice : m_voices)
			s_backend->Stop(voice);
	}
	m_mainVoice = -1;
	m_voices.clear();
	m_remaining = 0.0f;
	m_looping = false;
}

void SoundEmitter::OnDestroy() { Stop(); }

void SoundEmitter::Advance(float dt)
{
	m_remaining = std::max(0.0f, m_remaining - dt);
	// A looping clip outlasts its duration, so its voice is kept; otherwise Stop could no longer
	// reach it.
	if (m_remaining <= 0.0f && !m_looping)
	{
		// Game time says the clips are over; the device may trail by a frame.
		m_mainVoice = -1;
		m_voices.clear();
	}
}

void SoundEmitter::UpdateVoices()
{
	if (s_backend == nullptr)
		return;
	const float gain = volume * (ignoreListenerVolume ? 1.0f : s_listenerVolume);
	const Vec3 position = GetSceneObject().GetPosition();
	if (m_mainVoice >= 0)
		s_backend->Update(m_mainVoice, position, gain);
	for (int voice : m_voices)
		s_backend->Update(voice, position, gain);
}

void AudioSystem::EndFrame()
{
	if (s_backend != nullptr)
		if (const Camera* camera = Camera::GetMain(*m_scene))
			s_backend->SetListener(camera->GetSceneObject().GetPosition(), camera->GetSceneObject().GetRotation());
	const float dt = m_scene->GetEngine().GetTime().deltaTime;
	for (SoundEmitter* emitter : m_scene->FindComponents<SoundEmitter>(true))
	{
		// Advance goes first, so voices it drops are not updated again.
		emitter->Advance(dt);
		emitter->UpdateVoices();
	}
}

} // namespace eng
