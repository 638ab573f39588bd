/*
 * Turns a JSON recipe into a 16-bit clip and keeps loaded clips by path. Each entry of "layers"
 * becomes one Voice and each sounding note of "tracks" another; Render adds them into one float
 * buffer, which is then soft-clipped into samples. The readers return false with a message, and
 * the levels above put the list entry, then the file path, in front of it. Load and the scene
 * field decoder meet in LoadFile, so both share one cache.
 */
#include "eng/AudioClip.h"
#include "eng/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>

namespace eng
{

namespace
{

constexpr int cDefaultRate = 22050;
// Longest clip a recipe may ask for (the music loop is the longest).
constexpr float cMaxSeconds = 60.0f;

// A new shape needs an entry in ReadWave's table and a case in Oscillator.
enum class EWave
{
	Sine,
	Square,
	Saw,
	Triangle,
	Noise,
};

// A missing "wave" means sine. A value that is not a string throws, and SynthesizeClip turns that
// into an error.
bool ReadWave(const Json& layer, EWave& out, std::string& error)
{
	const std::string name = layer.value("wave", "sine");
	static const std::map<std::string, EWave> cWaves{{"sine", EWave::Sine},
	                                                 {"square", EWave::Square},
	                                                 {"saw", EWave::Saw},
	                                                 {"triangle", EWave::Triangle},
	                                                 {"noise", EWave::Noise}};
	const auto it = cWaves.find(name);
	if (it == cWaves.end())
	{
		error = "unknown wave \"" + name + "\" (sine, square, saw, triangle, noise)";
		return false;
	}
	out = it->second;
	return true;
}

/// A number or a [start, end] pair.
bool ReadRange(const Json& layer, const char* key, float fallback, float& start, float& end, std::string& error)
{
	// Set before the key is looked up, so a missing key yields a steady value and is no error.
	start = end = fallback;
	if (!layer.contains(key))
		return true;
	const Json& v = layer[key];
	if (v.is_number())
	{
		start = end = v.get<float>();
		return true;
	}
	if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
	{
		start = v[0].get<float>();
		end = v[1].get<float>();
		return true;
	}
	error = std::string("\"") + key + "\" must be a number or [start, end]";
	return false;
}

// Expects phase in [0, 1) and returns a level in [-1, 1]. Noise ignores the phase and advances the
// caller's generator state instead.
float Oscillator(EWave wave, float phase, uint32_t& noise)
{
	switch (wave)
	{
	case EWave::Sine:
		return std::sin(phase * 2.0f * cPi);
	case EWave::Square:
		return phase < 0.5f ? 1.0f : -1.0f;
	case EWave::Saw:
		return 2.0f * phase - 1.0f;
	case EWave::Triangle:
		return 1.0f - 4.0f * std::abs(phase - 0.5f);
	case EWave::Noise:
		// The product wraps modulo 2^32 by design. The top 24 bits fit a float exactly; divided by
		// 2^23 they span [0, 2), so the result lies in [-1, 1).
		noise = noise * 1664525u + 1013904223u;
		return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
	}
	return 0.0f;
}

/// One oscillator with its envelope, added into out from start.
struct Voice
{
	EWave wave = EWave::Sine;
	float start = 0.0f;
	float length = 0.1f;
	// Hz at the start and the end of the voice. Both must be above 0, since Render divides by f0
	// and raises the ratio to a power.
	float f0 = 440.0f, f1 = 440.0f;
	float attack = 0.005f;
	// Seconds in which the level falls to about 37% once the attack is over; 0 holds it.
	float decay = 0.0f;
	float gain = 0.5f;
	bool filtered = false;
	float cut0 = 20000.0f, cut1 = 20000.0f;

