#include "eng/VirtualPad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng
{

namespace
{

/// SDL's controller button for each pad key (the triggers are axes).
SDL_GameControllerButton ButtonOf(EKey key)
{
	switch (key)
	{
	case EKey::PadA:
		return SDL_CONTROLLER_BUTTON_A;
	case EKey::PadB:
		return SDL_CONTROLLER_BUTTON_B;
	case EKey::PadX:
		return SDL_CONTROLLER_BUTTON_X;
	case EKey::PadY:
		return SDL_CONTROLLER_BUTTON_Y;
	case EKey::PadBack:
		return SDL_CONTROLLER_BUTTON_BACK;
	case EKey::PadStart:
		return SDL_CONTROLLER_BUTTON_START;
	case EKey::PadLeftStick:
		return SDL_CONTROLLER_BUTTON_LEFTSTICK;
	case EKey::PadRightStick:
		return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
	case EKey::PadLeftShoulder:
		return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
	case EKey::PadRightShoulder:
		return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
	case EKey::PadUp:
		return SDL_CONTROLLER_BUTTON_DPAD_UP;
	case EKey::PadDown:
		return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
	case EKey::PadLeft:
		return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
	case EKey::PadRight:
		return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
	default:
		return SDL_CONTROLLER_BUTTON_INVALID;
	}
}

/// The joystick axis value that SDL's controller mapping reads as this
/// position. EPadAxis runs in SDL's axis order; SDL's sticks count y
/// downward, and a trigger spans the joystick axis's whole range, from
/// -32768 released to 32767 pulled all the way.
Sint16 RawAxis(EPadAxis axis, float value)
{
	if (axis == EPadAxis::LeftTrigger || axis == EPadAxis::RightTrigger)
		return static_cast<Sint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f - 32768.0f));
	const bool y = axis == EPadAxis::LeftY || axis == EPadAxis::RightY;
	return static_cast<Sint16>(std::lround(std::clamp(y ? -value : value, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

std::unique_ptr<VirtualPad> VirtualPad::Attach(std::string& outError)
{
	// A made-up pad plays whether or not the window has the focus (a window
	// without a display, as in a test, never gets it).
	SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
	// A virtual game controller gets SDL's standard mapping: buttons and axes
	// in the order of SDL's own enumerations.
	const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
	                                            SDL_CONTROLLER_BUTTON_MAX, 0);
	if (index < 0)
	{
		outError = std::string("cannot attach a virtual pad: ") + SDL_GetError();
		return nullptr;
	}
	SDL_Joystick* joystick = SDL_JoystickOpen(index);
	if (joystick == nullptr)
	{
		outError = std::string("cannot open the virtual pad: ") + SDL_GetError();
		SDL_JoystickDetachVirtual(index);
		return nullptr;
	}
	// A virtual axis starts in the middle of its range, which is a trigger
	// pulled halfway.
	for (const EPadAxis trigger : {EPadAxis::LeftTrigger, EPadAxis::RightTrigger})
		SDL_JoystickSetVirtualAxis(joystick, static_cast<int>(trigger), RawAxis(trigger, 0.0f));
	return std::unique_ptr<VirtualPad>(new VirtualPad(joystick));
}

VirtualPad::VirtualPad(void* joystick) : m_joystick(joystick) {}

VirtualPad::~VirtualPad()
{
	// Device indices move up as other pads come out: find this one's now.
	auto* joystick = static_cast<SDL_Joystick*>(m_joystick);
	const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
	SDL_JoystickClose(joystick);
	for (int index = 0; index < SDL_NumJoysticks(); ++index)
		if (SDL_JoystickGetDeviceInstanceID(index) == id)
			SDL_JoystickDetachVirtual(index);
}

void VirtualPad::Feed(const DeviceEvent& event)
{
	auto* joystick = static_cast<SDL_Joystick*>(m_joystick);
	if (event.kind == DeviceEvent::EKind::Key)
	{
		if (const SDL_GameControllerButton button = ButtonOf(event.key); button != SDL_CONTROLLER_BUTTON_INVALID)
			SDL_JoystickSetVirtualButton(joystick, button, event.down ? 1 : 0);
		else if (event.key == EKey::PadLeftTrigger || event.key == EKey::PadRightTrigger)
		{
			const EPadAxis axis = event.key == EKey::PadLeftTrigger ? EPadAxis::LeftTrigger : EPadAxis::RightTrigger;
			SDL_JoystickSetVirtualAxis(joystick, static_cast<int>(axis), RawAxis(axis, event.down ? 1.0f : 0.0f));
		}
		return;
	}
	if (event.kind == DeviceEvent::EKind::PadAxis)
		SDL_JoystickSetVirtualAxis(joystick, static_cast<int>(event.axis), RawAxis(event.axis, event.value));
}

} // namespace eng
