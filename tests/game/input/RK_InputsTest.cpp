/*
 * Checks how keyboard, mouse and pad input turns into one fighter's snapshot of flags and vectors.
 * A test queues device events on the test engine, runs frames with Step, and then reads the fields
 * that RK_Inputs wrote while sampling. Events show up in the snapshot only once a frame has run,
 * so the order is event, Step, expectation. Two tables, one naming the flags and one pairing keys
 * with flags, let a single loop prove that a control raises its own flag and no other. Pointer
 * capture is static state shared by the tests, so those that look at it reset it first.
 */
#include "input/RK_Inputs.h"

#include "input/InputBindings.h"

#include "eng/PreferencesStore.h"
#include "eng/Window.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{

using eng::EKey;
using eng::Vec2;
using Rukkus::RK_Inputs;

// A scene with one bare fighter carrying nothing but RK_Inputs. Each case builds its own rig, so
// held keys and old flags cannot leak into the next one.
struct InputRig
{
	support::TestEngine engine;
	// Must stay declared after engine: members are initialised in declaration order, and this
	// initialiser already uses the engine's scene.
	RK_Inputs& inputs = engine.GetScene().CreateObject("Fighter").AddComponent<RK_Inputs>();
};

// Pairs a flag with a printable name through a pointer to member, so that loops can read any flag
// of a given snapshot.
struct Flag
{
	const char* name;
	bool RK_Inputs::*field;
};

// A flag missing here would be invisible to SetFlags, so a control that raised it by mistake would
// go unnoticed. Add new flags here as well.
const Flag cFlags[] = {
    {"mouseLeft", &RK_Inputs::mouseLeft_input},    {"mouseRight", &RK_Inputs::mouseRight_input},
    {"left", &RK_Inputs::keyLeft_Input},           {"right", &RK_Inputs::keyRight_Input},
    {"forward", &RK_Inputs::keyForward_Input},     {"backward", &RK_Inputs::keyBackward_Input},
    {"jump", &RK_Inputs::keyJump_Input},           {"run", &RK_Inputs::keyRun_Input},
    {"look", &RK_Inputs::keyLook_Input},           {"kneel", &RK_Inputs::keyKneel_Input},
    {"punchLeft", &RK_Inputs::keyPunchLeft_Input}, {"punchRight", &RK_Inputs::keyPunchRight_Input},
    {"kickLeft", &RK_Inputs::keyKickLeft_Input},   {"kickRight", &RK_Inputs::keyKickRight_Input},
    {"equipLeft", &RK_Inputs::keyEquipLeft_Input}, {"equipRight", &RK_Inputs::keyEquipRight_Input},
    {"slowMotion", &RK_Inputs::slowMotion_Input},  {"velocityModeChange", &RK_Inputs::velocityModeChange_Input},
    {"restart", &RK_Inputs::restart_Input},        {"exit", &RK_Inputs::exit_Input},
};

/// Every flag set right now, for messages.
std::string SetFlags(const RK_Inputs& inputs)
{
	// Names come in table order, each followed by a space, so A held alone gives "left ".
	// Comparisons have to add that trailing space.
	std::string names;
	for (const Flag& f : cFlags)
		if (inputs.*f.field)
			names += std::string(f.name) + " ";
	return names;
}

std::string NameOf(bool RK_Inputs::*field)
{
	// A field absent from cFlags yields "?", which makes the comparison fail: SetFlags would give
	// an empty string against the expected "? ".
	for (const Flag& f : cFlags)
		if (f.field == field)
			return f.name;
	return "?";
}

struct Mapping
{
	EKey key;
	bool RK_Inputs::*field;
	// True for a flag that lasts one frame per press, false for one that stays up as long as the
	// key is held.
	bool pressedThisFrame;
};

