#include "audio/OpenAlBackend.h"

#include "eng/Presentation.h"
#include "eng/SoundEmitter.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace eng;

namespace
{

/// Peak and RMS of the 16-bit samples after a WAV file's 44-byte header.
std::pair<int, double> Loudness(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	int peak = 0;
	double sum = 0.0;
	size_t n = 0;
	for (size_t i = 44; i + 1 < bytes.size(); i += 2, ++n)
	{
		const int16_t s =
		    static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
		peak = std::max(peak, std::abs(int(s)));
		sum += double(s) * s;
	}
	return {peak, n == 0 ? 0.0 : std::sqrt(sum / double(n))};
}

} // namespace

// OpenAL Soft's wave driver records everything played to a file: a clip
// played through an emitter must really come out of the mixer. The driver
// mixes in real time, so this test waits about half a second of wall time.
TEST(WaveRecording, PlayedClipIsNotSilent)
{
	const auto dir = std::filesystem::temp_directory_path() / ("rk_wave_" + std::to_string(::getpid()));
	std::filesystem::create_directories(dir);
	const std::string wav = (dir / "out.wav").string();
	const std::string conf = (dir / "alsoft.conf").string();
	std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << wav << "\n";
	setenv("ALSOFT_DRIVERS", "wave", 1);
	setenv("ALSOFT_CONF", conf.c_str(), 1);

	std::string error;
	const AudioClipRef clip = AudioClips::Load(std::string(RK_TEST_DATA_DIR) + "/../../data", "punch", error);
	ASSERT_NE(clip, nullptr) << error;
	{
		auto backend = OpenAlBackend::Open(error);
		ASSERT_NE(backend, nullptr) << error;
		AudioBackend::SetCurrent(backend.get());
		support::TestEngine t;
		InstallPresentationSystems(t.GetEngine());
		auto& emitter = t.GetScene().CreateObject("Emitter").AddComponent<SoundEmitter>();
		emitter.spatial = false;
		emitter.PlayOneShot(clip);
		t.Step();
		// Give the mixer the clip's length and a little more.
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
		while (backend->IsVoicePlaying(0) && std::chrono::steady_clock::now() < deadline)
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		std::this_thread::sleep_for(std::chrono::milliseconds(100));
		AudioBackend::SetCurrent(nullptr);
	} // closing the device finishes the file
	const auto [peak, rms] = Loudness(wav);
	EXPECT_GT(peak, 3000);
	EXPECT_GT(rms, 200.0);
	std::filesystem::remove_all(dir);
}
