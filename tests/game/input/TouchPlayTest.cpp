// The game with --touch, headless: fingers of a script on the shipped touch
// layout, laid out for the window's size, steer the player's fighter in the
// Sandbox through the same calls a touch screen's events take.

#include "SplitRun.h"

#include "support/CsvTable.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace
{

using gametest::FighterRows;
using gametest::RunGame;
using Rows = std::vector<std::vector<std::string>>;

/// A control of the touch layout as the UI dump gives it: window pixels, y down.
struct Control
{
	float x = 0, y = 0, w = 0, h = 0;
	std::string text;
	float CenterX() const { return x + w * 0.5f; }
	float CenterY() const { return y + h * 0.5f; }
};

/// The elements of a UI dump on show whose paths start with prefix, by the
/// rest of the path; empty when there is no dump.
std::map<std::string, Control> Shown(const std::string& dump, const std::string& prefix)
{
	std::map<std::string, Control> shown;
	const nlohmann::json ui = nlohmann::json::parse(gametest::ReadWholeFile(dump), nullptr, false);
	if (!ui.is_object())
		return shown;
	for (const nlohmann::json& e : ui["elements"])
	{
		const std::string path = e["path"];
		if (path.rfind(prefix, 0) == 0 && e["visible"].get<bool>())
			shown[path.substr(prefix.size())] = {e["rect"][0], e["rect"][1], e["rect"][2], e["rect"][3], e["text"]};
	}
	return shown;
}

/// The touch controls a --touch run of the scene lays out for that size, by
/// name ("Joystick", "PunchRight", ...); empty when it shows none.
std::map<std::string, Control> TouchLayout(const std::string& args, const std::string& size = "1280x720")
{
	const std::string dump = support::TempPath("touch-layout.json");
	std::remove(dump.c_str());
	const gametest::SplitRun run =
	    RunGame("--headless --touch --seconds 0.1 --no-ads --size " + size + " --ui-dump " + dump + " " + args);
	EXPECT_EQ(run.exitCode, 0) << run.err;
	return Shown(dump, "TouchControls/");
}

/// A profile that chose the pistol in the shop: the player starts with it.
std::string PistolProfile()
{
	const std::string prefs = support::TempPath("touch-pistol-prefs.json");
	std::ofstream(prefs) << R"({"ints": {"CHOOSENWEAPON": 6}})";
	return prefs;
}

std::string At(const Control& c, float dx = 0, float dy = 0)
{
	char text[64];
	std::snprintf(text, sizeof text, "%.0f %.0f", c.CenterX() + dx, c.CenterY() + dy);
	return text;
}

/// Finger 1 down on the stick's centre at `from` and pushed straight up to
/// `reach` of its radius 0.05 s later (the push starts at `from` + 0.05),
/// lifted at `to`. Half the radius walks; the rim (1) runs.
std::string StickUp(const std::map<std::string, Control>& layout, double from, double to, float reach = 0.5f)
{
	const Control& stick = layout.at("Joystick");
	char text[256];
	std::snprintf(text, sizeof text, "%.2f finger down 1 %s\n%.2f finger move 1 %s\n%.2f finger up 1\n", from,
	              At(stick).c_str(), from + 0.05, At(stick, 0, -stick.h * 0.5f * reach).c_str(), to);
	return text;
}

std::string Finger(int id, const Control& control, double from, double to)
{
	char text[256];
	std::snprintf(text, sizeof text, "%.2f finger down %d %s\n%.2f finger up %d\n", from, id, At(control).c_str(), to,
	              id);
	return text;
}

/// The lines of several scripts in the order of their times.
std::string InTimeOrder(const std::string& lines)
{
	std::vector<std::pair<double, std::string>> timed;
	size_t start = 0;
	while (start < lines.size())
	{
		const size_t end = lines.find('\n', start);
		const std::string line = lines.substr(start, end - start);
		timed.emplace_back(std::stod(line), line);
		start = end == std::string::npos ? lines.size() : end + 1;
	}
	std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
	std::string script;
	for (const auto& [time, line] : timed)
		script += line + "\n";
	return script;
}

/// A headless --touch Sandbox run of the script at 50 frames a second, traced.
support::CsvTable PlaySandbox(const std::string& lines, double seconds, const std::string& extra = "--touch")
{
	const std::string script = InTimeOrder(lines);
	const std::string trace = support::TempPath("touch-play.csv");
	const gametest::SplitRun run =
	    RunGame("--headless --scene Sandbox --frame-dt 0.02 --seconds " + std::to_string(seconds) + " " + extra +
	            " --trace " + trace + " --input " + gametest::WriteTempFile("touch-play.txt", script));
	EXPECT_EQ(run.exitCode, 0) << run.err;
	return support::ReadCsv(trace);
}

/// The row of the step at t seconds.
const std::vector<std::string>& RowAt(const support::CsvTable& trace, const Rows& rows, double t)
{
	for (const auto& row : rows)
		if (std::fabs(trace.Number(row, "t") - t) < 0.005)
			return row;
	ADD_FAILURE() << "no row at " << t;
	return rows.front();
}

/// Forward speed of the hips between two moments, m/s.
float SpeedAlongZ(const support::CsvTable& trace, const Rows& rows, double from, double to)
{
	return (trace.Number(RowAt(trace, rows, to), "root_z") - trace.Number(RowAt(trace, rows, from), "root_z")) /
	       static_cast<float>(to - from);
}

// A finger holding the stick pushed up moves the fighter forward as the
// keys do: at half the radius it walks as W does, at the rim it runs as
// Shift and W do, in the run's stride, built up as fast. The same snapshot
// makes the same steps (measured: the hips' paths match to the millimetre,
// 4.88 m/s walking and 9.10 m/s running over the last 1.2 s, the legs
// taking 10 to 15 % of the controller's speed back), so the hips keep within
// 5 cm of the keys' all along and the speeds within 1 %: a push handed on a
// frame late would be 18 cm behind at the run's speed.
// The run ends before the Sandbox's edge, 20 m ahead. Keys pressed
// meanwhile change nothing (Shift would run, S walk back): in touch mode the
// controls alone write the snapshot.
TEST(TouchPlay, AFingerOnTheStickWalksAndAtItsRimRunsAsTheKeysDo)
{
	const auto layout = TouchLayout("--scene Sandbox");
	ASSERT_TRUE(layout.contains("Joystick"));
	struct Case
	{
		const char* what;
		float reach;
		double until; ///< the finger lifts, the keys come up
		const char* keys;
		const char* ignored;
		bool runs;
		float speed; ///< the controller's, m/s; the legs take some of it back
	};
	const Case cases[] = {
	    {"walk", 0.5f, 4.5, "0.5 down W\n", "1.0 down LeftShift\n1.0 down S\n3.5 up S\n", false, 5.5f},
	    {"run", 1.0f, 2.8, "0.5 down LeftShift\n0.5 down W\n", "1.0 down S\n2.5 up S\n", true, 10.0f},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		const support::CsvTable touch = PlaySandbox(StickUp(layout, 0.45, c.until, c.reach) + c.ignored, c.until);
		const support::CsvTable keys = PlaySandbox(c.keys, c.until, "");
		const Rows player = FighterRows(touch, "Player");
		const Rows typed = FighterRows(keys, "Player");
		ASSERT_FALSE(player.empty());
		for (double t = 1.0; t < c.until; t += 0.5)
		{
			const auto& row = RowAt(touch, player, t);
			EXPECT_NEAR(touch.Number(row, "move_y"), c.reach, 1e-3f) << t;
			EXPECT_EQ(touch.Number(row, "run_input"), c.runs ? 1.0f : 0.0f) << t;
			EXPECT_EQ(touch.Number(row, "running"), c.runs ? 1.0f : 0.0f) << t;
		}
		float apart = 0.0f;
		for (double t = 0.5; t < c.until - 0.05; t += 0.1)
			apart = std::max(apart, std::fabs(touch.Number(RowAt(touch, player, t), "root_z") -
			                                  keys.Number(RowAt(keys, typed, t), "root_z")));
		EXPECT_LT(apart, 0.05f) << "the hips' way from the keys'";
		const double from = c.until - 1.2, to = c.until - 0.04;
		const float speed = SpeedAlongZ(touch, player, from, to);
		const float typedSpeed = SpeedAlongZ(keys, typed, from, to);
		EXPECT_NEAR(speed, typedSpeed, 0.01f * speed);
		EXPECT_GT(speed, 0.85f * c.speed);
		EXPECT_LT(std::fabs(touch.Number(player.back(), "root_x")), 0.2f) << "straight ahead";
		EXPECT_EQ(touch.Number(player.back(), "balanced"), 1.0f);
	}
}

// After a walk-up, a finger held on the punch button for a second winds the
// punch up and lifting it throws it. With the weapon it starts with (a fresh
// profile's club) the swing lands: the dummy is knocked out or hurt in at
// least two of three walk-ups that end within the club's reach.
TEST(TouchPlay, AFingerHeldOnThePunchButtonForASecondSwingsTheClubIntoTheDummyAfterAWalkUp)
{
	const auto layout = TouchLayout("--scene Sandbox");
	ASSERT_TRUE(layout.contains("PunchRight"));
	const std::string prefs = support::TempPath("touch-punch-prefs.json");
	int landed = 0;
	for (const double walk : {0.35, 0.45, 0.55})
	{
		SCOPED_TRACE(walk);
		std::remove(prefs.c_str());
		const support::CsvTable trace =
		    PlaySandbox(StickUp(layout, 0.45, 0.5 + walk) + Finger(2, layout.at("PunchRight"), 0.5 + walk, 1.5 + walk),
		                3.5, "--touch --prefs " + prefs);
		const Rows player = FighterRows(trace, "Player");
		ASSERT_FALSE(player.empty());
		bool punched = false;
		for (const auto& row : player)
		{
			punched = punched || trace.Number(row, "punching") != 0.0f;
			EXPECT_EQ(trace.Number(row, "knocked_out"), 0.0f) << "the player stays up";
		}
		EXPECT_TRUE(punched);
		EXPECT_EQ(trace.Cell(player.back(), "weapon_right"), "Club") << "still in hand";
		bool hit = false;
		for (const auto& row : FighterRows(trace, "EnemyAhead"))
			hit = hit || trace.Number(row, "knocked_out") != 0.0f || trace.Number(row, "health") < 100.0f;
		landed += hit ? 1 : 0;
	}
	EXPECT_GE(landed, 2);
	std::remove(prefs.c_str());
}

// One finger walks on the stick while another taps jump: the fighter leaves
// the ground still walking, flies on forward and lands on its feet.
TEST(TouchPlay, TwoFingersAtOnceJumpWhileWalking)
{
	const auto layout = TouchLayout("--scene Sandbox");
	ASSERT_TRUE(layout.contains("Jump"));
	const support::CsvTable trace =
	    PlaySandbox(StickUp(layout, 0.45, 3.0) + Finger(2, layout.at("Jump"), 1.0, 1.2), 4.5);
	const Rows player = FighterRows(trace, "Player");
	ASSERT_FALSE(player.empty());
	const float standing = trace.Number(RowAt(trace, player, 0.4), "root_y");
	int jumps = 0;
	bool wasJumping = false;
	float highest = 0.0f;
	double takeOff = 0.0;
	for (const auto& row : player)
	{
		const bool jumping = trace.Number(row, "jumping") != 0.0f;
		if (jumping && !wasJumping)
		{
			++jumps;
			takeOff = trace.Number(row, "t");
			EXPECT_GT(trace.Number(row, "move_y"), 0.0f) << "walking as it jumps";
		}
		wasJumping = jumping;
		highest = std::max(highest, trace.Number(row, "root_y"));
		EXPECT_EQ(trace.Number(row, "knocked_out"), 0.0f);
	}
	EXPECT_EQ(jumps, 1) << "a tap is one jump";
	EXPECT_GT(highest, standing + 0.5f);
	EXPECT_GT(SpeedAlongZ(trace, player, takeOff, takeOff + 0.6), 3.0f) << "on forward through the air";
	const auto& end = player.back();
	EXPECT_EQ(trace.Number(end, "balanced"), 1.0f);
	EXPECT_LT(std::fabs(trace.Number(end, "root_y") - standing), 0.1f) << "on its feet again";
}

// The layout of a phone held in landscape, at a 16:9 and a 20:9 screen, with
// every button on show (a weapon in hand shows the equip button): the stick in thumb reach at the bottom left, the
// buttons at the bottom right, PAUSE out of the thumbs' way under the top right corner, nothing off the screen or on
// top of another control, everything scaled by the screen's height, and the drag area under the rest. Only scenes the
// player fights in show it, and not when the AI plays the player's fighter.
TEST(TouchPlay, TheLayoutFitsAPhoneInLandscapeAndShowsWhereThePlayerFights)
{
	struct Screen
	{
		const char* size;
		float width, height;
	};
	for (const Screen screen : {Screen{"1280x720", 1280, 720}, Screen{"2400x1080", 2400, 1080}})
	{
		SCOPED_TRACE(screen.size);
		const auto layout = TouchLayout("--scene Sandbox --prefs " + PistolProfile(), screen.size);
		ASSERT_EQ(layout.size(), 11u) << "the drag area, the stick, seven buttons, the equip button and PAUSE";
		EXPECT_EQ(layout.at("RightHand").text, "AIM") << "the gun in the right hand";
		const float scale = screen.height / 720.0f;
		const Control& area = layout.at("DragArea");
		EXPECT_TRUE(area.x == 0 && area.y == 0 && area.w == screen.width && area.h == screen.height);
		EXPECT_NEAR(layout.at("Joystick").w, 260.0f * scale, 0.5f);
		for (const auto& [name, c] : layout)
		{
			if (name == "DragArea")
				continue;
			SCOPED_TRACE(name);
			EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= screen.width && c.y + c.h <= screen.height);
			if (name == "Pause")
			{
				EXPECT_TRUE(c.CenterX() > screen.width - 120.0f * scale && c.CenterY() < 200.0f * scale);
			}
			else
			{
				EXPECT_GT(c.CenterY(), screen.height * 0.45f) << "in the lower half";
				const bool left = name == "Joystick";
				// In thumb reach: within 480 of 720 screen heights of its corner,
				// 4.3 cm on a phone 6.5 cm high, where a thumb reaches about 6.
				const float cornerX = left ? 0.0f : screen.width;
				EXPECT_LT(std::hypot(c.CenterX() - cornerX, c.CenterY() - screen.height), 480.0f * scale)
				    << "from its corner";
			}
			for (const auto& [other, o] : layout)
			{
				if (other == name || other == "DragArea")
					continue;
				EXPECT_GE(std::hypot(c.CenterX() - o.CenterX(), c.CenterY() - o.CenterY()), (c.w + o.w) * 0.5f)
				    << "clear of " << other;
			}
		}
	}
	const auto match = TouchLayout("--scene \"3. Gameplay\"");
	EXPECT_EQ(match.size(), 11u) << "the spawned player's controls";
	EXPECT_EQ(match.at("RightHand").text, "GRAB R") << "no gun in hand";
	EXPECT_TRUE(TouchLayout("--scene \"3. Gameplay\" --autoplay").empty());
	EXPECT_TRUE(TouchLayout("--scene \"2. MainMenu\"").empty());
}