// The default controls: the keyboard and mouse, then the pad's buttons.
const Mapping cMappings[] = {
    {EKey::MouseLeft, &RK_Inputs::mouseLeft_input, false},
    {EKey::MouseRight, &RK_Inputs::mouseRight_input, false},
    {EKey::A, &RK_Inputs::keyLeft_Input, false},
    {EKey::D, &RK_Inputs::keyRight_Input, false},
    {EKey::W, &RK_Inputs::keyForward_Input, false},
    {EKey::S, &RK_Inputs::keyBackward_Input, false},
    {EKey::Space, &RK_Inputs::keyJump_Input, true},
    {EKey::LeftShift, &RK_Inputs::keyRun_Input, false},
    {EKey::F, &RK_Inputs::keyLook_Input, false},
    {EKey::LeftCtrl, &RK_Inputs::keyKneel_Input, false},
    {EKey::Q, &RK_Inputs::keyPunchLeft_Input, false},
    {EKey::E, &RK_Inputs::keyPunchRight_Input, false},
    {EKey::Z, &RK_Inputs::keyKickLeft_Input, false},
    {EKey::C, &RK_Inputs::keyKickRight_Input, false},
    {EKey::H, &RK_Inputs::keyEquipRight_Input, true},
    {EKey::N, &RK_Inputs::slowMotion_Input, true},
    {EKey::M, &RK_Inputs::velocityModeChange_Input, true},
    {EKey::R, &RK_Inputs::restart_Input, true},
    {EKey::Escape, &RK_Inputs::exit_Input, true},
    {EKey::PadLeftStick, &RK_Inputs::mouseLeft_input, false},
    {EKey::PadRightStick, &RK_Inputs::mouseRight_input, false},
    {EKey::PadA, &RK_Inputs::keyJump_Input, true},
    {EKey::PadX, &RK_Inputs::keyRun_Input, false},
    {EKey::PadB, &RK_Inputs::keyKneel_Input, false},
    {EKey::PadLeftTrigger, &RK_Inputs::keyPunchLeft_Input, false},
    {EKey::PadRightTrigger, &RK_Inputs::keyPunchRight_Input, false},
    {EKey::PadLeftShoulder, &RK_Inputs::keyKickLeft_Input, false},
    {EKey::PadRightShoulder, &RK_Inputs::keyKickRight_Input, false},
    {EKey::PadY, &RK_Inputs::keyEquipRight_Input, true},
    {EKey::PadUp, &RK_Inputs::slowMotion_Input, true},
    {EKey::PadDown, &RK_Inputs::velocityModeChange_Input, true},
    {EKey::PadBack, &RK_Inputs::restart_Input, true},
    {EKey::PadStart, &RK_Inputs::exit_Input, true},
};

TEST(RK_Inputs, EachControlSetsOnlyItsOwnFlagHeldOrForOneFrame)
{
	for (const Mapping& m : cMappings)
	{
		SCOPED_TRACE(eng::KeyName(m.key));
		InputRig rig;
		rig.engine.Press(m.key);
		rig.engine.Step(1);
		EXPECT_TRUE(rig.inputs.*m.field);
		// Comparing the whole list, not just the one flag, is what catches a key that also raises
		// a second flag.
		EXPECT_EQ(SetFlags(rig.inputs), NameOf(m.field) + " ") << "no other flag follows it";

		// Still held: a held flag stays, a pressed-this-frame one is gone.
		rig.engine.Step(5);
		// After five more frames with the key down, W must still read true, while Space, marked as
		// pressed this frame, must read false.
		EXPECT_EQ(rig.inputs.*m.field, !m.pressedThisFrame);

		rig.engine.Release(m.key);
		rig.engine.Step(1);
		EXPECT_FALSE(rig.inputs.*m.field);
		// No row of cMappings leads to this flag, so it has to stay down whichever control was
		// used.
		EXPECT_FALSE(rig.inputs.keyEquipLeft_Input);
	}
}

