/*
 * Opens an audio device for a headless run and holds that run to real time. One shared state links
 * the hooks: the start hook opens the device and notes the time, the frame hook waits for the wall
 * clock to catch up with the game, and the end hook closes the device.
 */
#include "HeadlessAudio.h"

#include "eng/AudioDevice.h"
#include "eng/Engine.h"
#include "eng/Runner.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace
{

struct HeadlessAudio
{
	bool wanted = false;
	std::unique_ptr<eng::AudioDevice> device;
	std::chrono::steady_clock::time_point start;
};

} // namespace

void InstallHeadlessAudio(eng::Runner& runner)
{
	auto audio = std::make_shared<HeadlessAudio>();
	runner.AddFlag("--audio", "headless: play through the audio device, in real time",
	               [audio] { audio->wanted = true; });
	runner.AddStartHook(
	    [audio](eng::RunContext& context)
	    {
		    // A windowed run opens its own device.
		    if (!audio->wanted || !context.options.headless)
			    return std::string();
		    std::string error;
		    audio->device = eng::AudioDevice::Open(error);
		    if (audio->device == nullptr)
			    return "cannot open the audio device: " + error;
		    audio->start = std::chrono::steady_clock::now();
		    return std::string();
	    });
	runner.AddFrameHook(
	    [audio](eng::RunContext& context)
	    {
		    if (audio->device == nullptr)
			    return;
		    const float gameSeconds = context.engine.GetTime().unscaledTime;
		    // Waiting for a point counted from the start keeps errors from adding up: at game
		    // second 2 it sleeps until start + 2 s, and a frame already late does not sleep.
		    std::this_thread::sleep_until(audio->start + std::chrono::duration<float>(gameSeconds));
	    });
	runner.AddEndHook(
	    [audio](eng::RunContext&)
	    {
		    // Closing the device finishes a recording.
		    audio->device.reset();
		    return std::string();
	    });
}
