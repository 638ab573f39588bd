#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace support
{

/// The first channel of a 16-bit PCM WAV file (what OpenAL Soft's wave
/// driver records), and its sample rate.
struct WaveRecording
{
	int sampleRate = 0;
	std::vector<int16_t> samples;

	/// Root mean square of the samples in [from, to) seconds.
	double Rms(double from, double to) const;
	/// The loudest tone at any of these frequencies in [from, to) seconds:
	/// the most power that a 20 ms window starting there (every 5 ms) has at
	/// one of them (Goertzel's filter). Tells a short high click from music
	/// that has little at that pitch.
	double TonePower(double from, double to, std::initializer_list<double> frequencies) const;
};

/// Reads a recording; empty (sample rate 0) when the file is not 16-bit PCM.
WaveRecording ReadWave(const std::string& path);

} // namespace support
