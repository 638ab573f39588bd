/*
 * Reads a 16-bit WAV file into samples of its first channel and measures loudness or tone strength
 * over a time span. ReadWave fills the samples and rate, and both measurements use that rate to
 * turn seconds into sample indexes.
 */
#include "support/WaveRecording.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace support
{

double WaveRecording::Rms(double from, double to) const
{
	const auto begin = static_cast<size_t>(std::max(from, 0.0) * sampleRate);
	// The end index is exclusive and stops at the last sample; at 48000 Hz, 0.5 to 1.0 s covers
	// indexes 24000 to 47999.
	const auto end = std::min(samples.size(), static_cast<size_t>(to * sampleRate));
	double sum = 0.0;
	for (size_t i = begin; i < end; ++i)
		sum += double(samples[i]) * samples[i];
	return end > begin ? std::sqrt(sum / double(end - begin)) : 0.0;
}

double WaveRecording::TonePower(double from, double to, std::initializer_list<double> frequencies) const
{
	const auto window = static_cast<size_t>(0.02 * sampleRate);
	const auto stride = static_cast<size_t>(0.005 * sampleRate);
	const auto end = std::min(samples.size(), static_cast<size_t>(to * sampleRate));
	double loudest = 0.0;
	for (auto start = static_cast<size_t>(std::max(from, 0.0) * sampleRate); start + window <= end; start += stride)
		for (const double frequency : frequencies)
		{
			const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / sampleRate);
			double s1 = 0.0, s2 = 0.0;
			for (size_t i = start; i < start + window; ++i)
			{
				const double s0 = samples[i] + coefficient * s1 - s2;
				s2 = s1;
				s1 = s0;
			}
			// Dividing by the squared window length keeps the result independent of the sample
			// rate: a steady sine of amplitude 1000 at this frequency gives about 250000, a
			// quarter of the amplitude squared.
			const double power = (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(window * window);
			loudest = std::max(loudest, power);
		}
	return loudest;
}

WaveRecording ReadWave(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	// Bytes are little-endian, and the uint8_t cast stops a negative char from spreading its sign
	// into the upper bits.
	auto u16 = [&](size_t at) { return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8; };
	auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
	WaveRecording out;
	uint32_t channels = 1;
	// The first 12 bytes are the RIFF header; after it, each chunk has a 4-byte id and a 4-byte
	// size.
	for (size_t at = 12; at + 8 <= bytes.size();)
	{
		const std::string id(&bytes[at], 4);
		const uint32_t size = u32(at + 4);
		if (id == "fmt ")
		{
			channels = u16(at + 10);
			out.sampleRate = static_cast<int>(u32(at + 12));
			if (u16(at + 22) != 16)
				return {};
		}
		else if (id == "data")
		{
			// Steps one frame at a time, 4 bytes for stereo, and ends at the chunk size or the end
			// of the file, whichever comes first.
			for (size_t i = at + 8; i + 1 < bytes.size() && i < at + 8 + size; i += 2 * channels)
				out.samples.push_back(static_cast<int16_t>(u16(i)));
			break;
		}
		at += 8 + size;
	}
	return out;
}

} // namespace support
