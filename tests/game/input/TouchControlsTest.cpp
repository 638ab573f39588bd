// The phone's controls as the game ships them (data/ui/TouchControls.json):
// fingers on the stick, the buttons and the drag area reach the player's
// snapshot through MobileRig and the bridge.

#include "GameRegistry.h"
#include "input/RK_Inputs.h"
#include "input/RK_Mobile_Input.h"
#include "input/Touchfield.h"

#include "eng/Presentation.h"
#include "eng/Screen.h"
#include "eng/UiElement.h"
#include "eng/UiTouch.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using eng::Vec2;
using Rukkus::RK_Inputs;
using Bridge = Rukkus::RK_Inputs::RK_Mobile_Input;

constexpr const char* cPlayerScene = R"({"objects": [
	{"name": "Player", "tag": "Player", "components": [{"type": "RK_Inputs", "isMobileMode": true}]},
	{"template": "ui/TouchControls.json"}
]})";

/// The player's snapshot under the shipped touch controls on a 1280 x 720
/// screen; fingers are fed as a touch screen feeds them (pixels, y up).
class TouchControls : public ::testing::Test
{
protected:
	TouchControls()
	{
		eng::Screen::SetSize({1280, 720});
		eng::InstallPresentationSystems(fixture.GetEngine());
		EXPECT_TRUE(fixture.LoadSceneText(cPlayerScene)) << fixture.GetError();
		fixture.Step(); // laid out
	}

	RK_Inputs& Player() { return *fixture.Get<RK_Inputs>("Player"); }
	Vec2 Centre(const std::string& control)
	{
		return fixture.Get<eng::UiElement>("TouchControls/" + control)->GetRect().Center();
	}
	void Touch(int finger, Vec2 at) { fixture.GetTestEngine().GetInput().FeedTouch(finger, at, true); }
	void Lift(int finger, Vec2 at) { fixture.GetTestEngine().GetInput().FeedTouch(finger, at, false); }
	void Step(int frames = 1) { fixture.Step(frames); }

	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
};

struct ButtonFlag
{
	const char* control;
	bool RK_Inputs::*flag;
};

/// The held buttons; the right hand's is GRAB R here, with nothing in hand.
const ButtonFlag cButtons[] = {
    {"Grab", &RK_Inputs::mouseLeft_input},           {"PunchLeft", &RK_Inputs::keyPunchLeft_Input},
    {"PunchRight", &RK_Inputs::keyPunchRight_Input}, {"KickLeft", &RK_Inputs::keyKickLeft_Input},
    {"KickRight", &RK_Inputs::keyKickRight_Input},   {"Jump", &RK_Inputs::keyJump_Input},
    {"RightHand", &RK_Inputs::mouseRight_input},
};

/// The controls whose flags are set, for messages.
std::string HeldFlags(const RK_Inputs& inputs)
{
	std::string held;
	for (const ButtonFlag& b : cButtons)
		if (inputs.*b.flag)
			held += std::string(b.control) + " ";
	return held;
}

// Held, with no pressed-this-frame edge: a button's flag is set in every
// frame its finger stays down and cleared in the frame the finger lifts;
// every finger leaving the screen at once (focus lost) lets go of them all.
TEST_F(TouchControls, EachButtonHoldsItsOwnFlagUntilItsFingerLeavesTheScreen)
{
	for (const ButtonFlag& b : cButtons)
	{
		SCOPED_TRACE(b.control);
		Touch(1, Centre(b.control));
		Step();
		EXPECT_EQ(HeldFlags(Player()), std::string(b.control) + " ");
		Step(30);
		EXPECT_TRUE(Player().*b.flag) << "still held half a second later";
		Lift(1, Centre(b.control));
		Step();
		EXPECT_EQ(HeldFlags(Player()), "");
	}

	int finger = 1;
	for (const ButtonFlag& b : cButtons)
		Touch(finger++, Centre(b.control));
	Step();
	EXPECT_EQ(HeldFlags(Player()), "Grab PunchLeft PunchRight KickLeft KickRight Jump RightHand ");
	fixture.GetTestEngine().GetInput().ReleaseAll();
	Step();
	EXPECT_EQ(HeldFlags(Player()), "");
}

