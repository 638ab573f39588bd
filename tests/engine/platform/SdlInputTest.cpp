/*
 * Builds SDL events by hand or pulls them from SDL's own queue, passes them through an
 * SdlInputTranslator into a test engine's Input, and checks what the game would then read. The
 * order is the same throughout: translate the events, step the engine once, then read, because
 * presses, releases and deltas belong to a single frame. The keyboard, mouse and focus tests need
 * no SDL subsystem. The pad and touch tests start one, drain the real event queue, and shut it
 * down after the engine and translator have gone out of scope.
 */
#include "platform/SdlInput.h"

#include "eng/Presentation.h"
#include "eng/UiTouch.h"
#include "eng/VirtualPad.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace eng;

namespace
{

// Window height handed to Translate, needed to turn SDL's y-down pixels into the game's y-up ones:
// row 700 becomes 720 - 700 = 20.
constexpr float cHeight = 720.0f;

// Fills in only the scancode and leaves the key symbol zero, so the tests depend on the physical
// key and not on the keyboard layout.
SDL_Event Key(SDL_Scancode code, bool down, int repeat = 0)
{
	SDL_Event e{};
	e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
	e.key.keysym.scancode = code;
	e.key.repeat = static_cast<Uint8>(repeat);
	return e;
}

SDL_Event Button(bool down, int x, int y)
{
	SDL_Event e{};
	e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
	e.button.button = SDL_BUTTON_LEFT;
	e.button.x = x;
	e.button.y = y;
	return e;
}

// SDL carries the relative movement separately from the position. Nothing here derives one from
// the other, so callers must pass values that agree.
SDL_Event Motion(int x, int y, int dx, int dy)
{
	SDL_Event e{};
	e.type = SDL_MOUSEMOTION;
	e.motion.x = x;
	e.motion.y = y;
	e.motion.xrel = dx;
	e.motion.yrel = dy;
	return e;
}

} // namespace

// SDL events go through the same device layer as input scripts; the game
// sees held keys and this frame's edges.
TEST(SdlInput, KeysReachInputWithHeldAndPressedThisFrame)
{
	support::TestEngine t;
	SdlInputTranslator sdl;
	Input& input = t.GetInput();
	sdl.Translate(Key(SDL_SCANCODE_W, true), input, cHeight);
	// Translated events show in Input once the engine has stepped, so each check below follows a
	// Step.
	t.Step();
	EXPECT_TRUE(input.GetKey(EKey::W));
	EXPECT_TRUE(input.GetKeyDown(EKey::W));
	sdl.Translate(Key(SDL_SCANCODE_W, true, 1), input, cHeight); // auto-repeat is not a new press
	t.Step();
	EXPECT_TRUE(input.GetKey(EKey::W));
	EXPECT_FALSE(input.GetKeyDown(EKey::W));
	sdl.Translate(Key(SDL_SCANCODE_W, false), input, cHeight);
	t.Step();
	EXPECT_FALSE(input.GetKey(EKey::W));
	EXPECT_TRUE(input.GetKeyUp(EKey::W));

	// Keys of the mapping: digits, space, shift.
	for (auto [code, key] :
	     {std::pair{SDL_SCANCODE_0, EKey::Num0}, std::pair{SDL_SCANCODE_7, EKey::Num7},
	      std::pair{SDL_SCANCODE_SPACE, EKey::Space}, std::pair{SDL_SCANCODE_LSHIFT, EKey::LeftShift}})
		EXPECT_EQ(KeyFromScancode(code), key);
	EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_F12), EKey::F12);
	EXPECT_EQ(KeyFromScancode(SDL_SCANCODE_PAGEDOWN), EKey::PageDown);
	// A scancode without a counterpart gives an empty optional, not some default key.
	EXPECT_FALSE(KeyFromScancode(SDL_SCANCODE_PRINTSCREEN).has_value());
}

TEST(SdlInput, MouseMovesWithYUpAndTheLeftButtonIsFingerZero)
{
	support::TestEngine t;
	SdlInputTranslator sdl;
	Input& input = t.GetInput();
	// SDL's yrel of -8 means up, so the game reads a delta of +8.
	sdl.Translate(Motion(100, 700, 5, -8), input, cHeight); // moved right and up the screen
	sdl.Translate(Button(true, 100, 700), input, cHeight);
	t.Step();
	EXPECT_EQ(input.GetMouseDelta(), Vec2(5, 8));
	EXPECT_EQ(input.GetMousePosition(), Vec2(100, 20));
	EXPECT_TRUE(input.GetKeyDown(EKey::MouseLeft));
	// Fatal on failure, because the lines below index the first touch.
	ASSERT_EQ(input.GetTouches().size(), 1u);
	EXPECT_EQ(input.GetTouches()[0].id, 0);
	EXPECT_TRUE(input.GetTouches()[0].began);
	sdl.Translate(Motion(112, 700, 12, 0), input, cHeight); // dragging while held
	t.Step();
	EXPECT_EQ(input.GetTouches()[0].delta, Vec2(12, 0));
	EXPECT_EQ(input.GetMouseDelta(), Vec2(12, 0));
	// A step without events: the delta falls back to zero instead of repeating the last movement.
	t.Step();
	EXPECT_EQ(input.GetMouseDelta(), Vec2());
}