TEST(RK_Inputs, QuickTapBetweenFramesIsStillOnePress)
{
	InputRig rig;
	// The key is already up again when the frame samples it, so the flag has to come from the
	// press itself. Reading only whether the key is down would lose the tap.
	rig.engine.Tap(EKey::Space);
	rig.engine.Tap(EKey::H);
	rig.engine.Step(1);
	EXPECT_TRUE(rig.inputs.keyJump_Input);
	EXPECT_TRUE(rig.inputs.keyEquipRight_Input);
	rig.engine.Step(1);
	EXPECT_FALSE(rig.inputs.keyJump_Input);
	EXPECT_FALSE(rig.inputs.keyEquipRight_Input);
}

// Frames outnumber physics steps; a jump pressed in a frame that is followed by
// a frame without a step must still reach the next step, once.
TEST(RK_Inputs, JumpPressReachesTheNextPhysicsStepOnce)
{
	// Counts inside the physics step because the flag cannot be judged from outside: in the fourth
	// frame the step sees the jump and sampling then clears it, all before Step returns.
	struct StepProbe : eng::Component
	{
		RK_Inputs* inputs = nullptr;
		int stepsThatSawJump = 0;
		void OnFixedUpdate() override { stepsThatSawJump += inputs->keyJump_Input ? 1 : 0; }
	};
	support::TestEngine engine({}, 0.01f); // a physics step every second frame
	auto& fighter = engine.GetScene().CreateObject("Fighter");
	auto& inputs = fighter.AddComponent<RK_Inputs>();
	auto& probe = fighter.AddComponent<StepProbe>();
	probe.inputs = &inputs;

	engine.Step(1); // 0.01 s: no step
	engine.Press(EKey::Space);
	engine.Step(1); // 0.02 s: a step, then the press is sampled
	engine.Step(1); // 0.03 s: no step; the press waits for one
	EXPECT_TRUE(inputs.keyJump_Input);
	engine.Step(1); // 0.04 s: the step sees it
	EXPECT_EQ(probe.stepsThatSawJump, 1);
	EXPECT_FALSE(inputs.keyJump_Input) << "held Space is not a new press";
	// Four more frames bring two more physics steps with Space still held, and neither may count
	// another jump.
	engine.Step(4);
	EXPECT_EQ(probe.stepsThatSawJump, 1);
}

TEST(RK_Inputs, DirectionKeysBuildTheMovementRequest)
{
	struct Case
	{
		std::vector<EKey> held;
		Vec2 expected;
	};
	// Opposite keys do not cancel out, and a diagonal keeps a full 1 on both axes: S with D gives
	// (1, -1), with no scaling to unit length.
	const Case cases[] = {
	    {{}, {0.0f, 0.0f}},
	    {{EKey::W}, {0.0f, 1.0f}},
	    {{EKey::S}, {0.0f, -1.0f}},
	    {{EKey::A}, {-1.0f, 0.0f}},
	    {{EKey::D}, {1.0f, 0.0f}},
	    {{EKey::W, EKey::S}, {0.0f, 1.0f}},  // forward wins
	    {{EKey::A, EKey::D}, {-1.0f, 0.0f}}, // left wins
	    {{EKey::S, EKey::D}, {1.0f, -1.0f}},
	};
	for (const Case& c : cases)
	{
		InputRig rig;
		std::string names;
		for (EKey key : c.held)
		{
			rig.engine.Press(key);
			names += std::string(eng::KeyName(key)) + " ";
		}
		rig.engine.Step(1);
		EXPECT_EQ(rig.inputs.key_Inputs, c.expected) << names;
	}
}

TEST(RK_Inputs, PointerMotionIsThisFramesDelta)
{
	InputRig rig;
	rig.engine.MoveMouse({3.0f, -2.0f});
	rig.engine.MoveMouse({1.0f, 0.5f});
	rig.engine.Step(1);
	// The two moves add up, 3 + 1 = 4 and -2 + 0.5 = -1.5. These values are exact in binary
	// floating point, so plain equality works.
	EXPECT_EQ(rig.inputs.mouse_Inputs, (Vec2{4.0f, -1.5f}));
	rig.engine.Step(1);
	EXPECT_EQ(rig.inputs.mouse_Inputs, (Vec2{}));
}

