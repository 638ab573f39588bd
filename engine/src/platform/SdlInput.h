#pragma once

#include "eng/Input.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

namespace eng
{

/// The game key of an SDL scancode, if the game knows it.
std::optional<EKey> KeyFromScancode(SDL_Scancode scancode);

/// Turns SDL events into eng::Input calls: keys and mouse buttons, mouse
/// motion and position with y up, wheel, fingers (ids from 1) and the left
/// mouse button as finger 0.
class SdlInputTranslator
{
public:
	/// What the event asks of the window besides feeding input.
	enum class EResult
	{
		None,
		Quit,
		ReleaseCapture,
		Resized,
	};
	EResult Translate(const SDL_Event& event, Input& input, float screenHeight);

private:
	int FingerId(SDL_FingerID finger);
	std::map<SDL_FingerID, int> m_fingers;
	int m_nextFinger = 1;
};

} // namespace eng