// The stick's direction is the movement request: any length up to 1, each
// axis in [-1, 1], nothing inside the dead zone, and (0, 0) once let go.
TEST_F(TouchControls, TheStickAsksForMovementByItsDirection)
{
	const float radius = fixture.Get<eng::UiElement>("TouchControls/Joystick")->GetRect().Size().x * 0.5f;
	struct Case
	{
		Vec2 push; ///< in radii from the centre
		Vec2 request;
	};
	const Case cases[] = {
	    {{2, 0}, {1, 0}},
	    {{0, 2}, {0, 1}},
	    {{-0.5f, 0}, {-0.5f, 0}},
	    {{0, -1}, {0, -1}},
	    {{-2, 2}, {-0.7071f, 0.7071f}},
	    {{0.05f, 0}, {0, 0}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "pushed " << c.push.x << ", " << c.push.y);
		const Vec2 centre = Centre("Joystick");
		Touch(1, centre);
		Step();
		Touch(1, centre + c.push * radius);
		Step();
		EXPECT_NEAR(Player().key_Inputs.x, c.request.x, 1e-3f);
		EXPECT_NEAR(Player().key_Inputs.y, c.request.y, 1e-3f);
		Lift(1, centre + c.push * radius);
		Step();
		EXPECT_EQ(Player().key_Inputs, Vec2());
	}
}

// Pushed beyond 90 % of its radius, whichever way, the stick runs as the run
// key does; it walks again only once back within 85 %, so a thumb wavering
// at the rim keeps one stride. Letting go ends the run, and the next push
// starts from walking.
TEST_F(TouchControls, TheStickRunsAtItsRimAndWalksAgainWellWithinIt)
{
	const float radius = fixture.Get<eng::UiElement>("TouchControls/Joystick")->GetRect().Size().x * 0.5f;
	const Vec2 centre = Centre("Joystick");
	const Vec2 way = Vec2{0.6f, 0.8f}; // neither axis reaches 0.9 by itself at the rim
	struct Push
	{
		float reach; ///< in radii from the centre
		bool runs;
	};
	const Push pushes[] = {{0.5f, false}, {0.88f, false}, {0.92f, true},  {0.88f, true}, {1.5f, true},
	                       {0.86f, true}, {0.84f, false}, {0.88f, false}, {1.0f, true}};
	Touch(1, centre);
	Step();
	for (const Push& push : pushes)
	{
		SCOPED_TRACE(push.reach);
		Touch(1, centre + way * (push.reach * radius));
		Step();
		EXPECT_EQ(Player().keyRun_Input, push.runs);
		EXPECT_FALSE(Player().key_Inputs.IsZero()) << "and walks that way";
	}
	Lift(1, centre + way * radius);
	Step();
	EXPECT_FALSE(Player().keyRun_Input) << "let go";
	Touch(1, centre + way * (0.88f * radius));
	Step();
	EXPECT_FALSE(Player().keyRun_Input) << "a new push walks";
}

// The drag area's finger stands in for the mouse: its movement of each
// frame, in that frame, zero while it rests and from the frame it lifts. A
// second finger pressing the area takes it over, and the first one lifting
// does not end that finger's drag.
TEST_F(TouchControls, TheDragAreaGivesTheMovementOfItsFingerInEachFrame)
{
	const Rukkus::Touchfield& area = *fixture.Get<Rukkus::Touchfield>("TouchControls/DragArea");
	const Vec2 a{640, 640};
	Touch(1, a);
	Step();
	EXPECT_TRUE(area.Pressed);
	EXPECT_EQ(Player().mouse_Inputs, Vec2());
	Touch(1, a + Vec2{12, 0});
	Step();
	EXPECT_EQ(Player().mouse_Inputs, Vec2(12, 0));
	Step();
	EXPECT_EQ(Player().mouse_Inputs, Vec2()) << "resting";
	Touch(1, a + Vec2{12, -5});
	Step();
	EXPECT_EQ(Player().mouse_Inputs, Vec2(0, -5));

	const Vec2 b{300, 660};
	Touch(2, b);
	Step();
	EXPECT_EQ(area.PointerId, 2);
	Lift(1, a + Vec2{12, -5});
	Touch(2, b + Vec2{3, 4});
	Step();
	EXPECT_TRUE(area.Pressed);
	EXPECT_EQ(Player().mouse_Inputs, Vec2(3, 4));

	Touch(2, b + Vec2{20, 4}); // moved and lifted within one frame
	Lift(2, b + Vec2{20, 4});
	Step();
	EXPECT_FALSE(area.Pressed);
	EXPECT_EQ(Player().mouse_Inputs, Vec2());
	Step();
	EXPECT_EQ(Player().mouse_Inputs, Vec2());
}

// Pause acts once a press: a tap shorter than a frame still counts, and a
// finger resting on it counts once, in the frame it came down.
TEST_F(TouchControls, APauseTapCountsOnceHoweverLongOrShortItIs)
{
	const Vec2 pause = Centre("Pause");
	Touch(1, pause);
	Lift(1, pause);
	Step();
	EXPECT_TRUE(Player().exit_Input) << "down and up between two frames";
	Step();
	EXPECT_FALSE(Player().exit_Input);

	Touch(1, pause);
	Step();
	EXPECT_TRUE(Player().exit_Input);
	for (int frame = 0; frame < 20; ++frame)
	{
		Step();
		EXPECT_FALSE(Player().exit_Input) << "still resting " << frame;
	}
	Lift(1, pause);
	Step();
	EXPECT_FALSE(Player().exit_Input);
}

