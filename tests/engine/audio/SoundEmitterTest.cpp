#include "eng/SoundEmitter.h"

#include "eng/Presentation.h"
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
