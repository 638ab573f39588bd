/*
 * Tests clip synthesis through two entries: AudioClips::Load, which finds a recipe by name in the
 * data folder, and SynthesizeClip, which takes parsed JSON directly. Loudness is judged by Rms
 * over a time window, refusals by a null clip plus text in the error string.
 */
#include "eng/AudioClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace eng;

namespace
{

// Root mean square of the samples between two times in seconds, scaled so that 16-bit full scale
// is 1. The huge default end leaves the clip's length as the limit, and an empty window gives 0.
float Rms(const AudioClip& clip, float from = 0.0f, float to = 1e9f)
{
	double sum = 0.0;
	size_t n = 0;
	for (size_t i = static_cast<size_t>(from * static_cast<float>(clip.sampleRate));
	     i < clip.samples.size() && i < static_cast<size_t>(to * static_cast<float>(clip.sampleRate)); ++i, ++n)
		sum += double(clip.samples[i]) * clip.samples[i];
	return n == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / double(n)) / 32768.0);
}

const std::string cDataDir = std::string(RK_TEST_DATA_DIR) + "/../../data";

} // namespace

// Every clip the game plays is made from its recipe, is audible, and ends
// quietly (no click at the cut).
TEST(AudioSynth, EveryGameRecipeMakesAnAudibleClip)
{
	for (const char* name : {"punch", "flesh_hit", "whoosh", "jump", "knockout", "sever", "equip", "drop", "gunshot",
	                         "stomp", "menu_click", "music"})
	{
		std::string error;
		const AudioClipRef clip = AudioClips::Load(cDataDir, name, error);
		ASSERT_NE(clip, nullptr) << name << ": " << error;
		EXPECT_GT(Rms(*clip), 0.02f) << name;
		// Samples reach 32768, so 400 is about 1.2 % of full scale.
		EXPECT_LT(std::abs(clip->samples.back()), 400) << name;
	}
	std::string error;
	EXPECT_TRUE(AudioClips::Load(cDataDir, "music", error)->loop);
	EXPECT_GT(AudioClips::Load(cDataDir, "music", error)->GetDuration(), 4.0f);
}

TEST(AudioSynth, ShapesFollowTheRecipe)
{
	std::string error;
	// A decaying tone is loud at its start and nearly gone by its end.
	const auto tone = SynthesizeClip(
	    Json::parse(
	        R"({"duration": 0.5, "layers": [{"wave": "sine", "length": 0.5, "frequency": 440, "decay": 0.05}]})"),
	    "tone", error);
	ASSERT_NE(tone, nullptr) << error;
	// 11025 samples for 0.5 s pin the rate at 22050 Hz.
	EXPECT_EQ(tone->samples.size(), 11025u);
	EXPECT_GT(Rms(*tone, 0.0f, 0.05f), 10.0f * Rms(*tone, 0.4f, 0.5f));
	// A track's rest is silent.
	const auto notes = SynthesizeClip(
	    Json::parse(
	        R"({"duration": 1, "tracks": [{"wave": "square", "bpm": 60, "stepsPerBeat": 2, "notes": ["A3", "-"]}]})"),
	    "notes", error);
	ASSERT_NE(notes, nullptr) << error;
	// At 60 bpm with two steps per beat a step lasts 0.5 s: A3 takes the first half, the rest the
	// second, and both windows keep clear of the boundary.
	EXPECT_GT(Rms(*notes, 0.05f, 0.35f), 0.05f);
	EXPECT_EQ(Rms(*notes, 0.55f, 1.0f), 0.0f);
}

TEST(AudioSynth, BadRecipesAreRefusedWithTheReason)
{
	// Each expected text is a fragment of the message. Indices count from 0, so "note 1" is H9,
	// the second note.
	const std::pair<const char*, const char*> cases[] = {
	    {R"({"layers": []})", "duration"},
	    {R"({"duration": 1, "layers": [{"wave": "kazoo"}]})", "layers[0]: unknown wave \"kazoo\""},
	    {R"({"duration": 1, "layers": [{"frequency": [0, 10]}]})", "layers[0]: \"frequency\" must be above 0"},
	    {R"({"duration": 1, "tracks": [{"notes": ["C3", "H9"]}]})", "tracks[0]: note 1 \"H9\""},
	    {R"({"duration": 1, "layers": [{"gain": "loud"}]})", "wrong type"},
	};
	for (const auto& [recipe, expected] : cases)
	{
		std::string error;
		EXPECT_EQ(SynthesizeClip(Json::parse(recipe), "bad", error), nullptr) << recipe;
		EXPECT_NE(error.find(expected), std::string::npos) << recipe << " gave: " << error;
	}
	std::string error;
	EXPECT_EQ(AudioClips::Load(cDataDir, "no_such_sound", error), nullptr);
	EXPECT_NE(error.find("no_such_sound.json"), std::string::npos);
}
