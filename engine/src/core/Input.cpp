/*
 * Collects device events as they arrive and publishes them once per frame, so that game code sees
 * one steady state for the whole frame. The Feed methods all build a DeviceEvent and go through
 * Feed, which changes only the fed and since-frame members. BeginFrame then copies these into the
 * members the getters read, and clears the edges, deltas and queued touches. Engine::RunFrame
 * calls it before any component runs; an event fed later in the frame shows up in the next one.
 */
#include "eng/Input.h"

#include <algorithm>
#include <cctype>

namespace eng
{

namespace
{

// The position in this table is the numeric value of the EKey, in both directions of the lookup. A
// key added to the enum needs its name at the same place, or the names after it shift.
constexpr std::array<std::string_view, static_cast<size_t>(EKey::Count)> cKeyNames = {
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "Space",
    "LeftShift",
    "LeftCtrl",
    "Escape",
    "Return",
    "Tab",
    "Backspace",
    "Up",
    "Down",
    "Left",
    "Right",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "RightShift",
    "RightCtrl",
    "LeftAlt",
    "RightAlt",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Semicolon",
    "Apostrophe",
    "Comma",
    "Period",
    "Slash",
    "Backslash",
    "Backquote",
    "Insert",
    "Delete",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "MouseLeft",
    "MouseRight",
    "MouseMiddle",
    "PadA",
    "PadB",
    "PadX",
    "PadY",
    "PadBack",
    "PadStart",
    "PadLeftStick",
    "PadRightStick",
    "PadLeftShoulder",
    "PadRightShoulder",
    "PadUp",
    "PadDown",
    "PadLeft",
    "PadRight",
    "PadLeftTrigger",
    "PadRightTrigger",
};

constexpr std::array<std::string_view, static_cast<size_t>(EPadAxis::Count)> cAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};

// A trigger's button goes down past half its travel and comes up below a
// third, so a finger resting near the middle does not chatter.
constexpr float cTriggerPress = 0.5f;
// Starting from rest, 0.4 leaves the button up and 0.55 presses it; going back to 0.4 keeps it
// down, and 0.3 releases it.
constexpr float cTriggerRelease = 1.0f / 3.0f;

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
	// The sizes are compared first because std::equal reads as many characters from b as a has.
	// The casts matter too, since tolower is undefined for negative char values.
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
	                                          [](char l, char r) {
		                                          return std::tolower(static_cast<unsigned char>(l)) ==
		                                                 std::tolower(static_cast<unsigned char>(r));
	                                          });
}

template <class Enum, size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name)
{
	for (size_t i = 0; i < names.size(); ++i)
		if (EqualsIgnoringCase(names[i], name))
			return static_cast<Enum>(i);
	return std::nullopt;
}

template <size_t N> std::string_view NameOf(const std::array<std::string_view, N>& names, size_t index)
{
	// EKey::Count and other values past the table give an empty name instead of an out-of-range
	// read.
	return index < names.size() ? names[index] : std::string_view{};
}

} // namespace

std::optional<EKey> KeyFromName(std::string_view name) { return FromName<EKey>(cKeyNames, name); }

std::string_view KeyName(EKey key) { return NameOf(cKeyNames, static_cast<size_t>(key)); }

bool IsMouseButton(EKey key) { return key >= EKey::MouseLeft && key <= EKey::MouseMiddle; }

// Relies on the pad buttons being the last block of EKey: a key of another kind added after them
// would count as a pad button.
bool IsPadButton(EKey key) { return key >= EKey::PadA && key < EKey::Count; }

std::optional<EPadAxis> PadAxisFromName(std::string_view name) { return FromName<EPadAxis>(cAxisNames, name); }

std::string_view PadAxisName(EPadAxis axis) { return NameOf(cAxisNames, static_cast<size_t>(axis)); }

