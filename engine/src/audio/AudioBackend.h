#pragma once

#include "eng/AudioClip.h"
#include "eng/Math.h"

namespace eng
{

/// Where sounds go: an OpenAL device, or nowhere (headless runs).
class AudioBackend
{
public:
	virtual ~AudioBackend() = default;
	/// Starts a voice; returns its id, or -1 when none is free.
	virtual int Play(const AudioClipRef& clip, bool loop, bool spatial, Vec3 position, float gain,
	                 float minDistance) = 0;
	virtual void Update(int voice, Vec3 position, float gain) = 0;
	virtual void Stop(int voice) = 0;
	/// The device still plays the voice (real time, not game time).
	virtual bool IsVoicePlaying(int voice) const = 0;
	virtual void SetListener(Vec3 position, Quat rotation) = 0;

	/// The backend every emitter plays through; nullptr plays nothing.
	static void SetCurrent(AudioBackend* backend);
	static AudioBackend* GetCurrent();
};

} // namespace eng
