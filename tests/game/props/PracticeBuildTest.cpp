// The practice build through the real binary (--build practice): its scene
// list, the menu's buttons and their markers, leaving an arena, and a fight
// in the waves arena read back from the score label; and, in process, the
// menu dummy's head and the practice keys without a fighter.

#include "GameRun.h"
#include "body/FighterWorld.h"
#include "profile/CharacterStatsManager.h"
#include "props/RK_DemoManager.h"

#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/PreferencesStore.h"
#include "eng/SceneManager.h"
#include "eng/SceneObject.h"
#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace
{

using gametest::UiDump;

/// The profile of the runs below, fresh for each.
std::string PracticePrefs() { return support::TempPath("practice-prefs.json"); }

/// A headless run of the practice build over a fresh profile, its UI dumped
/// at the end.
UiDump RunPractice(const std::string& options, const std::string& script = "")
{
	const std::string prefs = PracticePrefs();
	std::remove(prefs.c_str());
	return gametest::RunDumpingUi("--headless --build practice --prefs " + prefs + " " + options,
	                              support::TempPath("practice-ui.json"), script, "practice-script.txt");
}

bool Visible(const UiDump& ui, const std::string& path)
{
	const auto element = ui.Find(path);
	return element && element->json.value("visible", false);
}

TEST(PracticeBuild, ChoosesTheSceneListTheGameStartsIn)
{
	struct Case
	{
		const char* options;
		int exitCode;
		const char* says; ///< in the output, or the first scene
	};
	const Case cases[] = {
	    {"--build practice", 0, "Practice Menu"},
	    {"", 0, "1. Loading"}, // the game's own list is untouched
	    {"--build nothing", 1, "there is no"},
	    {"--build ../scenes", 2, "--build needs the name of a scene list"},
	    {"--build practice --scene Sandbox", 1, "Sandbox"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.options);
		const std::string dump = support::TempPath("practice-list-ui.json");
		std::remove(dump.c_str());
		const gametest::GameRun run =
		    gametest::RunGame("--headless --seconds 0.1 --prefs " + support::TempPath("practice-list-prefs.json") +
		                      " --ui-dump " + dump + " " + c.options);
		EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
		if (c.exitCode == 0)
			EXPECT_EQ(gametest::ReadUiDump(dump).Scene(), c.says);
		else
			EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
	}
}

TEST(PracticeBuild, EachMenuButtonOpensItsArena)
{
	const UiDump menu = RunPractice("--seconds 0.2");
	const char* const arenas[] = {"Practice Waves", "Practice Lasers", "Practice Course", "Practice Ropes"};
	for (int i = 1; i <= 4; ++i)
	{
		const auto button = menu.Find("Menu/Main/Demo" + std::to_string(i));
		ASSERT_TRUE(button) << i;
		EXPECT_EQ(RunPractice("--seconds 0.6", button->Click(0.3)).Scene(), arenas[i - 1]);
	}
}

// The pointer over a button lights its marker (and only its); off the
// buttons, none is lit.
TEST(PracticeBuild, TheMarkerOfTheButtonUnderThePointerLights)
{
	const UiDump menu = RunPractice("--seconds 0.2");
	const auto courses = menu.Find("Menu/Main/Demo3");
	const auto quit = menu.Find("Menu/Main/Exit");
	ASSERT_TRUE(courses && quit);
	const auto pointer = [](const gametest::DumpedElement& at, double seconds)
	{
		return std::to_string(seconds) + " pointer " + std::to_string(at.CenterX()) + " " +
		       std::to_string(at.CenterY()) + "\n";
	};
	const UiDump over = RunPractice("--seconds 0.5", pointer(*courses, 0.2));
	for (int i = 1; i <= 4; ++i)
		EXPECT_EQ(Visible(over, "Menu/Main/Indicator" + std::to_string(i)), i == 3) << i;
	const UiDump overQuit = RunPractice("--seconds 0.5", pointer(*courses, 0.1) + pointer(*quit, 0.3));
	EXPECT_FALSE(Visible(overQuit, "Menu/Main/Indicator3"));
	EXPECT_TRUE(Visible(overQuit, "Menu/Main/IndicatorExit"));
	const UiDump away = RunPractice("--seconds 0.5", pointer(*courses, 0.1) + "0.3 pointer 1200 100\n");
	EXPECT_FALSE(Visible(away, "Menu/Main/Indicator3"));
}

TEST(PracticeBuild, EscapeInAnArenaGoesBackToTheMenu)
{
	EXPECT_EQ(RunPractice("--scene 'Practice Ropes' --seconds 1", "0.5 down Escape\n0.6 up Escape\n").Scene(),
	          "Practice Menu");
}

// A scripted fight in the waves arena: the player swings the weapon in its
// hand at whoever comes. Every brawler that falls drops one gem, and the
// gems that reach the player count on the score label; over three seeds
// some brawler falls close enough for its gem to fly in. The kills pay no
// gold into the profile.
TEST(PracticeBuild, BrawlersFelledInTheWavesArenaRaiseTheScore)
{
	std::string swings;
	for (int second = 1; second < 40; ++second)
		swings += std::to_string(second) + " down E\n" + std::to_string(second) + ".6 up E\n";
	int scored = 0;
	for (const int seed : {1, 2, 3})
	{
		SCOPED_TRACE(seed);
		const std::string trace = support::TempPath("practice-waves.csv");
		const UiDump ui = RunPractice(
		    "--scene 'Practice Waves' --seconds 40 --seed " + std::to_string(seed) + " --trace " + trace, swings);
		const auto label = ui.Find("Stage/Hud/Score");
		ASSERT_TRUE(label);
		int score = -1;
		ASSERT_EQ(std::sscanf(label->json.value("text", "").c_str(), "- %d -", &score), 1);
		const support::CsvTable table = support::ReadCsv(trace);
		std::set<std::string> fallen;
		for (const std::vector<std::string>& row : table.rows)
			if (table.Cell(row, "alive") == "0" && table.Cell(row, "is_player") == "0")
				fallen.insert(table.Cell(row, "fighter"));
		EXPECT_LE(score, static_cast<int>(fallen.size())) << "one gem a brawler";
		scored += score;
		using Profile = Rukkus::CharacterStatsManager;
		EXPECT_EQ(eng::PreferencesStore(PracticePrefs()).GetInt(Profile::OWNEDMONEYKEY, Profile::cStartingGold),
		          Profile::cStartingGold);
	}
	EXPECT_GE(scored, 1);
}

// --- In process -------------------------------------------------------------

// The dummy's head turns to the point it follows, wherever that goes.
TEST(RK_Menu, TheDummysHeadFollowsItsPoint)
{
	gametest::FighterWorld world;
	world.LoadListedScene("Practice Menu", "builds/practice.json");
	eng::SceneObject& point = *world.Fixture().Find("Gaze");
	const eng::SceneObject& head = *world.Fixture().Find("Figure/Head");
	for (const eng::Vec3 at :
	     {eng::Vec3{0, 1.6f, 2}, eng::Vec3{1.5f, 1.6f, 1.5f}, eng::Vec3{-1.2f, 2.4f, 1.5f}, eng::Vec3{0.5f, 0.9f, 2}})
	{
		point.SetPosition(at);
		world.Steps(40);
		EXPECT_LT(eng::AngleDegrees(head.Forward(), at - head.GetPosition()), 8.0f)
		    << at.x << " " << at.y << " " << at.z;
	}
}

// Without a fighter the keyboard drives the practice keys: R loads the
// arena again, Escape leaves for the menu; with leaving switched off
// Escape stays.
TEST(RK_DemoManager, WithoutAFighterRRestartsAndEscapeLeavesUnlessSwitchedOff)
{
	struct Case
	{
		eng::EKey key;
		bool canExitToMenu;
		const char* scene;
		bool restarted;
	};
	const Case cases[] = {
	    {eng::EKey::R, true, "Practice Lasers", true},
	    {eng::EKey::Escape, true, "Practice Menu", true},
	    {eng::EKey::Escape, false, "Practice Lasers", false},
	};
	for (const Case& c : cases)
	{
		gametest::FighterWorld world;
		world.LoadListedScene("Practice Lasers", "builds/practice.json");
		world.Steps(1);
		auto& keys = *world.Fixture().Get<Rukkus::RK_DemoManager>("Practice");
		keys.dependencies = nullptr;
		keys.canExitToMenu = c.canExitToMenu;
		const eng::Ref<eng::SceneObject> before = world.Fixture().Find("Practice");
		world.Fixture().GetEngine().GetInput().FeedKey(c.key, true);
		world.Steps(1);
		world.Fixture().GetEngine().GetInput().FeedKey(c.key, false);
		world.Steps(1);
		EXPECT_EQ(world.Scenes()->GetActiveSceneName(), c.scene);
		EXPECT_EQ(before == nullptr, c.restarted);
	}
}

} // namespace