// Bare-handed (the club put down with the equip button first: a hand that
// holds a weapon takes nothing else), the right hand's button reads GRAB R,
// and holding it and GRAB L after a walk up to the dummy lifts the dummy as
// the two mouse buttons do: both hands hold, its hips rise 0.3 m above
// their standing 1.05 m while held, and once the fingers lift it drops and
// stands within 3 s.
TEST(TouchPlay, BothGrabButtonsHeldAfterAWalkUpLiftTheDummy)
{
	const auto layout = TouchLayout("--scene Sandbox");
	ASSERT_TRUE(layout.contains("Grab") && layout.contains("RightHand") && layout.contains("Equip"));
	const std::string dump = support::TempPath("touch-grab.json");
	for (const double walk : {0.5, 0.6, 0.7})
	{
		SCOPED_TRACE(walk);
		const support::CsvTable trace =
		    PlaySandbox(Finger(2, layout.at("Equip"), 0.3, 0.4) + StickUp(layout, 0.45, 0.5 + walk) +
		                    Finger(2, layout.at("Grab"), 1.5, 3.5) + Finger(3, layout.at("RightHand"), 1.5, 3.5),
		                7.0, "--touch --ui-dump " + dump);
		const Rows player = FighterRows(trace, "Player");
		ASSERT_FALSE(player.empty());
		EXPECT_EQ(trace.Cell(RowAt(trace, player, 1.4), "weapon_right"), "") << "the club put down";
		bool bothHeld = false;
		for (const auto& row : player)
			bothHeld = bothHeld || (trace.Number(row, "t") < 3.5 && trace.Number(row, "grabbing_left") == 1.0f &&
			                        trace.Number(row, "grabbing_right") == 1.0f);
		EXPECT_TRUE(bothHeld);
		float highestHeld = 0.0f;
		double standingAgain = -1.0;
		for (const auto& row : FighterRows(trace, "EnemyAhead"))
		{
			const double t = trace.Number(row, "t");
			if (trace.Number(row, "picked_up") == 1.0f)
			{
				EXPECT_LT(t, 3.55) << "let go with the fingers";
				highestHeld = std::max(highestHeld, trace.Number(row, "root_y"));
			}
			if (t > 3.5 && standingAgain < 0.0 && trace.Number(row, "balanced") == 1.0f)
				standingAgain = t;
		}
		EXPECT_GT(highestHeld, 1.05f + 0.3f) << "the dummy's hips rose";
		ASSERT_GT(standingAgain, 0.0) << "the dummy stands again";
		EXPECT_LT(standingAgain - 3.5, 3.0);
		EXPECT_EQ(Shown(dump, "TouchControls/").at("RightHand").text, "GRAB R");
	}
}

