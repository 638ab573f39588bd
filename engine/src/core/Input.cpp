#include "eng/Input.h"

#include <algorithm>
#include <cctype>

namespace eng
{

namespace
{

constexpr std::array<std::string_view, static_cast<size_t>(EKey::Count)> cKeyNames = {
    "A",    "B",    "C",     "D",     "E",         "F",        "G",      "H",         "I",          "J",           "K",
    "L",    "M",    "N",     "O",     "P",         "Q",        "R",      "S",         "T",          "U",           "V",
    "W",    "X",    "Y",     "Z",     "0",         "1",        "2",      "3",         "4",          "5",           "6",
    "7",    "8",    "9",     "Space", "LeftShift", "LeftCtrl", "Escape", "Return",    "Tab",        "Backspace",   "Up",
    "Down", "Left", "Right", "F1",    "F2",        "F3",       "F4",     "MouseLeft", "MouseRight", "MouseMiddle",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
	                                          [](char l, char r) {
		                                          return std::tolower(static_cast<unsigned char>(l)) ==
		                                                 std::tolower(static_cast<unsigned char>(r));
	                                          });
}

} // namespace

std::optional<EKey> KeyFromName(std::string_view name)
{
	for (size_t i = 0; i < cKeyNames.size(); ++i)
		if (EqualsIgnoringCase(cKeyNames[i], name))
			return static_cast<EKey>(i);
	return std::nullopt;
}

std::string_view KeyName(EKey key)
{
	const auto index = static_cast<size_t>(key);
	return index < cKeyNames.size() ? cKeyNames[index] : std::string_view{};
}

void Input::FeedKey(EKey key, bool down)
{
	const auto index = static_cast<size_t>(key);
	if (index >= cKeyCount)
		return;
	if (down && !m_fedDown[index])
		m_pressedSinceFrame[index] = true;
	if (!down && m_fedDown[index])
		m_releasedSinceFrame[index] = true;
	m_fedDown[index] = down;
}

void Input::FeedMouseMotion(Vec2 delta) { m_fedMouseDelta += delta; }

void Input::FeedMousePosition(Vec2 position) { m_fedMousePosition = position; }

void Input::FeedMouseMove(Vec2 position, Vec2 delta)
{
	FeedMouseMotion(delta);
	FeedMousePosition(position);
	if (m_mouseFingerDown)
		FeedTouch(0, position, true);
}

void Input::FeedMouseButton(EKey button, bool down, Vec2 position)
{
	FeedKey(button, down);
	FeedMousePosition(position);
	if (button != EKey::MouseLeft)
		return;
	m_mouseFingerDown = down;
	FeedTouch(0, position, down);
}

void Input::FeedScroll(float delta) { m_fedScroll += delta; }

void Input::FeedTouch(int id, Vec2 position, bool down) { m_fedTouches.push_back({id, position, down}); }

void Input::ReleaseAll()
{
	for (size_t i = 0; i < cKeyCount; ++i)
		FeedKey(static_cast<EKey>(i), false);
	for (const Touch& touch : m_touches)
		if (!touch.ended)
			FeedTouch(touch.id, touch.position, false);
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

	m_mouseDelta = m_fedMouseDelta;
	m_fedMouseDelta = {};
	m_mousePosition = m_fedMousePosition;
	m_scroll = m_fedScroll;
	m_fedScroll = 0.0f;

	std::erase_if(m_touches, [](const Touch& touch) { return touch.ended; });
	for (Touch& touch : m_touches)
	{
		touch.began = false;
		touch.delta = {};
	}
	for (const FedTouch& fed : m_fedTouches)
	{
		auto it = std::find_if(m_touches.begin(), m_touches.end(),
		                       [&](const Touch& touch) { return touch.id == fed.id && !touch.ended; });
		if (it == m_touches.end())
		{
			if (fed.down)
				m_touches.push_back({fed.id, fed.position, {}, true, false});
			continue;
		}
		it->delta += fed.position - it->position;
		it->position = fed.position;
		it->ended = !fed.down;
	}
	m_fedTouches.clear();
}

bool Input::GetKey(EKey key) const
{
	const auto index = static_cast<size_t>(key);
	return index < cKeyCount && m_held[index];
}

bool Input::GetKeyDown(EKey key) const
{
	const auto index = static_cast<size_t>(key);
	return index < cKeyCount && m_down[index];
}

bool Input::GetKeyUp(EKey key) const
{
	const auto index = static_cast<size_t>(key);
	return index < cKeyCount && m_up[index];
}

} // namespace eng
