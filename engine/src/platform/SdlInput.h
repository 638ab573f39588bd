#pragma once

#include "eng/Input.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace eng
{

/// The game key of an SDL scancode, if the game knows it.
std::optional<EKey> KeyFromScancode(SDL_Scancode scancode);

/// Turns SDL events into eng::Input calls: keys and mouse buttons, mouse
/// motion and position with y up, wheel, fingers (ids from 1), the left
/// mouse button as finger 0, and game controllers.
///
/// Every game controller is opened as it is plugged in and closed as it is
/// pulled out, at any time; Input sees them all as one pad (a button held on
/// any, each axis at the pad that pushes it furthest), so pulling out a pad
/// lets go of whatever it held.
class SdlInputTranslator
{
public:
	SdlInputTranslator() = default;
	~SdlInputTranslator();
	SdlInputTranslator(const SdlInputTranslator&) = delete;
	SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

	/// What the event asks of the window besides feeding input.
	enum class EResult
	{
		None,
		Quit,
		ReleaseCapture,
		Resized,
	};
	EResult Translate(const SDL_Event& event, Input& input, float screenHeight);

	/// Pads open now.
	size_t GetPadCount() const { return m_pads.size(); }

private:
	static constexpr size_t cButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
	struct Pad
	{
		SDL_GameController* controller = nullptr;
		std::array<bool, cButtons> buttons{};
		std::array<float, static_cast<size_t>(EPadAxis::Count)> axes{};
	};

	int FingerId(SDL_FingerID finger);
	void OpenPad(int deviceIndex);
	void ClosePad(SDL_JoystickID id);
	/// Feeds what changed of all pads taken together since the last call.
	void FeedPads(Input& input);

	std::map<SDL_FingerID, int> m_fingers;
	int m_nextFinger = 1;
	std::map<SDL_JoystickID, Pad> m_pads;
	/// What Input was told last, of all pads together.
	Pad m_fed;
};

} // namespace eng
