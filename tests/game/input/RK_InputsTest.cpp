#include "input/RK_Inputs.h"

#include "eng/Window.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{

using eng::EKey;
using eng::Vec2;
using Rukkus::RK_Inputs;

struct InputRig
{
	support::TestEngine engine;
	RK_Inputs& inputs = engine.GetScene().CreateObject("Fighter").AddComponent<RK_Inputs>();
};

struct Mapping
{
	EKey key;
	bool RK_Inputs::*field;
	bool pressedThisFrame;
};

const Mapping cMappings[] = {
    {EKey::MouseLeft, &RK_Inputs::mouseLeft_input, false}, {EKey::MouseRight, &RK_Inputs::mouseRight_input, false},
    {EKey::A, &RK_Inputs::keyLeft_Input, false},           {EKey::D, &RK_Inputs::keyRight_Input, false},
    {EKey::W, &RK_Inputs::keyForward_Input, false},        {EKey::S, &RK_Inputs::keyBackward_Input, false},
    {EKey::Space, &RK_Inputs::keyJump_Input, true},        {EKey::LeftShift, &RK_Inputs::keyRun_Input, false},
    {EKey::F, &RK_Inputs::keyLook_Input, false},           {EKey::LeftCtrl, &RK_Inputs::keyKneel_Input, false},
    {EKey::Q, &RK_Inputs::keyPunchLeft_Input, false},      {EKey::E, &RK_Inputs::keyPunchRight_Input, false},
    {EKey::Z, &RK_Inputs::keyKickLeft_Input, false},       {EKey::C, &RK_Inputs::keyKickRight_Input, false},
    {EKey::H, &RK_Inputs::keyEquipRight_Input, true},      {EKey::N, &RK_Inputs::slowMotion_Input, true},
    {EKey::M, &RK_Inputs::velocityModeChange_Input, true}, {EKey::R, &RK_Inputs::restart_Input, true},
    {EKey::Escape, &RK_Inputs::exit_Input, true},
};

/// Every flag of the mapping that is set right now, for messages.
std::string SetFlags(const RK_Inputs& inputs)
{
	std::string names;
	for (const Mapping& m : cMappings)
		if (inputs.*m.field)
			names += std::string(eng::KeyName(m.key)) + " ";
	return names;
}

TEST(RK_Inputs, EachControlSetsOnlyItsOwnFlagHeldOrForOneFrame)
{
	for (const Mapping& m : cMappings)
	{
		SCOPED_TRACE(eng::KeyName(m.key));
		InputRig rig;
		rig.engine.Press(m.key);
		rig.engine.Step(1);
		EXPECT_TRUE(rig.inputs.*m.field);
		EXPECT_EQ(SetFlags(rig.inputs), std::string(eng::KeyName(m.key)) + " ") << "no other flag follows it";

		// Still held: a held flag stays, a pressed-this-frame one is gone.
		rig.engine.Step(5);
		EXPECT_EQ(rig.inputs.*m.field, !m.pressedThisFrame);

		rig.engine.Release(m.key);
		rig.engine.Step(1);
		EXPECT_FALSE(rig.inputs.*m.field);
		EXPECT_FALSE(rig.inputs.keyEquipLeft_Input);
	}
}

TEST(RK_Inputs, QuickTapBetweenFramesIsStillOnePress)
{
	InputRig rig;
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
		rig.engine.Step(1);
		ASSERT_TRUE(rig.inputs.keyRun_Input);

		// What the other writer (or the last sampling) left must survive.
		rig.inputs.simpleAI = c.simpleAI;
		rig.inputs.isMobileMode = c.mobile;
		rig.engine.GetInput().SetDevicesPresent(c.devices, c.devices);
		rig.inputs.key_Inputs = {0.3f, -0.7f};
		rig.inputs.keyJump_Input = true;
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
	eng::PointerCapture::Set(false);
	rig.engine.Press(EKey::F);
	rig.engine.Step(1);
	EXPECT_TRUE(eng::PointerCapture::IsCaptured());

	// Escape (or focus loss) frees it while look is still held; it stays free.
	eng::PointerCapture::Set(false);
	rig.engine.Step(3);
	EXPECT_FALSE(eng::PointerCapture::IsCaptured());

	rig.engine.Release(EKey::F);
	rig.engine.Step(1);
	rig.engine.Press(EKey::F);
	rig.engine.Step(1);
	EXPECT_TRUE(eng::PointerCapture::IsCaptured());
	rig.engine.Release(EKey::F);
	rig.engine.Step(1);
	EXPECT_FALSE(eng::PointerCapture::IsCaptured());
}

} // namespace
