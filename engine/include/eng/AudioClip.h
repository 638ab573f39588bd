#pragma once

// Sound clips synthesised at load time from small recipes in the data
// (data/sounds/NAME.json), so the game ships no binary sound files:
//   {"duration": 0.25, "gain": 0.9, "loop": false,
//    "layers": [{"wave": "noise", "start": 0, "length": 0.2, "frequency": [900, 200],
//                "attack": 0.002, "decay": 0.06, "gain": 0.8, "lowpass": [4000, 300]}],
//    "tracks": [{"wave": "square", "bpm": 120, "stepsPerBeat": 2, "gain": 0.2,
//                "noteLength": 0.8, "notes": ["C3", "-", "G3", "E3"]}]}
// A layer is one oscillator ("sine", "square", "saw", "triangle", "noise")
// whose pitch sweeps exponentially from the first to the second frequency,
// shaped by an attack ramp and an exponential decay (seconds to fall to 37 %,
// 0 to hold), optionally through a sweeping low-pass filter. A track plays a
// note (or "-", a rest) per step.

#include "eng/FieldCodec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng
{

/// Mono 16-bit samples of one sound.
struct AudioClip
{
	std::string name;
	int sampleRate = 22050;
	std::vector<int16_t> samples;
	/// Plays again from the start when it ends (music).
	bool loop = false;

	float GetDuration() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Synthesises a clip from a recipe; nullptr with the reason (naming the
/// layer or track and the key) when the recipe is bad.
AudioClipRef SynthesizeClip(const Json& recipe, std::string name, std::string& outError);

/// Clips by name from the data folder's sounds/ folder, synthesised once.
class AudioClips
{
public:
	/// sounds/NAME.json under dataDir; nullptr with the reason.
	static AudioClipRef Load(const std::string& dataDir, const std::string& name, std::string& outError);
	static void Clear();
};

/// A clip field in scene data names a recipe: "punch" is sounds/punch.json.
template <> struct FieldCodec<AudioClipRef>
{
	static bool Decode(const Json& value, AudioClipRef& out, FieldReader& reader);
};

} // namespace eng
