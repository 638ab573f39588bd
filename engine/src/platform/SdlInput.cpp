/*
 * Translates one SDL event at a time into Input calls and returns what the window has to do about
 * it. Pad events first update the state of their own pad; FeedPads then merges all pads and feeds
 * only what differs from m_fed. A finger keeps its small id from its first event until it lifts.
 * Window positions are flipped with the height the caller passes, which must be in the same units
 * as SDL's mouse coordinates.
 */
#include "platform/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace eng
{

namespace
{

/// The game's key for each SDL controller button (the guide button has none).
constexpr std::array<EKey, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1> cPadButtons = {
    EKey::PadA,
    EKey::PadB,
    EKey::PadX,
    EKey::PadY,
    EKey::PadBack,
    EKey::Count,
    EKey::PadStart,
    EKey::PadLeftStick,
    EKey::PadRightStick,
    EKey::PadLeftShoulder,
    EKey::PadRightShoulder,
    EKey::PadUp,
    EKey::PadDown,
    EKey::PadLeft,
    EKey::PadRight,
};

/// SDL's axes come in the order of EPadAxis; its sticks count y downward and
/// every axis in 16-bit steps.
float AxisValue(SDL_GameControllerAxis axis, Sint16 raw)
{
	// The raw range is lopsided: -32768 / 32767 falls just below -1, so it is clamped.
	const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
	const bool y = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
	// A stick pulled fully down reads 32767 and comes out as -1.
	return y ? -value : value;
}

} // namespace

std::optional<EKey> KeyFromScancode(SDL_Scancode scancode)
{
	// Works by offset, so EKey must keep its letters in one unbroken run: SDL_SCANCODE_C is two
	// past A and gives EKey::A + 2. The digits 1 to 9 and the F keys below rely on the same.
	if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
		return static_cast<EKey>(static_cast<int>(EKey::A) + (scancode - SDL_SCANCODE_A));
	// SDL orders the digit row 1..9 then 0.
	if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
		return static_cast<EKey>(static_cast<int>(EKey::Num1) + (scancode - SDL_SCANCODE_1));
	if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
		return static_cast<EKey>(static_cast<int>(EKey::F1) + (scancode - SDL_SCANCODE_F1));
	switch (scancode)
	{
	case SDL_SCANCODE_0:
		return EKey::Num0;
	case SDL_SCANCODE_SPACE:
		return EKey::Space;
	case SDL_SCANCODE_LSHIFT:
		return EKey::LeftShift;
	case SDL_SCANCODE_LCTRL:
		return EKey::LeftCtrl;
	case SDL_SCANCODE_ESCAPE:
		return EKey::Escape;
	case SDL_SCANCODE_RETURN:
		return EKey::Return;
	case SDL_SCANCODE_TAB:
		return EKey::Tab;
	case SDL_SCANCODE_BACKSPACE:
		return EKey::Backspace;
	case SDL_SCANCODE_UP:
		return EKey::Up;
	case SDL_SCANCODE_DOWN:
		return EKey::Down;
	case SDL_SCANCODE_LEFT:
		return EKey::Left;
	case SDL_SCANCODE_RIGHT:
		return EKey::Right;
	case SDL_SCANCODE_RSHIFT:
		return EKey::RightShift;
	case SDL_SCANCODE_RCTRL:
		return EKey::RightCtrl;
	case SDL_SCANCODE_LALT:
		return EKey::LeftAlt;
	case SDL_SCANCODE_RALT:
		return EKey::RightAlt;
	case SDL_SCANCODE_MINUS:
		return EKey::Minus;
	case SDL_SCANCODE_EQUALS:
		return EKey::Equals;
	case SDL_SCANCODE_LEFTBRACKET:
		return EKey::LeftBracket;
	case SDL_SCANCODE_RIGHTBRACKET:
		return EKey::RightBracket;
	case SDL_SCANCODE_SEMICOLON:
		return EKey::Semicolon;
	case SDL_SCANCODE_APOSTROPHE:
		return EKey::Apostrophe;
	case SDL_SCANCODE_COMMA:
		return EKey::Comma;
	case SDL_SCANCODE_PERIOD:
		return EKey::Period;
	case SDL_SCANCODE_SLASH:
		return EKey::Slash;
	case SDL_SCANCODE_BACKSLASH:
		return EKey::Backslash;
	case SDL_SCANCODE_GRAVE:
		return EKey::Backquote;
	case SDL_SCANCODE_INSERT:
		return EKey::Insert;
	case SDL_SCANCODE_DELETE:
		return EKey::Delete;
	case SDL_SCANCODE_HOME:
		return EKey::Home;
	case SDL_SCANCODE_END:
		return EKey::End;
	case SDL_SCANCODE_PAGEUP:
		return EKey::PageUp;
	case SDL_SCANCODE_PAGEDOWN:
		return EKey::PageDown;
	default:
		// Translate feeds nothing for a key without a match.
		return std::nullopt;
	}
}

// Must run while SDL's game controller subsystem is still up, since it closes controllers.
SdlInputTranslator::~SdlInputTranslator()
{
	for (const auto& [id, pad] : m_pads)
		SDL_GameControllerClose(pad.controller);
}

void SdlInputTranslator::OpenPad(int deviceIndex)
{
	// Pads attached at the start are announced as plugged in too.
	SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
	if (controller == nullptr)
		return;
	// The device index only serves to open the pad and can shift as others come and go. Later
	// events name the pad by its instance id, so the map is keyed by that.
	const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
	// If the pad is already in the map, this open only raised SDL's reference count. Closing once
	// undoes that and leaves the first entry usable.
	if (!m_pads.emplace(id, Pad{controller, {}, {}}).second)
		SDL_GameControllerClose(controller);
}

void SdlInputTranslator::ClosePad(SDL_JoystickID id)
{
	const auto pad = m_pads.find(id);
	// A pad that never opened, or is already closed, has no entry.
	if (pad == m_pads.end())
		return;
	SDL_GameControllerClose(pad->second.controller);
	m_pads.erase(pad);
}

void SdlInputTranslator::FeedPads(Input& input)
{
	// Starts with everything released and centred, so with no pads left whatever was held is fed
	// as let go.
	Pad all;
	for (const auto& [id, pad] : m_pads)
	{
		for (size_t i = 0; i < cButtons; ++i)
			all.buttons[i] = all.buttons[i] || pad.buttons[i];
		for (size_t i = 0; i < all.axes.size(); ++i)
			if (std::fabs(pad.axes[i]) > std::fabs(all.axes[i]))
				all.axes[i] = pad.axes[i];
	}
	// If two pads hold A and one lets go, the merged state is unchanged and nothing is fed. The
	// Count entry marks a button without a game key, which is skipped.
	for (size_t i = 0; i < cButtons; ++i)
		if (all.buttons[i] != m_fed.buttons[i] && cPadButtons[i] != EKey::Count)
			input.FeedKey(cPadButtons[i], all.buttons[i]);
	for (size_t i = 0; i < all.axes.size(); ++i)
		if (all.axes[i] != m_fed.axes[i])
			input.FeedPadAxis(static_cast<EPadAxis>(i), all.axes[i]);
	m_fed = all;
}

// Ids count upward and are not reused: if finger 1 lifts and touches again, it gets 2.
int SdlInputTranslator::FingerId(SDL_FingerID finger)
{
	const auto it = m_fingers.find(finger);
	if (it != m_fingers.end())
		return it->second;
	return m_fingers[finger] = m_nextFinger++;
}

SdlInputTranslator::EResult SdlInputTranslator::Translate(const SDL_Event& event, Input& input, float screenHeight)
{
	switch (event.type)
	{
	case SDL_QUIT:
		return EResult::Quit;
	case SDL_WINDOWEVENT:
		if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
		{
			// Keys held now may be let go while another window has the focus, so they are released
			// here.
			input.ReleaseAll();
			return EResult::ReleaseCapture;
		}
		if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
			return EResult::Resized;
		return EResult::None;
	case SDL_KEYDOWN:
	case SDL_KEYUP:
		// Auto-repeat is dropped, so a held key is fed as pressed just once.
		if (event.key.repeat != 0)
			return EResult::None;
		if (const auto key = KeyFromScancode(event.key.keysym.scancode))
		{
			input.FeedKey(*key, event.type == SDL_KEYDOWN);
			// Escape still reaches the game as a key; its press also asks for the pointer to be
			// freed.
			if (*key == EKey::Escape && event.type == SDL_KEYDOWN)
				return EResult::ReleaseCapture;
		}
		return EResult::None;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
	{
		const bool down = event.type == SDL_MOUSEBUTTONDOWN;
		// With a height of 720, SDL's y of 100 becomes 620.
		const Vec2 position{static_cast<float>(event.button.x), screenHeight - static_cast<float>(event.button.y)};
		std::optional<EKey> button;
		if (event.button.button == SDL_BUTTON_LEFT)
			button = EKey::MouseLeft;
		else if (event.button.button == SDL_BUTTON_RIGHT)
			button = EKey::MouseRight;
		else if (event.button.button == SDL_BUTTON_MIDDLE)
			button = EKey::MouseMiddle;
		// Further mouse buttons have no game key and are ignored.
		if (!button)
			return EResult::None;
		// Touches already arrive as finger events; their synthetic mouse only
		// presses the button.
		if (event.button.which == SDL_TOUCH_MOUSEID)
			input.FeedKey(*button, down);
		else
			input.FeedMouseButton(*button, down, position);
		return EResult::None;
	}
	case SDL_MOUSEMOTION:
	{
		// The finger events already carry this movement.
		if (event.motion.which == SDL_TOUCH_MOUSEID)
			return EResult::None;
		const Vec2 position{static_cast<float>(event.motion.x), screenHeight - static_cast<float>(event.motion.y)};
		// The relative motion needs its y negated too, to agree with the flipped position.
		input.FeedMouseMove(position, {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
		return EResult::None;
	}
	case SDL_MOUSEWHEEL:
		input.FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
		return EResult::None;
	case SDL_FINGERDOWN:
	case SDL_FINGERUP:
	case SDL_FINGERMOTION:
	{
		// Finger positions come normalised 0..1 from the top left.
		int width = 0, height = 0;
		if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID))
			SDL_GetWindowSize(window, &width, &height);
		// Without a window to ask, a 16:9 shape is assumed: a height of 720 gives a width of 1280.
		const float w = width > 0 ? static_cast<float>(width) : screenHeight * 16.0f / 9.0f;
		// Whole pixels, as the mouse gives them: a recording writes them exactly.
		const Vec2 position{std::round(event.tfinger.x * w), std::round(screenHeight * (1.0f - event.tfinger.y))};
		// Looked up before the erase below, so the lift is fed under the same id as the press.
		const int id = FingerId(event.tfinger.fingerId);
		input.FeedTouch(id, position, event.type != SDL_FINGERUP);
		if (event.type == SDL_FINGERUP)
			m_fingers.erase(event.tfinger.fingerId);
		return EResult::None;
	}
	case SDL_CONTROLLERDEVICEADDED:
		OpenPad(event.cdevice.which);
		return EResult::None;
	case SDL_CONTROLLERDEVICEREMOVED:
		ClosePad(event.cdevice.which);
		// Feeds at once, so buttons held on the removed pad are let go without waiting for another
		// pad's event.
		FeedPads(input);
		return EResult::None;
	case SDL_CONTROLLERBUTTONDOWN:
	case SDL_CONTROLLERBUTTONUP:
		// SDL may report buttons past the d-pad; they have no slot in the array, so the bound must
		// be checked before indexing.
		if (const auto pad = m_pads.find(event.cbutton.which); pad != m_pads.end() && event.cbutton.button < cButtons)
		{
			pad->second.buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
			FeedPads(input);
		}
		return EResult::None;
	case SDL_CONTROLLERAXISMOTION:
		if (const auto pad = m_pads.find(event.caxis.which);
		    pad != m_pads.end() && event.caxis.axis < static_cast<Uint8>(EPadAxis::Count))
		{
			const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
			pad->second.axes[event.caxis.axis] = AxisValue(axis, event.caxis.value);
			FeedPads(input);
		}
		return EResult::None;
	default:
		return EResult::None;
	}
}

} // namespace eng
