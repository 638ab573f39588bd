#pragma once

#include <memory>
#include <string>

namespace eng
{

class OpenAlBackend;

/// The audio device on its own, for runs without a window that must still
/// play sound, such as a headless run recorded through OpenAL Soft's wave
/// driver (ALSOFT_DRIVERS=wave and ALSOFT_CONF naming the file). While it is
/// open every emitter plays through it.
class AudioDevice
{
public:
	/// Opens the default device; nullptr with the reason when there is none.
	static std::unique_ptr<AudioDevice> Open(std::string& outError);
	~AudioDevice();
	AudioDevice(const AudioDevice&) = delete;
	AudioDevice& operator=(const AudioDevice&) = delete;

private:
	explicit AudioDevice(std::unique_ptr<OpenAlBackend> backend);
	std::unique_ptr<OpenAlBackend> m_backend;
};

} // namespace eng