// With nothing in hand the right hand's button grabs and the equip button
// is hidden: a finger where it sits lands on the drag area and picks
// nothing up.
TEST_F(TouchControls, BareHandedTheRightHandGrabsAndTheEquipButtonIsHidden)
{
	EXPECT_EQ(fixture.Get<eng::VirtualButton>("TouchControls/RightHand")->text, "GRAB R");
	const Rukkus::Touchfield& area = *fixture.Get<Rukkus::Touchfield>("TouchControls/DragArea");
	EXPECT_FALSE(fixture.Get<eng::UiElement>("TouchControls/Equip")->enabled);
	Touch(1, Centre("Equip"));
	Step();
	EXPECT_TRUE(area.Pressed);
	EXPECT_FALSE(Player().keyEquipRight_Input);
}

// The bridge finds the snapshot it writes by itself: the fighter tagged
// "Player", again after a scene change; with no player a stand-in that no
// fighter reads and the devices leave alone; with a "Player" that has no
// snapshot nothing, looking again at every call.
TEST(RK_Mobile_Input, WritesThePlayersSnapshotOrAStandInAndFindsItAgain)
{
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
	ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [{"name": "Dummy", "components": [{"type": "RK_Inputs"}]}]})"));
	Bridge::RewriteAxis({0.5f, -1});
	RK_Inputs* standIn = Bridge::RK_INPUT.Get();
	ASSERT_NE(standIn, nullptr);
	EXPECT_EQ(standIn->GetSceneObject().name, "Touch Input (no player)");
	EXPECT_TRUE(standIn->isMobileMode);
	EXPECT_EQ(standIn->key_Inputs, Vec2(0.5f, -1));
	EXPECT_EQ(fixture.Get<RK_Inputs>("Dummy")->key_Inputs, Vec2()) << "an untagged fighter is no player";
	Bridge::RewriteAxisMouse({3, 4});
	EXPECT_EQ(Bridge::RK_INPUT.Get(), standIn) << "one stand-in";

	ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [{"name": "Player", "tag": "Player"}]})"));
	Bridge::RewriteButtonPress(RK_Inputs::Buttons::jumpButton, true);
	EXPECT_EQ(Bridge::RK_INPUT, nullptr) << "a player without a snapshot";
	RK_Inputs& late = fixture.Find("Player")->AddComponent<RK_Inputs>();
	Bridge::RewriteButtonPress(RK_Inputs::Buttons::jumpButton, true);
	EXPECT_TRUE(late.keyJump_Input) << "looked up again";

	ASSERT_TRUE(fixture.LoadSceneText(
	    R"({"objects": [{"name": "Player", "tag": "Player", "components": [{"type": "RK_Inputs"}]}]})"));
	RK_Inputs& player = *fixture.Get<RK_Inputs>("Player");
	Bridge::RewriteButtonPress(RK_Inputs::Buttons::punchRightButton, true);
	EXPECT_TRUE(player.keyPunchRight_Input) << "the new scene's player";
	for (const auto outside : {RK_Inputs::Buttons{-1}, RK_Inputs::Buttons{10}})
		Bridge::RewriteButtonPress(outside, true);
	EXPECT_EQ(HeldFlags(player), "PunchRight ") << "no button, no flag";
}

// A control missing from the rig is skipped and the others still work.
TEST(MobileRig, AMissingControlIsSkipped)
{
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
	eng::Screen::SetSize({1280, 720});
	eng::InstallPresentationSystems(fixture.GetEngine());
	ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [
		{"name": "Player", "tag": "Player", "components": [{"type": "RK_Inputs", "isMobileMode": true}]},
		{"name": "Jump", "components": [{"type": "VirtualButton", "anchor": [0, 0], "position": [100, 100]}]},
		{"name": "Rig", "components": [{"type": "MobileRig", "jumpButton": "Jump"}]}
	]})"))
	    << fixture.GetError();
	RK_Inputs& player = *fixture.Get<RK_Inputs>("Player");
	player.key_Inputs = {0, 1};
	fixture.Step();
	fixture.GetTestEngine().GetInput().FeedTouch(1, {100, 100}, true);
	fixture.Step();
	EXPECT_TRUE(player.keyJump_Input);
	EXPECT_EQ(player.key_Inputs, Vec2(0, 1)) << "no stick, no movement written";
	EXPECT_EQ(player.mouse_Inputs, Vec2());
}

} // namespace
