#pragma once

#include "eng/Input.h"

#include <cstddef>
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
///     2   move 40 -10     mouse motion in pixels, x right, y up (looking about)
///     2.5 scroll -1       mouse wheel
///     3   pointer 640 360 the pointer to a point of the window
///     3.5 click 640 360   the pointer there, the left button down and up
/// Pointer and click positions are window pixels from the top left corner, y
/// down, as in a screenshot and in the rectangles of a UI dump. Blank lines
/// and lines starting with # are skipped; times never go back. A script is a
/// regular file of at most cMaxBytes.
///
/// Every kind of line is one entry of a table (its verb, the words after it
/// and the event it makes), so finger or pad lines join as further entries.
class InputScript
{
public:
	enum class EKind
	{
		Down,
		Up,
		Move,
		Scroll,
		Pointer,
		Click
	};
	struct Event
	{
		double time = 0.0;
		EKind kind = EKind::Down;
		EKey key = EKey::Space;
		/// Move: pixels, y up; Scroll: y; Pointer and Click: window pixels, y down.
		Vec2 value;
		int line = 0;
	};

	/// 16 MiB: some 700,000 lines, days of input.
	static constexpr size_t cMaxBytes = size_t(16) << 20;

	/// Reads the script; false and "file:LINE: problem" when a line is bad.
	bool Parse(std::string_view text, std::string_view file, std::string& outError);
	/// Reads a script file; false and "PATH: problem" when it is no regular
	/// file of at most cMaxBytes.
	bool Load(const std::string& path, std::string& outError);

	/// Feeds every event not yet fed whose time is at most untilSeconds, on a
	/// window screenHeight pixels high.
	void FeedUntil(double untilSeconds, Input& input, float screenHeight);
	/// Every event has been fed.
	bool IsFinished() const { return m_next >= m_events.size(); }
	const std::vector<Event>& GetEvents() const { return m_events; }

private:
	void Feed(const Event& event, Input& input, float screenHeight);

	std::vector<Event> m_events;
	size_t m_next = 0;
	/// Where the last pointer or click line left the pointer (y up).
	Vec2 m_pointer;
	bool m_pointerPlaced = false;
};

} // namespace eng
