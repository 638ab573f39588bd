#include "GameRegistry.h"
#include "effects/RK_Sound.h"

#include "eng/AudioDevice.h"
#include "eng/ComponentRegistry.h"
#include "eng/Presentation.h"
#include "eng/PresentationComponents.h"
#include "eng/SoundEmitter.h"
#include "support/SceneFixture.h"
#include "support/WaveRecording.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace
{

// OpenAL Soft's wave driver records what the mixer plays, in real time: the
// frames here keep to the wall clock so the clip is heard whole. About a
// second of wall time.
TEST(RK_SoundRecording, FighterSoundComesOutOfTheMixerAndItsEmitterLeaves)
{
	const auto dir = std::filesystem::temp_directory_path() / ("rk_sound_" + std::to_string(::getpid()));
	std::filesystem::create_directories(dir);
	const std::string wav = (dir / "out.wav").string();
	const std::string conf = (dir / "alsoft.conf").string();
	// 16-bit samples keep the file simple to read.
	std::ofstream(conf) << "[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile=" << wav << "\n";
	setenv("ALSOFT_DRIVERS", "wave", 1);
	setenv("ALSOFT_CONF", conf.c_str(), 1);

	const float silenceSeconds = 0.3f;
	float clipSeconds = 0.0f;
	{
		std::string error;
		auto device = eng::AudioDevice::Open(error);
		ASSERT_NE(device, nullptr) << error;
		support::SceneFixture fixture(gametest::GameRegistry(), RK_DATA_DIR, {}); // frames of 1/60 s
		eng::InstallPresentationSystems(fixture.GetEngine());
		ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [
			{"name": "Audio"},
			{"name": "Fighter", "components": [{"type": "RK_Sound", "soundSource": "effects/SoundSource.json",
			  "audioContainer": "Audio", "jumpSounds": ["jump"]}]}]})"))
		    << fixture.GetError();
		auto* sound = fixture.Get<Rukkus::RK_Sound>("Fighter");
		eng::SceneObject* container = fixture.Find("Audio");
		clipSeconds = sound->jumpSounds[0]->GetDuration();

		const auto start = std::chrono::steady_clock::now();
		auto runFor = [&](float seconds)
		{
			const float end = fixture.GetEngine().GetTime().unscaledTime + seconds;
			while (fixture.GetEngine().GetTime().unscaledTime < end)
			{
				fixture.Step(1);
				std::this_thread::sleep_until(start +
				                              std::chrono::duration<float>(fixture.GetEngine().GetTime().unscaledTime));
			}
		};
		runFor(silenceSeconds);
		sound->PlayAt(Rukkus::RK_Sound::PickClip(sound->jumpSounds), {});
		runFor(clipSeconds + 0.1f);
		EXPECT_TRUE(container->GetChildren().empty()) << "the emitter left once its clip ended";
		runFor(0.1f);
	} // closing the device finishes the file

	const support::WaveRecording recording = support::ReadWave(wav);
	ASSERT_GT(recording.sampleRate, 0);
	const double before = recording.Rms(0.0, silenceSeconds - 0.05);
	const double during = recording.Rms(silenceSeconds, silenceSeconds + clipSeconds);
	EXPECT_LT(before, 10.0) << "silent until the sound is played";
	EXPECT_GT(during, 300.0);
	std::filesystem::remove_all(dir);
}

// The whole path in a headless sandbox run: the player's fighter takes its
// weapon with a click at the start, and a scripted Space makes it jump; the
// jump sound is heard then and only then.
// About 1.5 s of wall time (the run keeps to real time for the mixer). One
// physics step per frame: a press lasts one frame, and a frame without a
// physics step would hide it from the jump.
TEST(RK_SoundRecording, ScriptedJumpInTheSandboxIsHeard)
{
	const auto dir = std::filesystem::temp_directory_path() / ("rk_jump_" + std::to_string(::getpid()));
	std::filesystem::create_directories(dir);
	const std::string wav = (dir / "out.wav").string();
	const std::string conf = (dir / "alsoft.conf").string();
	const std::string script = (dir / "jump.txt").string();
	std::ofstream(conf) << "[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile=" << wav << "\n";
	std::ofstream(script) << "0.5 down Space\n0.6 up Space\n";
	const std::string command = "ALSOFT_DRIVERS=wave ALSOFT_CONF=" + conf + " " + RK_GAME_BINARY +
	                            " --headless --audio --scene Sandbox --seconds 1.4 --frame-dt 0.02 --input " + script;
	ASSERT_EQ(std::system(command.c_str()), 0) << command;

	const support::WaveRecording recording = support::ReadWave(wav);
	ASSERT_GT(recording.sampleRate, 0);
	EXPECT_GT(recording.Rms(0.0, 0.25), 300.0) << "the weapon is taken with a click";
	EXPECT_LT(recording.Rms(0.3, 0.45), 10.0) << "quiet while the fighters stand";
	EXPECT_GT(recording.Rms(0.5, 0.7), 300.0) << "the jump is heard";
	EXPECT_LT(recording.Rms(0.95, 1.3), 10.0) << "and ends";
	std::filesystem::remove_all(dir);
}

} // namespace
