#pragma once

#include "audio/AudioBackend.h"

#include "eng/AudioClip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng
{

/// Sound through OpenAL Soft: one buffer per clip, a fixed pool of sources.
class OpenAlBackend final : public AudioBackend
{
public:
	/// Opens the default device; nullptr with the reason when there is none.
	static std::unique_ptr<OpenAlBackend> Open(std::string& outError);
	~OpenAlBackend() override;

	int Play(const AudioClipRef& clip, bool loop, bool spatial, Vec3 position, float gain, float minDistance) override;
	void Update(int voice, Vec3 position, float gain) override;
	void Stop(int voice) override;
	bool IsVoicePlaying(int voice) const override;
	void SetListener(Vec3 position, Quat rotation) override;

private:
	OpenAlBackend(ALCdevice* device, ALCcontext* context);
	ALuint BufferOf(const AudioClipRef& clip);

	ALCdevice* m_device;
	ALCcontext* m_context;
	std::vector<ALuint> m_sources;
	struct Buffer
	{
		std::weak_ptr<const AudioClip> clip;
		ALuint buffer = 0;
	};
	std::map<const AudioClip*, Buffer> m_buffers;
};

} // namespace eng