void Input::Feed(const DeviceEvent& event)
{
	// The listener gets the event before it changes any state, including events that are ignored
	// further down, such as one with an unknown axis.
	if (m_listener)
		m_listener(event);
	switch (event.kind)
	{
	case DeviceEvent::EKind::Key:
		ApplyKey(event.key, event.down);
		return;
	case DeviceEvent::EKind::MouseMotion:
		m_fedMouseDelta += event.delta;
		return;
	case DeviceEvent::EKind::MouseMove:
		m_fedMouseDelta += event.delta;
		m_fedMousePosition = event.position;
		// While the left button is down, the mouse doubles as finger 0, so code written for
		// touches also works with a mouse.
		if (m_mouseFingerDown)
			ApplyTouch(0, event.position, true);
		return;
	case DeviceEvent::EKind::MouseButton:
		ApplyKey(event.key, event.down);
		m_fedMousePosition = event.position;
		// Other buttons update the key and the pointer position but do not touch the screen.
		if (event.key != EKey::MouseLeft)
			return;
		m_mouseFingerDown = event.down;
		ApplyTouch(0, event.position, event.down);
		return;
	case DeviceEvent::EKind::Scroll:
		m_fedScroll += event.delta;
		return;
	case DeviceEvent::EKind::Touch:
		ApplyTouch(event.id, event.position, event.down);
		return;
	case DeviceEvent::EKind::PadAxis:
	{
		const auto index = static_cast<size_t>(event.axis);
		if (index >= cAxisCount)
			return;
		m_fedAxes[index] = event.value;
		const EKey button = event.axis == EPadAxis::LeftTrigger    ? EKey::PadLeftTrigger
		                    : event.axis == EPadAxis::RightTrigger ? EKey::PadRightTrigger
		                                                           : EKey::Count;
		if (button != EKey::Count)
		{
			// The threshold depends on the fed state, not on the published one, so several axis
			// events within one frame still follow the press and release limits in order.
			const bool wasDown = m_fedDown[static_cast<size_t>(button)];
			ApplyKey(button, wasDown ? event.value >= cTriggerRelease : event.value >= cTriggerPress);
		}
		return;
	}
	case DeviceEvent::EKind::FocusLost:
		ApplyReleaseAll();
		return;
	}
}

void Input::FeedKey(EKey key, bool down) { Feed({.kind = DeviceEvent::EKind::Key, .key = key, .down = down}); }

void Input::FeedMouseMotion(Vec2 delta) { Feed({.kind = DeviceEvent::EKind::MouseMotion, .delta = delta}); }

void Input::FeedMouseMove(Vec2 position, Vec2 delta)
{
	Feed({.kind = DeviceEvent::EKind::MouseMove, .position = position, .delta = delta});
}

void Input::FeedMouseButton(EKey button, bool down, Vec2 position)
{
	Feed({.kind = DeviceEvent::EKind::MouseButton, .key = button, .down = down, .position = position});
}

void Input::FeedScroll(Vec2 delta) { Feed({.kind = DeviceEvent::EKind::Scroll, .delta = delta}); }

void Input::FeedTouch(int id, Vec2 position, bool down)
{
	Feed({.kind = DeviceEvent::EKind::Touch, .down = down, .position = position, .id = id});
}

void Input::FeedPadAxis(EPadAxis axis, float value)
{
	Feed({.kind = DeviceEvent::EKind::PadAxis, .axis = axis, .value = value});
}

void Input::ReleaseAll() { Feed({.kind = DeviceEvent::EKind::FocusLost}); }

void Input::ApplyKey(EKey key, bool down)
{
	const auto index = static_cast<size_t>(key);
	if (index >= cKeyCount)
		return;
	// Only a change of state makes an edge, so a repeated down event for a held key does not count
	// as a new press.
	if (down && !m_fedDown[index])
		m_pressedSinceFrame[index] = true;
	if (!down && m_fedDown[index])
		m_releasedSinceFrame[index] = true;
	m_fedDown[index] = down;
}

// Touches are queued rather than merged, because BeginFrame needs their order to tell a tap from a
// drag.
void Input::ApplyTouch(int id, Vec2 position, bool down) { m_fedTouches.push_back({id, position, down}); }

