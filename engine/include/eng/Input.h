#pragma once

#include "eng/Math.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace eng
{

/// Keys and mouse buttons the game can ask about.
enum class EKey : uint8_t
{
	A,
	B,
	C,
	D,
	E,
	F,
	G,
	H,
	I,
	J,
	K,
	L,
	M,
	N,
	O,
	P,
	Q,
	R,
	S,
	T,
	U,
	V,
	W,
	X,
	Y,
	Z,
	Num0,
	Num1,
	Num2,
	Num3,
	Num4,
	Num5,
	Num6,
	Num7,
	Num8,
	Num9,
	Space,
	LeftShift,
	LeftCtrl,
	Escape,
	Return,
	Tab,
	Backspace,
	Up,
	Down,
	Left,
	Right,
	F1,
	F2,
	F3,
	F4,
	MouseLeft,
	MouseRight,
	MouseMiddle,
	Count
};

/// The key named as in input scripts: "W", "7", "Space", "LeftShift", "MouseLeft"...
std::optional<EKey> KeyFromName(std::string_view name);
std::string_view KeyName(EKey key);

/// One finger on the screen (the mouse acts as finger 0 on the desktop).
struct Touch
{
	int id = 0;
	Vec2 position;      ///< pixels, origin bottom left, y up
	Vec2 delta;         ///< pixels moved this frame
	bool began = false; ///< went down this frame
	bool ended = false; ///< lifted this frame
};

/// The device layer: every source (SDL events, a replayed input script, a
/// test) feeds the same calls, so the game cannot tell them apart.
///
/// Feeding happens between frames; BeginFrame turns what was fed into this
/// frame's held state, edges and motion.
class Input
{
public:
	// --- Feeding ---------------------------------------------------------------
	void FeedKey(EKey key, bool down);
	/// Pointer motion in pixels, x to the right, y upward.
	void FeedMouseMotion(Vec2 delta);
	void FeedMousePosition(Vec2 position);
	/// The mouse moved by delta to position (pixels, y up), as a window
	/// reports it. While the left button is down it drags finger 0 along.
	void FeedMouseMove(Vec2 position, Vec2 delta);
	/// A mouse button went down or up with the pointer at position. The left
	/// button is also finger 0, so the UI takes a click as a tap.
	void FeedMouseButton(EKey button, bool down, Vec2 position);
	void FeedScroll(float delta);
	void FeedTouch(int id, Vec2 position, bool down);
	/// Releases every held key and button (focus lost).
	void ReleaseAll();
	/// Latches what was fed since the last call as this frame's input.
	void BeginFrame();
	/// Whether a keyboard and a mouse are attached (both by default; a phone
	/// has neither). Readers that need them skip their sampling without.
	void SetDevicesPresent(bool keyboard, bool mouse)
	{
		m_hasKeyboard = keyboard;
		m_hasMouse = mouse;
	}

	// --- Reading (this frame) -------------------------------------------------
	bool GetKey(EKey key) const;     ///< held
	bool GetKeyDown(EKey key) const; ///< went down this frame
	bool GetKeyUp(EKey key) const;   ///< went up this frame
	Vec2 GetMouseDelta() const { return m_mouseDelta; }
	Vec2 GetMousePosition() const { return m_mousePosition; }
	float GetScroll() const { return m_scroll; }
	const std::vector<Touch>& GetTouches() const { return m_touches; }
	bool HasKeyboard() const { return m_hasKeyboard; }
	bool HasMouse() const { return m_hasMouse; }

private:
	static constexpr size_t cKeyCount = static_cast<size_t>(EKey::Count);
	std::array<bool, cKeyCount> m_fedDown{};           ///< latest fed state
	std::array<bool, cKeyCount> m_pressedSinceFrame{}; ///< went down at least once since BeginFrame
	std::array<bool, cKeyCount> m_releasedSinceFrame{};
	std::array<bool, cKeyCount> m_held{};
	std::array<bool, cKeyCount> m_down{};
	std::array<bool, cKeyCount> m_up{};
	Vec2 m_fedMouseDelta;
	Vec2 m_mouseDelta;
	Vec2 m_fedMousePosition;
	Vec2 m_mousePosition;
	float m_fedScroll = 0.0f;
	float m_scroll = 0.0f;
	struct FedTouch
	{
		int id;
		Vec2 position;
		bool down;
	};
	std::vector<FedTouch> m_fedTouches;
	std::vector<Touch> m_touches;
	/// The left button holds finger 0 down.
	bool m_mouseFingerDown = false;
	bool m_hasKeyboard = true;
	bool m_hasMouse = true;
};

} // namespace eng
