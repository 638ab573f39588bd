#pragma once

#include "eng/Input.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng
{

/// Device input recorded as text, replayed through the same Feed calls a real
/// keyboard and mouse use. One event a line, TIME in seconds since the start
/// of the run:
///     0.5 down W          a key or button goes down (W, 7, Space, LeftShift,
///     1.5 up W            LeftCtrl, Escape, MouseLeft, MouseRight, ...)
///     2   move 40 -10     pointer motion in pixels, x right, y up
///     2.5 scroll -1       mouse wheel
/// Blank lines and lines starting with # are skipped; times never go back.
class InputScript
{
public:
	enum class EKind
	{
		Down,
		Up,
		Move,
		Scroll
	};
	struct Event
	{
		double time = 0.0;
		EKind kind = EKind::Down;
		EKey key = EKey::Space;
		Vec2 delta; ///< Move: pixels; Scroll: y
		int line = 0;
	};

	/// Reads the script; false and "file:LINE: problem" when a line is bad.
	bool Parse(std::string_view text, std::string_view file, std::string& outError);
	bool Load(const std::string& path, std::string& outError);

	/// Feeds every event not yet fed whose time is at most untilSeconds.
	void FeedUntil(double untilSeconds, Input& input);
	/// Every event has been fed.
	bool IsFinished() const { return m_next >= m_events.size(); }
	const std::vector<Event>& GetEvents() const { return m_events; }

private:
	std::vector<Event> m_events;
	size_t m_next = 0;
};

} // namespace eng
