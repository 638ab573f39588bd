// What the menu sounds like, from OpenAL Soft's wave recording of a headless
// run: the music from the first scene on, the menu's click, and after the
// effects slider is pulled to 0 the clicks silent while the music plays on.
// About 2.5 s of wall time (the run keeps to real time for the mixer).

#include "GameRun.h"

#include "eng/PreferencesStore.h"
#include "support/TempPath.h"
#include "support/WaveRecording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

// The click is a 2 kHz blip; the music has little at that pitch.
constexpr std::initializer_list<double> cClickPitches{1800.0, 1900.0, 2000.0};

TEST(MenuSoundRecording, TheEffectsSliderAtZeroSilencesTheClicksWhileTheMusicPlaysOn)
{
	// The menu at once: a loading screen that does not wait.
	const std::string data = gametest::CopyOfData("menu-sound-data");
	ASSERT_TRUE(gametest::EditFile(data + "/scenes/Loading.json", R"("loadingSlider": "Screen/Loading/Bar")",
	                               R"("loadingSlider": "Screen/Loading/Bar", "loadingTime": 0)"));
	const std::string prefs = support::TempPath("menu-sound-prefs.json");
	std::remove(prefs.c_str());
	eng::PreferencesStore(prefs).SetInt("ADSCONSENT", 0);
	const std::string dump = support::TempPath("menu-sound-ui.json");
	const std::string run = "--headless --data " + data + " --prefs " + prefs;
	ASSERT_EQ(gametest::RunGame(run + " --seconds 0.3 --ui-dump " + dump).exitCode, 0);
	const gametest::UiDump menu = gametest::ReadUiDump(dump);
	ASSERT_EQ(menu.Scene(), "2. MainMenu");
	const auto settings = menu.Find("Menu/Main/Settings");
	const auto effects = menu.Find("Menu/Settings/Effects");
	const auto high = menu.Find("Menu/Settings/High");
	const auto medium = menu.Find("Menu/Settings/Medium");
	ASSERT_TRUE(settings && effects && high && medium);

	// 0.5 s: a click opens the settings; 1.0 s: the effects slider's left
	// end; 1.5 s and 2.0 s: two graphics toggles, which click too.
	const std::string script = settings->Click(0.5) + "1.0 click " +
	                           std::to_string(effects->json["rect"][0].get<float>() + 1.0f) + " " +
	                           std::to_string(effects->CenterY()) + "\n" + high->Click(1.5) + medium->Click(2.0);
	const auto folder = std::filesystem::path(support::TempPath("menu-sound"));
	std::filesystem::create_directories(folder);
	const std::string wav = (folder / "menu.wav").string();
	const std::string conf = (folder / "alsoft.conf").string();
	std::ofstream(conf) << "[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile=" << wav << "\n";
	const gametest::GameRun recorded =
	    gametest::RunGame("ALSOFT_DRIVERS=wave ALSOFT_CONF=" + conf + " " + std::string(RK_GAME_BINARY) + " " + run +
	                          " --audio --seconds 2.6 --input " + gametest::WriteScript("menu-sound.txt", script),
	                      false);
	ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
	eng::PreferencesStore stored(prefs);
	EXPECT_EQ(stored.GetFloat("CURRENTVOLUMESFX", -1.0f), 0.0f);
	EXPECT_EQ(stored.GetInt("SELECTEDGRAPHICSKEY", -1), 1) << "the toggles were pressed";

	const support::WaveRecording recording = support::ReadWave(wav);
	ASSERT_GT(recording.sampleRate, 0);
	for (const double from : {0.0, 0.8, 1.3, 1.8, 2.2})
		EXPECT_GT(recording.Rms(from, from + 0.3), 300.0) << "the music at " << from << " s";
	const double click = recording.TonePower(0.3, 0.8, cClickPitches);
	const double music = recording.TonePower(2.2, 2.5, cClickPitches);
	EXPECT_GT(click, 100.0 * music) << "the settings click is heard";
	for (const double at : {1.5, 2.0})
		EXPECT_LT(recording.TonePower(at - 0.15, at + 0.25, cClickPitches), 10.0 * music) << "silent at " << at << " s";
	std::filesystem::remove_all(folder);
	std::filesystem::remove_all(data);
}

} // namespace