TEST(SdlInput, FocusLossReleasesEverythingAndEscapeFreesThePointer)
{
	support::TestEngine t;
	SdlInputTranslator sdl;
	Input& input = t.GetInput();
	sdl.Translate(Key(SDL_SCANCODE_D, true), input, cHeight);
	sdl.Translate(Button(true, 10, 10), input, cHeight);
	t.Step();
	// No key-up or button-up is sent in this test, so the releases checked below can come only
	// from the focus event itself.
	SDL_Event focus{};
	focus.type = SDL_WINDOWEVENT;
	focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
	// The result tells the caller to free the pointer; the releases go into Input and show after
	// the next step.
	EXPECT_EQ(sdl.Translate(focus, input, cHeight), SdlInputTranslator::EResult::ReleaseCapture);
	t.Step();
	EXPECT_FALSE(input.GetKey(EKey::D));
	EXPECT_FALSE(input.GetKey(EKey::MouseLeft));
	// The finger may be gone already or be in its final frame, marked ended. Testing for empty
	// first keeps the index valid.
	EXPECT_TRUE(input.GetTouches().empty() || input.GetTouches()[0].ended);
	EXPECT_EQ(sdl.Translate(Key(SDL_SCANCODE_ESCAPE, true), input, cHeight),
	          SdlInputTranslator::EResult::ReleaseCapture);
}