// With the pistol from the shop, a finger held on AIM raises the gun and
// fires it at the dummy ahead, as the right mouse button does; the thumb
// sliding up from the button takes the cross up with it, pixel for pixel.
// Lifted, the arm comes down and the shots stop.
TEST(TouchPlay, AFingerOnAimWithThePistolRaisesItAndShootsTheDummyAhead)
{
	const std::string prefs = PistolProfile();
	const auto layout = TouchLayout("--scene Sandbox --prefs " + prefs);
	ASSERT_TRUE(layout.contains("RightHand"));
	const std::string still = support::TempPath("touch-aim-still.json");
	const std::string slid = support::TempPath("touch-aim-slid.json");
	const Control& aim = layout.at("RightHand");
	const std::string script =
	    "0.5 finger down 2 " + At(aim) + "\n1.2 finger move 2 " + At(aim, 0, -60) + "\n1.3 finger up 2\n";
	const support::CsvTable trace =
	    PlaySandbox(script, 2.5, "--touch --no-ads --prefs " + prefs + " --ui-dump " + slid);
	const Rows player = FighterRows(trace, "Player");
	const Rows dummy = FighterRows(trace, "EnemyAhead");
	ASSERT_FALSE(player.empty());
	EXPECT_EQ(trace.Cell(player.back(), "weapon_right"), "Pistol");
	EXPECT_EQ(trace.Number(RowAt(trace, player, 0.4), "shooting_right"), 0.0f);
	for (const double t : {0.6, 0.9, 1.2})
		EXPECT_EQ(trace.Number(RowAt(trace, player, t), "shooting_right"), 1.0f) << t;
	EXPECT_EQ(trace.Number(RowAt(trace, player, 1.4), "shooting_right"), 0.0f) << "lifted";
	EXPECT_EQ(trace.Number(RowAt(trace, dummy, 0.5), "health"), 100.0f);
	const float shot = trace.Number(RowAt(trace, dummy, 1.4), "health");
	EXPECT_LT(shot, 100.0f) << "shot";
	EXPECT_EQ(trace.Number(dummy.back(), "health"), shot) << "no shot after the finger lifted";

	// The same finger, held without sliding.
	PlaySandbox("0.5 finger down 2 " + At(aim) + "\n1.3 finger up 2\n", 2.5,
	            "--touch --no-ads --prefs " + prefs + " --ui-dump " + still);
	const Control before = Shown(still, "HUD/").at("AimCross");
	const Control after = Shown(slid, "HUD/").at("AimCross");
	EXPECT_NEAR(after.CenterX(), before.CenterX(), 0.5f);
	EXPECT_NEAR(after.CenterY(), before.CenterY() - 60.0f, 0.5f) << "up with the thumb";
}

