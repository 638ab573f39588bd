#pragma once

#include "eng/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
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
	F5,
	F6,
	F7,
	F8,
	F9,
	F10,
	F11,
	F12,
	RightShift,
	RightCtrl,
	LeftAlt,
	RightAlt,
	Minus,
	Equals,
	LeftBracket,
	RightBracket,
	Semicolon,
	Apostrophe,
	Comma,
	Period,
	Slash,
	Backslash,
	Backquote,
	Insert,
	Delete,
	Home,
	End,
	PageUp,
	PageDown,
	MouseLeft,
	MouseRight,
	MouseMiddle,
	// The buttons of a game pad (of every pad attached, taken together). The
	// triggers are analog (EPadAxis) and also read as buttons, down past half
	// their travel.
	PadA,
	PadB,
	PadX,
	PadY,
	PadBack,
	PadStart,
	PadLeftStick,
	PadRightStick,
	PadLeftShoulder,
	PadRightShoulder,
	PadUp,
	PadDown,
	PadLeft,
	PadRight,
	PadLeftTrigger,
	PadRightTrigger,
	Count
};

/// The key named as in input scripts: "W", "7", "Space", "LeftShift", "MouseLeft", "PadA"...
std::optional<EKey> KeyFromName(std::string_view name);
std::string_view KeyName(EKey key);
bool IsMouseButton(EKey key);
bool IsPadButton(EKey key);

/// The analog controls of a game pad: sticks from -1 to 1 (x to the right, y
/// up, away from the player), triggers from 0 (released) to 1.
enum class EPadAxis : uint8_t
{
	LeftX,
	LeftY,
	RightX,
	RightY,
	LeftTrigger,
	RightTrigger,
	Count
};

/// The axis named as in input scripts: "LeftX", "RightTrigger"...
std::optional<EPadAxis> PadAxisFromName(std::string_view name);
std::string_view PadAxisName(EPadAxis axis);

/// One thing a device did, as it is fed to Input: what a recording keeps and
/// a replay feeds again. Positions are window pixels with y up.
struct DeviceEvent
{
	enum class EKind : uint8_t
	{
		Key,         ///< key, down
		MouseMotion, ///< delta (pointer motion with no position, as a script gives it)
		MouseMove,   ///< position, delta
		MouseButton, ///< key (a mouse button), down, position
		Scroll,      ///< delta: wheel notches, x to the right, y up (away from the player)
		Touch,       ///< id, position, down (false: lifted)
		PadAxis,     ///< axis, value
		FocusLost,   ///< everything held comes up
	};
	EKind kind = EKind::Key;
	EKey key = EKey::Space;
	bool down = false;
	Vec2 position{};
	Vec2 delta{};
	int id = 0;
	EPadAxis axis = EPadAxis::LeftX;
	float value = 0.0f;
};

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
	/// Every source ends here; the calls below each make one event.
	void Feed(const DeviceEvent& event);
	void FeedKey(EKey key, bool down);
	/// Pointer motion in pixels, x to the right, y upward.
	void FeedMouseMotion(Vec2 delta);
	/// The mouse moved by delta to position (pixels, y up), as a window
	/// reports it. While the left button is down it drags finger 0 along.
	void FeedMouseMove(Vec2 position, Vec2 delta);
	/// The pointer is at position without the mouse having moved (a mouse
	/// move with no motion).
	void FeedMousePosition(Vec2 position) { FeedMouseMove(position, {}); }
	/// A mouse button went down or up with the pointer at position. The left
	/// button is also finger 0, so the UI takes a click as a tap.
	void FeedMouseButton(EKey button, bool down, Vec2 position);
	/// The wheel turned by delta notches: x to the right (a tilting wheel or a
	/// trackpad), y up, away from the player.
	void FeedScroll(Vec2 delta);
	void FeedTouch(int id, Vec2 position, bool down);
	/// A pad's stick or trigger (see EPadAxis); a trigger also presses its
	/// button past half its travel and lets it go below a third.
	void FeedPadAxis(EPadAxis axis, float value);
	/// Releases every held key and button and lifts every finger (focus lost).
	void ReleaseAll();
	/// Hears every event fed from now on, before it takes effect (a recording);
	/// an empty function stops it.
	void SetListener(std::function<void(const DeviceEvent&)> listener) { m_listener = std::move(listener); }
	/// Latches what was fed since the last call as this frame's input.
	void BeginFrame();
	/// Whether a keyboard and a mouse are attached (both by default; a phone
	/// has neither). Readers that need them skip their sampling without.
	void SetDevicesPresent(bool keyboard, bool mouse)
	{
		m_hasKeyboard = keyboard;
		m_hasMouse = mouse;
	}

	/// Reading key reads standIn as well, from the next read on: a pad's menu
	/// button standing in for Escape, so that whatever answers to Escape (a
	/// pause screen, a menu's way back) answers to the pad. nullopt ends it.
	void SetStandIn(EKey key, std::optional<EKey> standIn);

	// --- Reading (this frame) -------------------------------------------------
	bool GetKey(EKey key) const;     ///< held
	bool GetKeyDown(EKey key) const; ///< went down this frame
	bool GetKeyUp(EKey key) const;   ///< went up this frame
	/// This frame's stick or trigger position (the latest fed).
	float GetPadAxis(EPadAxis axis) const;
	Vec2 GetMouseDelta() const { return m_mouseDelta; }
	Vec2 GetMousePosition() const { return m_mousePosition; }
	/// Wheel notches this frame, x to the right and y up (see FeedScroll).
	Vec2 GetScroll() const { return m_scroll; }
	const std::vector<Touch>& GetTouches() const { return m_touches; }
	bool HasKeyboard() const { return m_hasKeyboard; }
	bool HasMouse() const { return m_hasMouse; }

private:
	void ApplyKey(EKey key, bool down);
	/// The key's own state in one of the frame's tables, or its stand-in's.
	bool EitherIn(const std::array<bool, static_cast<size_t>(EKey::Count)>& table, EKey key) const;
	void ApplyTouch(int id, Vec2 position, bool down);
	void ApplyReleaseAll();

	static constexpr size_t cKeyCount = static_cast<size_t>(EKey::Count);
	static constexpr size_t cAxisCount = static_cast<size_t>(EPadAxis::Count);
	std::function<void(const DeviceEvent&)> m_listener;
	std::array<std::optional<EKey>, cKeyCount> m_standIns{};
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
	Vec2 m_fedScroll;
	Vec2 m_scroll;
	std::array<float, cAxisCount> m_fedAxes{};
	std::array<float, cAxisCount> m_axes{};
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