void Input::ApplyReleaseAll()
{
	// Going through ApplyKey gives each held key its release edge, so GetKeyUp reports it in the
	// next frame; keys already up are unaffected.
	for (size_t i = 0; i < cKeyCount; ++i)
		ApplyKey(static_cast<EKey>(i), false);
	// A stick or trigger left off centre would keep the fighter walking.
	m_fedAxes = {};
	for (const Touch& touch : m_touches)
		if (!touch.ended)
			ApplyTouch(touch.id, touch.position, false);
	m_mouseFingerDown = false;
}

void Input::BeginFrame()
{
	for (size_t i = 0; i < cKeyCount; ++i)
	{
		// A press and release between two frames still shows as held for one
		// frame, with both edges, so that a quick tap is never lost.
		m_down[i] = m_pressedSinceFrame[i];
		m_up[i] = m_releasedSinceFrame[i];
		m_held[i] = m_fedDown[i] || m_pressedSinceFrame[i];
		m_pressedSinceFrame[i] = false;
		m_releasedSinceFrame[i] = false;
	}

	// Movement adds up between frames and is then used up: (3, 0) and (2, 1) give a delta of (5,
	// 1). The position and axes are states, so they are kept until an event changes them.
	m_mouseDelta = m_fedMouseDelta;
	m_fedMouseDelta = {};
	m_mousePosition = m_fedMousePosition;
	m_scroll = m_fedScroll;
	m_fedScroll = {};
	m_axes = m_fedAxes;

	// An ended touch stays in the list for exactly one frame, so that game code can see the end,
	// and is removed here.
	std::erase_if(m_touches, [](const Touch& touch) { return touch.ended; });
	for (Touch& touch : m_touches)
	{
		touch.began = false;
		touch.delta = {};
	}
	for (const FedTouch& fed : m_fedTouches)
	{
		// Ended entries are skipped, so a finger that lifts and lands again under the same id
		// within one frame gets a second entry.
		auto it = std::find_if(m_touches.begin(), m_touches.end(),
		                       [&](const Touch& touch) { return touch.id == fed.id && !touch.ended; });
		if (it == m_touches.end())
		{
			// A release for a finger that is not in the list is dropped. A tap that starts and
			// ends between two frames yields one entry with both began and ended set.
			if (fed.down)
				m_touches.push_back({fed.id, fed.position, {}, true, false});
			continue;
		}
		// The delta must be taken before the position is overwritten. Moving from (10, 10) through
		// (12, 10) to (15, 11) in one frame adds up to (5, 1).
		it->delta += fed.position - it->position;
		it->position = fed.position;
		it->ended = !fed.down;
	}
	m_fedTouches.clear();
}

void Input::SetStandIn(EKey key, std::optional<EKey> standIn)
{
	if (const auto index = static_cast<size_t>(key); index < cKeyCount)
		m_standIns[index] = standIn;
}

bool Input::EitherIn(const std::array<bool, cKeyCount>& table, EKey key) const
{
	const auto index = static_cast<size_t>(key);
	if (index >= cKeyCount)
		return false;
	const std::optional<EKey> standIn = m_standIns[index];
	return table[index] ||
	       (standIn && static_cast<size_t>(*standIn) < cKeyCount && table[static_cast<size_t>(*standIn)]);
}

bool Input::GetKey(EKey key) const { return EitherIn(m_held, key); }

bool Input::GetKeyDown(EKey key) const { return EitherIn(m_down, key); }

float Input::GetPadAxis(EPadAxis axis) const
{
	const auto index = static_cast<size_t>(axis);
	return index < cAxisCount ? m_axes[index] : 0.0f;
}

bool Input::GetKeyUp(EKey key) const
{
	const auto index = static_cast<size_t>(key);
	if (index >= cKeyCount)
		return false;
	// Up once neither the key nor its stand-in holds on past the edge.
	const std::optional<EKey> standIn = m_standIns[index];
	if (!standIn || static_cast<size_t>(*standIn) >= cKeyCount)
		return m_up[index];
	const auto other = static_cast<size_t>(*standIn);
	return (m_up[index] && (!m_held[other] || m_up[other])) || (m_up[other] && (!m_held[index] || m_up[index]));
}

} // namespace eng