	// Adds to what out already holds, so voices overlap freely. Whatever reaches past the end of
	// out is dropped, and a voice starting beyond it adds nothing.
	void Render(std::vector<float>& out, int rate, uint32_t seed) const
	{
		const auto first = static_cast<size_t>(std::max(0.0f, start) * static_cast<float>(rate));
		const auto count = static_cast<size_t>(std::max(0.0f, length) * static_cast<float>(rate));
		float phase = 0.0f;
		float low = 0.0f;
		uint32_t noise = seed;
		// Noise "pitch" is its sample-and-hold rate: low values rumble.
		float held = 0.0f;
		// Half the length at most, so the fade of a very short voice does not cover all of it.
		const float release = std::min(0.004f, length * 0.5f);
		for (size_t i = 0; i < count && first + i < out.size(); ++i)
		{
			const float t = static_cast<float>(i) / static_cast<float>(rate);
			const float u = length > 0.0f ? t / length : 0.0f;
			// Glides by equal ratios, as pitch is heard: from 440 to 880 Hz the midpoint is about
			// 622, not 660.
			const float f = f0 * std::pow(f1 / f0, u);
			const float previous = phase;
			// Summing steps rather than computing f * t keeps the wave continuous while the
			// frequency glides.
			phase += f / static_cast<float>(rate);
			phase -= std::floor(phase);
			float s;
			if (wave == EWave::Noise)
			{
				// A phase that drops has wrapped, which starts a new cycle and draws a new value.
				// From half the sample rate up, wraps no longer show reliably, so each sample
				// draws its own.
				if (phase < previous || f >= static_cast<float>(rate) * 0.5f)
					held = Oscillator(wave, phase, noise);
				s = held;
			}
			else
				s = Oscillator(wave, phase, noise);
			if (filtered)
			{
				const float cutoff = cut0 * std::pow(cut1 / cut0, u);
				// One-pole smoothing factor for the cutoff: at 22050 Hz, a 200 Hz cutoff gives
				// about 0.055, so low follows slowly, while 20000 Hz gives about 0.997 and hardly
				// filters.
				const float k = 1.0f - std::exp(-2.0f * cPi * cutoff / static_cast<float>(rate));
				low += (s - low) * k;
				s = low;
			}
			float envelope = attack > 0.0f && t < attack ? t / attack : 1.0f;
			if (decay > 0.0f)
				envelope *= std::exp(-std::max(0.0f, t - attack) / decay);
			// A few milliseconds of fade at the end: no click.
			if (length - t < release)
				envelope *= (length - t) / release;
			out[first + i] += s * envelope * gain;
		}
	}
};

bool ReadVoice(const Json& layer, Voice& v, std::string& error)
{
	if (!layer.is_object())
	{
		error = "must be an object";
		return false;
	}
	if (!ReadWave(layer, v.wave, error) || !ReadRange(layer, "frequency", 440.0f, v.f0, v.f1, error))
		return false;
	if (v.f0 <= 0.0f || v.f1 <= 0.0f)
	{
		error = "\"frequency\" must be above 0";
		return false;
	}
	v.start = layer.value("start", 0.0f);
	v.length = layer.value("length", 0.1f);
	v.attack = layer.value("attack", 0.005f);
	v.decay = layer.value("decay", 0.0f);
	v.gain = layer.value("gain", 0.5f);
	if (layer.contains("lowpass"))
	{
		v.filtered = true;
		if (!ReadRange(layer, "lowpass", 20000.0f, v.cut0, v.cut1, error))
			return false;
		// Render takes the ratio of the two cutoffs, just as it does with the frequencies.
		if (v.cut0 <= 0.0f || v.cut1 <= 0.0f)
		{
			error = "\"lowpass\" must be above 0";
			return false;
		}
	}
	if (v.length < 0.0f || v.start < 0.0f || v.attack < 0.0f || v.decay < 0.0f)
	{
		error = "times must not be negative";
		return false;
	}
	return true;
}

/// Hz of a note name such as "C3", "F#4", "Bb2".
bool NoteFrequency(const std::string& note, float& out)
{
	// Semitones from the A of the same octave; octaves count from C, so C lies 9 below that A.
	static const std::map<char, int> cSemitones{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
	                                            {'G', -2}, {'A', 0},  {'B', 2}};
	if (note.size() < 2 || !cSemitones.contains(note[0]))
		return false;
	int semitone = cSemitones.at(note[0]);
	size_t i = 1;
	if (note[i] == '#')
		++semitone, ++i;
	else if (note[i] == 'b')
		--semitone, ++i;
	// Exactly one octave digit, 0 to 8, must end the name; "C#" and "C10" both fail here.
	if (i >= note.size() || note[i] < '0' || note[i] > '8' || i + 1 != note.size())
		return false;
	const int octave = note[i] - '0';
	// Equal temperament around A4 = 440 Hz. "C3" gives -9 - 12 = -21 semitones, about 130.8 Hz.
	out = 440.0f * std::pow(2.0f, static_cast<float>(semitone + (octave - 4) * 12) / 12.0f);
	return true;
}

// Appends straight to the shared voice list. A bad note leaves the earlier ones in it, which does
// no harm because the caller then gives up the whole clip.
bool ReadTrack(const Json& track, std::vector<Voice>& out, std::string& error)
{
	if (!track.is_object() || !track.contains("notes") || !track["notes"].is_array())
	{
		error = "needs \"notes\" as a list";
		return false;
	}
	Voice base;
	if (!ReadWave(track, base.wave, error))
		return false;
	const float bpm = track.value("bpm", 120.0f);
	const float stepsPerBeat = track.value("stepsPerBeat", 2.0f);
	if (bpm <= 0.0f || stepsPerBeat <= 0.0f)
	{
		error = "\"bpm\" and \"stepsPerBeat\" must be above 0";
		return false;
	}
	// Seconds per step: 120 bpm with 2 steps per beat gives 0.25, so the default noteLength of 0.8
	// sounds for 0.2 and the fourth entry starts 0.75 after the offset.
	const float step = 60.0f / bpm / stepsPerBeat;
	base.gain = track.value("gain", 0.2f);
	base.attack = track.value("attack", 0.01f);
	base.decay = track.value("decay", 0.0f);
	base.length = step * track.value("noteLength", 0.8f);
	const float offset = track.value("start", 0.0f);
	int index = 0;
	for (const Json& note : track["notes"])
	{
		// Anything but a string becomes an empty name, which NoteFrequency rejects with the note's
		// index.
		const std::string name = note.is_string() ? note.get<std::string>() : std::string();
		if (name != "-")
		{
			Voice v = base;
			if (!NoteFrequency(name, v.f0))
			{
				error = "note " + std::to_string(index) + " \"" + name + "\" is not a note (C3, F#4, Bb2) or \"-\"";
				return false;
			}
			v.f1 = v.f0;
			v.start = offset + step * static_cast<float>(index);
			out.push_back(v);
		}
		// Rests count too, which is how "-" leaves a gap.
		++index;
	}
	return true;
}

} // namespace

static AudioClipRef SynthesizeChecked(const Json& recipe, std::string name, std::string& outError)
{
	if (!recipe.is_object())
	{
		outError = "a sound recipe must be an object";
		return nullptr;
	}
	auto clip = std::make_shared<AudioClip>();
	clip->name = std::move(name);
	clip->sampleRate = recipe.value("sampleRate", cDefaultRate);
	clip->loop = recipe.value("loop", false);
	const float duration = recipe.value("duration", 0.0f);
	// "duration" has no usable default: left out, it reads as 0 and is refused. The limits also
	// bound the buffer, at 60 * 48000 samples.
	if (duration <= 0.0f || duration > cMaxSeconds || clip->sampleRate < 8000 || clip->sampleRate > 48000)
	{
		outError = "\"duration\" must be in (0, 60] seconds and \"sampleRate\" in 8000..48000";
		return nullptr;
	}
	std::vector<Voice> voices;
	for (const char* group : {"layers", "tracks"})
	{
		if (!recipe.contains(group))
			continue;
		if (!recipe[group].is_array())
		{
			outError = std::string("\"") + group + "\" must be a list";
			return nullptr;
		}
		int index = 0;
		for (const Json& entry : recipe[group])
		{
			std::string error;
			Voice v;
			// A layer fills v, pushed below; a track pushes its own voices.
			const bool ok = group[0] == 'l' ? ReadVoice(entry, v, error) : ReadTrack(entry, voices, error);
			if (!ok)
			{
				outError = std::string(group) + "[" + std::to_string(index) + "]: " + error;
				return nullptr;
			}
			if (group[0] == 'l')
				voices.push_back(v);
			++index;
		}
	}
	std::vector<float> mix(static_cast<size_t>(duration * static_cast<float>(clip->sampleRate)), 0.0f);
	uint32_t seed = 0x9e3779b9u;
	// Seeds follow the order of the voices, so noise differs between voices yet a recipe renders
	// the same each time. Reordering layers changes their noise.
	for (const Voice& v : voices)
		v.Render(mix, clip->sampleRate, seed++ * 2654435761u);
	const float gain = recipe.value("gain", 1.0f);
	clip->samples.resize(mix.size());
	for (size_t i = 0; i < mix.size(); ++i)
	{
		// Soft clip so loud layers saturate instead of wrapping.
		const float s = std::tanh(mix[i] * gain);
		// tanh stays within ±1, so the result stays within ±32000 and fits int16_t. A mix of 1.0
		// gives about 0.76, or 24371.
		clip->samples[i] = static_cast<int16_t>(std::lround(s * 32000.0f));
	}
	return clip;
}

AudioClipRef SynthesizeClip(const Json& recipe, std::string name, std::string& outError)
{
	try
	{
		return SynthesizeChecked(recipe, std::move(name), outError);
	}
	catch (const Json::exception& e)
	{
		// A key of the wrong type ("gain": "loud").
		outError = std::string("a value has the wrong type: ") + e.what();
		return nullptr;
	}
}

namespace
{

std::map<std::string, AudioClipRef>& Cache()
{
	static std::map<std::string, AudioClipRef> cache;
	return cache;
}

// The key is the path as spelled. Failures are not stored, so a later call reads the file again.
AudioClipRef LoadFile(const std::string& path, const std::string& name, std::string& outError)
{
	if (const auto it = Cache().find(path); it != Cache().end())
		return it->second;
	Json recipe;
	if (!ReadJsonFile(path, recipe, outError))
		return nullptr;
	std::string error;
	AudioClipRef clip = SynthesizeClip(recipe, name, error);
	if (clip == nullptr)
	{
		outError = path + ": " + error;
		return nullptr;
	}
	Cache()[path] = clip;
	return clip;
}

} // namespace

AudioClipRef AudioClips::Load(const std::string& dataDir, const std::string& name, std::string& outError)
{
	return LoadFile((std::filesystem::path(dataDir) / "sounds" / (name + ".json")).string(), name, outError);
}

// Drops only the cache's references; clips still held elsewhere live on.
void AudioClips::Clear() { Cache().clear(); }

bool FieldCodec<AudioClipRef>::Decode(const Json& value, AudioClipRef& out, FieldReader& reader)
{
	// Null in the scene data means no clip.
	if (value.is_null())
	{
		out = nullptr;
		return true;
	}
	if (!value.is_string())
		return reader.Error("a clip is the name of a recipe in sounds/, such as \"punch\"");
	const std::string name = value.get<std::string>();
	std::string path;
	if (!reader.ResolveDataFile(Json("sounds/" + name + ".json"), path))
		return false;
	std::string error;
	out = LoadFile(path, name, error);
	return out != nullptr || reader.Error(error);
}

} // namespace eng
