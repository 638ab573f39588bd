#include "eng/SoundEmitter.h"

#include "audio/AudioBackend.h"

#include "eng/ComponentRegistry.h"
#include "eng/Presentation.h"
#include "support/SceneFixture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

AudioClipRef Silence(float seconds)
{
	auto clip = std::make_shared<AudioClip>();
	clip->samples.resize(static_cast<size_t>(seconds * static_cast<float>(clip->sampleRate)));
	return clip;
}

/// Remembers what each voice was last told.
struct VoiceLog final : AudioBackend
{
	struct Voice
	{
		float gain = 0.0f;
		bool stopped = false;
	};
	std::vector<Voice> voices;
	int Play(const AudioClipRef&, bool, bool, Vec3, float gain, float) override
	{
		voices.push_back({gain});
		return static_cast<int>(voices.size()) - 1;
	}
	void Update(int voice, Vec3, float gain) override { voices[static_cast<size_t>(voice)].gain = gain; }
	void Stop(int voice) override { voices[static_cast<size_t>(voice)].stopped = true; }
	bool IsVoicePlaying(int voice) const override { return !voices[static_cast<size_t>(voice)].stopped; }
	void SetListener(Vec3, Quat) override {}
};

} // namespace

// Without an audio device an emitter still plays for its clip's length in
// game time, so code that waits for a sound to end behaves the same.
TEST(SoundEmitter, PlaysForTheClipsDurationInGameTimeHeadless)
{
	support::TestEngine t;
	InstallPresentationSystems(t.GetEngine());
	auto& emitter = t.GetScene().CreateObject("Emitter").AddComponent<SoundEmitter>();
	EXPECT_FALSE(emitter.IsPlaying());
	emitter.PlayOneShot(nullptr);
	EXPECT_FALSE(emitter.IsPlaying()) << "no clip, no sound";
	emitter.clip = Silence(0.5f);
	emitter.Play();
	t.Simulate(0.4f);
	EXPECT_TRUE(emitter.IsPlaying());
	t.GetTime().timeScale = 0.0f; // paused: game time stands still
	t.Simulate(1.0f);
	EXPECT_TRUE(emitter.IsPlaying());
	t.GetTime().timeScale = 1.0f;
	t.Simulate(0.15f);
	EXPECT_FALSE(emitter.IsPlaying());

	emitter.PlayOneShot(Silence(0.2f));
	emitter.PlayOneShot(Silence(0.6f));
	t.Simulate(0.4f);
	EXPECT_TRUE(emitter.IsPlaying()) << "the longest one-shot keeps it playing";
	emitter.Stop();
	EXPECT_FALSE(emitter.IsPlaying());

	emitter.loop = true;
	emitter.Play();
	t.Simulate(2.0f);
	EXPECT_TRUE(emitter.IsPlaying());
}

// The effects volume is the listener's: it turns down every sound at once,
// those already playing too, except an emitter that ignores it (the music),
// which keeps its own volume and plays on across scene loads when kept alive.
TEST(SoundEmitter, MusicIgnoresTheEffectsVolumeAndPlaysOnAcrossSceneLoads)
{
	VoiceLog device;
	AudioBackend::SetCurrent(&device);
	ComponentRegistry registry;
	support::SceneFixture f(registry);
	InstallPresentationSystems(f.GetEngine());
	SceneObject& musicObject = f.GetScene().CreateObject("Music");
	f.GetScene().KeepAlive(musicObject);
	auto& music = musicObject.AddComponent<SoundEmitter>();
	music.clip = Silence(8.0f);
	music.loop = true;
	music.spatial = false;
	music.volume = 0.8f;
	music.ignoreListenerVolume = true;
	auto& effects = f.GetScene().CreateObject("Crowd").AddComponent<SoundEmitter>();
	effects.clip = Silence(20.0f);
	music.Play();
	effects.Play();
	f.Step();

	AudioListener::SetVolume(0.0f);
	f.Step();
	EXPECT_EQ(device.voices[1].gain, 0.0f) << "a playing effect falls silent at once";
	EXPECT_EQ(device.voices[0].gain, 0.8f);
	effects.PlayOneShot(Silence(0.5f));
	EXPECT_EQ(device.voices[2].gain, 0.0f);

	ASSERT_TRUE(f.LoadSceneText(R"({"objects": [{"name": "Arena"}]})")) << f.GetError();
	f.Step(30);
	EXPECT_TRUE(device.voices[1].stopped) << "the old scene's sounds end with it";
	EXPECT_FALSE(device.voices[0].stopped);
	EXPECT_TRUE(music.IsPlaying());
	music.volume = 0.0f; // the music slider at 0 silences only the music
	AudioListener::SetVolume(1.0f);
	f.Step();
	EXPECT_EQ(device.voices[0].gain, 0.0f);
	AudioBackend::SetCurrent(nullptr);
}