// The equip button drops the club in hand (though the weapon set lies
// within reach: the right hand lets go before it picks up), and, with the
// club lying marked at the fighter's feet, picks it up again; the button
// names what it does.
TEST(TouchPlay, TheEquipButtonDropsTheClubAndPicksItUpAgain)
{
	const auto layout = TouchLayout("--scene Sandbox");
	ASSERT_TRUE(layout.contains("Equip"));
	EXPECT_EQ(layout.at("Equip").text, "DROP");
	const std::string dump = support::TempPath("touch-equip.json");
	const support::CsvTable trace =
	    PlaySandbox(Finger(2, layout.at("Equip"), 0.3, 0.4), 1.5, "--touch --ui-dump " + dump);
	const Rows player = FighterRows(trace, "Player");
	ASSERT_FALSE(player.empty());
	EXPECT_EQ(trace.Cell(RowAt(trace, player, 0.2), "weapon_right"), "Club");
	EXPECT_EQ(trace.Cell(player.back(), "weapon_right"), "") << "dropped";
	EXPECT_EQ(Shown(dump, "TouchControls/").at("Equip").text, "PICK UP");

	const support::CsvTable again =
	    PlaySandbox(Finger(2, layout.at("Equip"), 0.3, 0.4) + Finger(2, layout.at("Equip"), 1.5, 1.6), 3.0, "--touch");
	EXPECT_EQ(again.Cell(FighterRows(again, "Player").back(), "weapon_right"), "Club") << "picked up again";
}