// Pads plug in and out at any time: each is opened as it comes, the pads
// attached act as one, and a pad pulled out lets go of what it held.
TEST(SdlInput, PadsPlugInAndOutAtAnyTimeAndActAsOne)
{
	// By default SDL withholds joystick input from an application in the background; this hint
	// lets the pads report although the test has no focused window.
	SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
	ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
	{
		// The inner scope destroys pads, translator and engine before the subsystem they use is
		// shut down.
		support::TestEngine t;
		Input& input = t.GetInput();
		SdlInputTranslator sdl;
		// Drains the whole queue and then steps once, so everything fed since the last pump,
		// plugging in and out included, lands in the same frame.
		const auto pump = [&]
		{
			SDL_Event event;
			while (SDL_PollEvent(&event) != 0)
				sdl.Translate(event, input, cHeight);
			t.Step();
		};
		const auto button = [](EKey key, bool down)
		{ return DeviceEvent{.kind = DeviceEvent::EKind::Key, .key = key, .down = down}; };
		const auto axis = [](EPadAxis which, float value)
		{ return DeviceEvent{.kind = DeviceEvent::EKind::PadAxis, .axis = which, .value = value}; };
		std::string error;

		auto first = VirtualPad::Attach(error);
		ASSERT_NE(first, nullptr) << error;
		pump();
		EXPECT_EQ(sdl.GetPadCount(), 1u);
		first->Feed(button(EKey::PadA, true));
		first->Feed(axis(EPadAxis::LeftY, 1.0f));
		// A trigger is an axis and a key at once: fully pulled, it also counts as PadRightTrigger
		// held.
		first->Feed(axis(EPadAxis::RightTrigger, 1.0f));
		pump();
		EXPECT_TRUE(input.GetKeyDown(EKey::PadA));
		EXPECT_FLOAT_EQ(input.GetPadAxis(EPadAxis::LeftY), 1.0f) << "pushed away from the player is up";
		EXPECT_TRUE(input.GetKey(EKey::PadRightTrigger));

		auto second = VirtualPad::Attach(error);
		ASSERT_NE(second, nullptr) << error;
		pump();
		EXPECT_EQ(sdl.GetPadCount(), 2u);
		second->Feed(button(EKey::PadA, true));
		second->Feed(axis(EPadAxis::LeftY, -0.5f));
		pump();
		// The release comes from the second pad alone. A key must stay down while another pad
		// still holds it.
		second->Feed(button(EKey::PadA, false));
		pump();
		EXPECT_TRUE(input.GetKey(EKey::PadA)) << "the first pad still holds it";
		EXPECT_FLOAT_EQ(input.GetPadAxis(EPadAxis::LeftY), 1.0f) << "the stick pushed furthest counts";

		first->Feed(axis(EPadAxis::RightTrigger, 0.25f));
		pump();
		// SDL stores axes as 16-bit integers, so 0.25 comes back slightly rounded; one step is
		// about 0.00003, well inside the tolerance.
		EXPECT_NEAR(input.GetPadAxis(EPadAxis::RightTrigger), 0.25f, 1e-4f);
		EXPECT_FALSE(input.GetKey(EKey::PadRightTrigger)) << "let go past its third";

		// Unplugged while its A button is still down and its stick fully up, with no release fed.
		// The translator has to let go for it, and the axis falls back to the second pad's -0.5.
		first.reset();
		pump();
		EXPECT_EQ(sdl.GetPadCount(), 1u);
		EXPECT_FALSE(input.GetKey(EKey::PadA));
		EXPECT_FALSE(input.GetKey(EKey::PadRightTrigger));
		EXPECT_NEAR(input.GetPadAxis(EPadAxis::LeftY), -0.5f, 1e-4f);
		second.reset();
		pump();
		EXPECT_EQ(sdl.GetPadCount(), 0u);
		EXPECT_EQ(input.GetPadAxis(EPadAxis::LeftY), 0.0f);
	}
	SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A touch screen's fingers come through SDL's event queue as finger events,
// normalised to the window they touch; they reach the on-screen controls the
// way the fingers of scripts do, several at once, and each lift lets go of
// its own control.
TEST(SdlInput, TouchScreenFingersReachTheOnScreenControls)
{
	// A window of the offscreen driver, without OpenGL: only its size matters.
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	// SDL picks its video driver in this call, so the variable has to be set before it.
	ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
	SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 1280, 720, 0);
	ASSERT_NE(window, nullptr) << SDL_GetError();
	{
		support::TestEngine t;
		InstallPresentationSystems(t.GetEngine());
		// Puts an element's centre at a distance from the bottom left corner, y up. With a size of
		// 200 it reaches 100 pixels to each side.
		const auto add = [&](auto& element, Vec2 centre)
		{
			element.anchor = {0, 0};
			element.position = centre;
			element.size = {200, 200};
			return &element;
		};
		auto* stick = add(t.GetScene().CreateObject("Stick").AddComponent<OnScreenJoystick>(), {200, 200});
		auto* jump = add(t.GetScene().CreateObject("Jump").AddComponent<VirtualButton>(), {1100, 200});
		t.Step();

		SdlInputTranslator sdl;
		// Window pixels, y down, as a screen reports a touch.
		const auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y)
		{
			// For example, pixel (200, 520) is sent as (0.15625, 0.722). Flipped, row 520 is 720 -
			// 520 = 200 from the bottom, the centre of the stick.
			SDL_Event e{};
			e.type = type;
			e.tfinger.touchId = 1;
			e.tfinger.fingerId = id;
			e.tfinger.x = x / 1280.0f;
			e.tfinger.y = y / 720.0f;
			// Translate is given the height only, so the width that scales x back to pixels has to
			// come from this window.
			e.tfinger.windowID = SDL_GetWindowID(window);
			// SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out. A
			// failed ASSERT leaves only this lambda; the test itself runs on.
			ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
		};
		const auto pump = [&]
		{
			SDL_Event event;
			while (SDL_PollEvent(&event) != 0)
				sdl.Translate(event, t.GetInput(), cHeight);
			t.Step();
		};
		finger(SDL_FINGERDOWN, 501, 200, 520);
		finger(SDL_FINGERDOWN, 502, 1100, 520);
		pump();
		// Drags 200 pixels right of the stick's centre, past its 100 pixel half-width, where the
		// direction stops at length 1. The other finger sends nothing and must still hold its
		// button.
		finger(SDL_FINGERMOTION, 501, 400, 520);
		pump();
		EXPECT_TRUE(jump->IsHeld());
		EXPECT_NEAR(stick->GetDirection().x, 1.0f, 1e-4f) << "pushed fully right";
		EXPECT_NEAR(stick->GetDirection().y, 0.0f, 1e-4f);

		finger(SDL_FINGERUP, 502, 1100, 520);
		pump();
		EXPECT_FALSE(jump->IsHeld());
		EXPECT_NEAR(stick->GetDirection().x, 1.0f, 1e-4f) << "the other finger still holds the stick";
		finger(SDL_FINGERUP, 501, 400, 520);
		pump();
		EXPECT_EQ(stick->GetDirection(), Vec2());
	}
	// The window goes after the translator that was given its ID, and before the video subsystem
	// that owns it.
	SDL_DestroyWindow(window);
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
