#include "platform/SdlInput.h"

namespace eng
{

std::optional<EKey> KeyFromScancode(SDL_Scancode scancode)
{
	if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
		return static_cast<EKey>(static_cast<int>(EKey::A) + (scancode - SDL_SCANCODE_A));
	// SDL orders the digit row 1..9 then 0.
	if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
		return static_cast<EKey>(static_cast<int>(EKey::Num1) + (scancode - SDL_SCANCODE_1));
	if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F4)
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
	default:
		return std::nullopt;
	}
}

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
			input.ReleaseAll();
			return EResult::ReleaseCapture;
		}
		if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
			return EResult::Resized;
		return EResult::None;
	case SDL_KEYDOWN:
	case SDL_KEYUP:
		if (event.key.repeat != 0)
			return EResult::None;
		if (const auto key = KeyFromScancode(event.key.keysym.scancode))
		{
			input.FeedKey(*key, event.type == SDL_KEYDOWN);
			if (*key == EKey::Escape && event.type == SDL_KEYDOWN)
				return EResult::ReleaseCapture;
		}
		return EResult::None;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
	{
		const bool down = event.type == SDL_MOUSEBUTTONDOWN;
		const Vec2 position{static_cast<float>(event.button.x), screenHeight - static_cast<float>(event.button.y)};
		std::optional<EKey> button;
		if (event.button.button == SDL_BUTTON_LEFT)
			button = EKey::MouseLeft;
		else if (event.button.button == SDL_BUTTON_RIGHT)
			button = EKey::MouseRight;
		else if (event.button.button == SDL_BUTTON_MIDDLE)
			button = EKey::MouseMiddle;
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
		if (event.motion.which == SDL_TOUCH_MOUSEID)
			return EResult::None;
		const Vec2 position{static_cast<float>(event.motion.x), screenHeight - static_cast<float>(event.motion.y)};
		input.FeedMouseMove(position, {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
		return EResult::None;
	}
	case SDL_MOUSEWHEEL:
		input.FeedScroll(event.wheel.preciseY);
		return EResult::None;
	case SDL_FINGERDOWN:
	case SDL_FINGERUP:
	case SDL_FINGERMOTION:
	{
		// Finger positions come normalised 0..1 from the top left.
		int width = 0, height = 0;
		if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID))
			SDL_GetWindowSize(window, &width, &height);
		const float w = width > 0 ? static_cast<float>(width) : screenHeight * 16.0f / 9.0f;
		const Vec2 position{event.tfinger.x * w, screenHeight * (1.0f - event.tfinger.y)};
		const int id = FingerId(event.tfinger.fingerId);
		input.FeedTouch(id, position, event.type != SDL_FINGERUP);
		if (event.type == SDL_FINGERUP)
			m_fingers.erase(event.tfinger.fingerId);
		return EResult::None;
	}
	default:
		return EResult::None;
	}
}

} // namespace eng