// In a match, PAUSE opens the pause screen and a second tap closes it again,
// as Escape does; the line of key hints stays empty, since no key plays.
TEST(TouchPlay, PauseOpensAndClosesTheMatchsPauseScreen)
{
	const auto layout = TouchLayout("--scene \"3. Gameplay\"");
	ASSERT_TRUE(layout.contains("Pause"));
	struct Case
	{
		int taps;
		bool paused;
	};
	for (const Case c : {Case{1, true}, Case{2, false}})
	{
		SCOPED_TRACE(c.taps);
		std::string script;
		for (int tap = 0; tap < c.taps; ++tap)
			script += Finger(1, layout.at("Pause"), 0.5 + tap, 0.6 + tap);
		const std::string dump = support::TempPath("touch-pause.json");
		const gametest::SplitRun run =
		    RunGame("--headless --touch --scene \"3. Gameplay\" --no-ads --seconds 2.5 --ui-dump " + dump +
		            " --input " + gametest::WriteTempFile("touch-pause.txt", script));
		ASSERT_EQ(run.exitCode, 0) << run.err;
		EXPECT_EQ(Shown(dump, "Screens/").contains("Pause"), c.paused);
		const nlohmann::json ui = nlohmann::json::parse(gametest::ReadWholeFile(dump), nullptr, false);
		for (const nlohmann::json& e : ui["elements"])
		{
			if (e["path"] == "Screens/Hud/Keys")
			{
				EXPECT_EQ(e["text"], "");
			}
		}
	}
}

} // namespace
