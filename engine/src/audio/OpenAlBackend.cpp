/*
 * Plays clips on a fixed pool of OpenAL sources, where a voice number is simply the index of a
 * source in m_sources. Play takes a source that is not playing, binds the buffer that BufferOf
 * finds or uploads for the clip, and hands back the index for Update, Stop and IsVoicePlaying. An
 * index stays valid for the life of the object, but once its sound has ended a later Play may give
 * the same number to another sound.
 */
#include "audio/OpenAlBackend.h"

namespace eng
{

namespace
{

// Enough for a brawl: punches, hits, shots and the music at once.
constexpr int cSourceCount = 32;

/// OpenAL's frame is right-handed with -z forward; the world's is z forward.
void ToAl(Vec3 v, ALfloat out[3])
{
	out[0] = v.x;
	out[1] = v.y;
	out[2] = -v.z;
}

} // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::string& outError)
{
	ALCdevice* device = alcOpenDevice(nullptr);
	if (device == nullptr)
	{
		outError = "no audio device";
		return nullptr;
	}
	ALCcontext* context = alcCreateContext(device, nullptr);
	// The null test must come first: alcMakeContextCurrent accepts null and would report success
	// with no context at all.
	if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE)
	{
		outError = "cannot create an audio context";
		if (context != nullptr)
			alcDestroyContext(context);
		alcCloseDevice(device);
		return nullptr;
	}
	return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context)
{
	m_sources.resize(cSourceCount);
	alGenSources(cSourceCount, m_sources.data());
	alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenAlBackend::~OpenAlBackend()
{
	if (GetCurrent() == this)
		SetCurrent(nullptr);
	// Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
	// to a source. Both need the context, which is therefore released after them.
	alSourceStopv(static_cast<ALsizei>(m_sources.size()), m_sources.data());
	alDeleteSources(static_cast<ALsizei>(m_sources.size()), m_sources.data());
	for (auto& [key, buffer] : m_buffers)
		alDeleteBuffers(1, &buffer.buffer);
	alcMakeContextCurrent(nullptr);
	alcDestroyContext(m_context);
	alcCloseDevice(m_device);
}

ALuint OpenAlBackend::BufferOf(const AudioClipRef& clip)
{
	for (auto it = m_buffers.begin(); it != m_buffers.end();)
	{
		// A clip that is gone frees its buffer, unless a source still plays it.
		if (it->second.clip.expired())
		{
			bool used = false;
			for (ALuint source : m_sources)
			{
				ALint bound = 0;
				alGetSourcei(source, AL_BUFFER, &bound);
				used = used || static_cast<ALuint>(bound) == it->second.buffer;
			}
			if (!used)
			{
				alDeleteBuffers(1, &it->second.buffer);
				it = m_buffers.erase(it);
				continue;
			}
		}
		++it;
	}
	const auto it = m_buffers.find(clip.get());
	// A new clip can be allocated at the address of a dead one, so a matching key counts only
	// while the stored weak pointer is alive.
	if (it != m_buffers.end() && !it->second.clip.expired())
		return it->second.buffer;
	Buffer buffer;
	buffer.clip = clip;
	alGenBuffers(1, &buffer.buffer);
	alBufferData(buffer.buffer, AL_FORMAT_MONO16, clip->samples.data(),
	             static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
	m_buffers[clip.get()] = buffer;
	return buffer.buffer;
}

int OpenAlBackend::Play(const AudioClipRef& clip, bool loop, bool spatial, Vec3 position, float gain, float minDistance)
{
	if (clip == nullptr || clip->samples.empty())
		return -1;
	for (size_t i = 0; i < m_sources.size(); ++i)
	{
		const ALuint source = m_sources[i];
		ALint state = AL_STOPPED;
		alGetSourcei(source, AL_SOURCE_STATE, &state);
		if (state == AL_PLAYING)
			continue;
		alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
		alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
		// Update reads this flag back from the source, so it has to be set before the call below.
		// A non-spatial sound then sits at the listener's own position.
		alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
		// With OpenAL's default rolloff of 1, a minDistance of 2 gives full gain up to 2 units and
		// 2 / (2 + (4 - 2)) = 0.5 at 4 units. The floor keeps the reference distance above zero.
		alSourcef(source, AL_REFERENCE_DISTANCE, std::max(minDistance, 0.01f));
		const int voice = static_cast<int>(i);
		Update(voice, spatial ? position : Vec3{}, gain);
		alSourcePlay(source);
		return voice;
	}
	return -1;
}

void OpenAlBackend::Update(int voice, Vec3 position, float gain)
{
	if (voice < 0 || voice >= static_cast<int>(m_sources.size()))
		return;
	const ALuint source = m_sources[static_cast<size_t>(voice)];
	ALint relative = AL_FALSE;
	alGetSourcei(source, AL_SOURCE_RELATIVE, &relative);
	ALfloat p[3];
	ToAl(relative == AL_TRUE ? Vec3{} : position, p);
	alSourcefv(source, AL_POSITION, p);
	alSourcef(source, AL_GAIN, Clamp01(gain));
}

void OpenAlBackend::Stop(int voice)
{
	if (voice >= 0 && voice < static_cast<int>(m_sources.size()))
		alSourceStop(m_sources[static_cast<size_t>(voice)]);
}

bool OpenAlBackend::IsVoicePlaying(int voice) const
{
	if (voice < 0 || voice >= static_cast<int>(m_sources.size()))
		return false;
	ALint state = AL_STOPPED;
	alGetSourcei(m_sources[static_cast<size_t>(voice)], AL_SOURCE_STATE, &state);
	return state == AL_PLAYING;
}

void OpenAlBackend::SetListener(Vec3 position, Quat rotation)
{
	ALfloat p[3];
	ToAl(position, p);
	alListenerfv(AL_POSITION, p);
	ALfloat orientation[6];
	ToAl(rotation * Vec3::Forward(), orientation);
	ToAl(rotation * Vec3::Up(), orientation + 3);
	alListenerfv(AL_ORIENTATION, orientation);
}

} // namespace eng
