/*
 * Owns an OpenAL backend and publishes it as the current one while the device lives.
 */
#include "eng/AudioDevice.h"

#include "audio/OpenAlBackend.h"

namespace eng
{

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& outError)
{
	auto backend = OpenAlBackend::Open(outError);
	if (backend == nullptr)
		return nullptr;
	AudioBackend::SetCurrent(backend.get());
	return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(backend)));
}

AudioDevice::AudioDevice(std::unique_ptr<OpenAlBackend> backend) : m_backend(std::move(backend)) {}

AudioDevice::~AudioDevice()
{
	// Runs before m_backend is freed; a backend set by someone else stays current.
	if (AudioBackend::GetCurrent() == m_backend.get())
		AudioBackend::SetCurrent(nullptr);
}

} // namespace eng