TEST(RK_Inputs, OtherWritersOrNoDevicesLeaveTheSnapshotAlone)
{
	struct Case
	{
		const char* name;
		bool simpleAI;
		bool mobile;
		bool devices;
	};
	const Case cases[] = {
	    {"touch bridge in charge", false, true, true},
	    {"opponent AI in charge", true, false, true},
	    {"opponent AI wins over mobile mode", true, true, true},
	    {"no keyboard or mouse", false, false, false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		InputRig rig;
		rig.engine.Press(EKey::LeftShift);
		// One ordinary frame with the devices in charge leaves keyRun_Input set, giving the later
		// check a sampled value that has to survive.
		rig.engine.Step(1);
		ASSERT_TRUE(rig.inputs.keyRun_Input);

		// What the other writer (or the last sampling) left must survive.
		rig.inputs.simpleAI = c.simpleAI;
		rig.inputs.isMobileMode = c.mobile;
		rig.engine.GetInput().SetDevicesPresent(c.devices, c.devices);
		// Values no direction key can produce, written after the sampled frame, which would have
		// overwritten them.
		rig.inputs.key_Inputs = {0.3f, -0.7f};
		rig.inputs.keyJump_Input = true;
		// Each of these events would change the snapshot if sampling still ran: run would drop,
		// forward would rise and the pointer delta would become non-zero.
		rig.engine.Release(EKey::LeftShift);
		rig.engine.Press(EKey::W);
		rig.engine.Press(EKey::Space);
		rig.engine.MoveMouse({5.0f, 5.0f});
		rig.engine.Step(3);

		EXPECT_EQ(rig.inputs.key_Inputs, (Vec2{0.3f, -0.7f}));
		EXPECT_TRUE(rig.inputs.keyJump_Input);
		EXPECT_TRUE(rig.inputs.keyRun_Input) << "kept its last sampled value";
		EXPECT_FALSE(rig.inputs.keyForward_Input);
		EXPECT_EQ(rig.inputs.mouse_Inputs, (Vec2{}));
	}
}

TEST(RK_Inputs, HoldingLookCapturesThePointerUntilReleasedOrLetGo)
{
	InputRig rig;
	// Capture is static and outlives a rig, so a leftover from another test could make the first
	// expectation pass for nothing.
	eng::PointerCapture::Set(false);
	rig.engine.Press(EKey::F);
	rig.engine.Step(1);
	EXPECT_TRUE(eng::PointerCapture::IsCaptured());

	// Escape (or focus loss) frees it while look is still held; it stays free.
	eng::PointerCapture::Set(false);
	// Capture follows the press of look, not its being held. Capturing again on every held frame
	// would take the pointer back here.
	rig.engine.Step(3);
	EXPECT_FALSE(eng::PointerCapture::IsCaptured());

	rig.engine.Release(EKey::F);
	// The release gets a frame of its own, so that the following press counts as a new one and
	// captures again.
	rig.engine.Step(1);
	rig.engine.Press(EKey::F);
	rig.engine.Step(1);
	EXPECT_TRUE(eng::PointerCapture::IsCaptured());
	rig.engine.Release(EKey::F);
	rig.engine.Step(1);
	EXPECT_FALSE(eng::PointerCapture::IsCaptured());
}

// The sticks: one walks as W A S D do, with a dead zone at its centre and
// the keys winning on their axis; the other stands in for the pointer with
// look held, without taking the pointer away. Triggers read as far as they
// are pulled.
TEST(RK_Inputs, TheSticksWalkAndLookAndPadAndKeyboardActAtOnce)
{
	struct Case
	{
		const char* name;
		std::vector<std::pair<eng::EPadAxis, float>> axes;
		std::vector<EKey> keys;
		Vec2 move;
		Vec2 mouse;
		bool look;
		bool punch;
	};
	using eng::EPadAxis;
	// The numbers fit a dead zone of 0.2 with the rest stretched back to full range: 0.6 gives
	// (0.6 - 0.2) / (1 - 0.2) = 0.5, and 0.15 gives nothing. The look stick is treated alike and
	// then scaled by 10, so -0.6 becomes -5. A stick pushed to (1, -1) is first shortened to unit
	// length, about (0.707, -0.707); W then replaces only y, which leaves (0.707, 1).
	const Case cases[] = {
	    {"centred", {}, {}, {0, 0}, {0, 0}, false, false},
	    {"pushed away", {{EPadAxis::LeftY, 1.0f}}, {}, {0, 1}, {0, 0}, false, false},
	    {"inside the dead zone",
	     {{EPadAxis::LeftX, -0.15f}, {EPadAxis::RightY, 0.1f}},
	     {},
	     {0, 0},
	     {0, 0},
	     false,
	     false},
	    {"past the dead zone", {{EPadAxis::LeftX, 0.6f}}, {}, {0.5f, 0}, {0, 0}, false, false},
	    {"a key wins on its axis",
	     {{EPadAxis::LeftX, 1.0f}, {EPadAxis::LeftY, -1.0f}},
	     {EKey::W},
	     {0.70710677f, 1},
	     {0, 0},
	     false,
	     false},
	    {"looking right", {{EPadAxis::RightX, 1.0f}}, {}, {0, 0}, {10, 0}, true, false},
	    {"trigger half down", {{EPadAxis::RightTrigger, 0.6f}}, {}, {0, 0}, {0, 0}, false, true},
	    {"walking, looking and punching with both",
	     {{EPadAxis::LeftY, 1.0f}, {EPadAxis::RightX, -0.6f}},
	     {EKey::E},
	     {0, 1},
	     {-5, 0},
	     true,
	     true},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		InputRig rig;
		eng::PointerCapture::Set(false);
		for (const auto& [axis, value] : c.axes)
			rig.engine.GetInput().FeedPadAxis(axis, value);
		for (const EKey key : c.keys)
			rig.engine.Press(key);
		rig.engine.Step(1);
		// Dead zone and length scaling round, hence a tolerance here where the key-only tests
		// compare exactly.
		EXPECT_NEAR(rig.inputs.key_Inputs.x, c.move.x, 1e-5f);
		EXPECT_NEAR(rig.inputs.key_Inputs.y, c.move.y, 1e-5f);
		EXPECT_NEAR(rig.inputs.mouse_Inputs.x, c.mouse.x, 1e-4f);
		EXPECT_NEAR(rig.inputs.mouse_Inputs.y, c.mouse.y, 1e-4f);
		EXPECT_EQ(rig.inputs.keyLook_Input, c.look);
		EXPECT_EQ(rig.inputs.keyPunchRight_Input, c.punch);
		// Holds even in the cases where keyLook_Input is set: look raised by the stick must not
		// capture the pointer as the look key does.
		EXPECT_FALSE(eng::PointerCapture::IsCaptured());
	}
}

// The scene's bindings are what sampling goes by: a rebound jump answers to
// its new key and no longer to the old.
TEST(RK_Inputs, SamplingFollowsTheScenesBindings)
{
	InputRig rig;
	eng::PreferencesStore prefs;
	std::string error;
	// Added after the fighter's RK_Inputs exists but before the first frame, so sampling has to
	// find the bindings when it runs, not when the component is created.
	auto& bindings = rig.engine.GetScene().AddSystem<Rukkus::InputBindings>();
	ASSERT_TRUE(bindings.Bind(Rukkus::EAction::Jump, false, EKey::J, prefs, error)) << error;
	// The old key gets its own frame before the new one is tapped, so a jump still answering to
	// Space cannot hide behind J.
	rig.engine.Tap(EKey::Space);
	rig.engine.Step(1);
	EXPECT_FALSE(rig.inputs.keyJump_Input);
	rig.engine.Tap(EKey::J);
	rig.engine.Step(1);
	EXPECT_TRUE(rig.inputs.keyJump_Input);
}

} // namespace
