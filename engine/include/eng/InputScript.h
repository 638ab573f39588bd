#pragma once

#include "eng/Input.h"
#include "eng/Math.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng
{

/// Device input recorded as text, replayed through the same Feed calls a real
/// keyboard, mouse, touch screen and game pad use. One event a line, TIME in
/// seconds since the start of the run:
///     0.5 down W              a key or button goes down (W, 7, Space, LeftShift,
///     1.5 up W                Escape, MouseLeft, PadA, PadRightTrigger, ...)
///     2   move 40 -10         mouse motion in pixels, x right, y up (looking about)
///     2.5 scroll -1           mouse wheel, notches down (toward the player)
///     2.6 scroll 1 -1         a wheel that tilts too (or a trackpad): x right, y up
///     3   pointer 640 360     the pointer to a point of the window
///     3.5 click 640 360       the pointer there, the left button down and up
///     4   mouse move 640 360 5 -2   the mouse to a point, having moved by (5, -2), y up
///     4.2 mouse down MouseLeft 640 360   a mouse button, with the pointer there
///     4.4 mouse up MouseLeft 640 360
///     5   finger down 1 200 600   a finger touches the screen at a point
///     5.1 finger move 1 260 580   it slides there
///     5.2 finger up 1             it lifts
///     6   pad LeftY 1         a pad's stick (-1 to 1, y up) or trigger (0 to 1)
///     6.5 focus lost          the window lost the focus: everything comes up
///     7   resize 900 600      the window takes a new size
///     7   frame 0.0168        a frame of that many seconds (recorded windowed runs)
/// Positions are window pixels from the top left corner, y down, as in a
/// screenshot and in the rectangles of a UI dump. Blank lines and lines
/// starting with # are skipped (a recording keeps its header there); times
/// never go back. A script is a regular file of at most cMaxBytes.
///
/// Every kind of line is one entry of a table (its verb, the words after it
/// and the event it makes).
class InputScript
{
public:
	enum class EKind
	{
		Device,   ///< a DeviceEvent fed as it stands (positions converted to y up)
		Pointer,  ///< the pointer moves to value, from where the script left it
		Click,    ///< Pointer, then the left button down and up
		FingerUp, ///< device.id lifts where it was last
		Resize,   ///< the window takes the size in value
	};
	struct Event
	{
		double time = 0.0;
		EKind kind = EKind::Device;
		/// Positions of every kind (Pointer and Click too) in window pixels, y down.
		DeviceEvent device;
		/// Resize: width and height in pixels.
		Vec2 size;
		int line = 0;
	};

	/// 16 MiB: some 700,000 lines, days of input.
	static constexpr size_t cMaxBytes = size_t(16) << 20;

	/// Reads the script; false and "file:LINE: problem" when a line is bad.
	bool Parse(std::string_view text, std::string_view file, std::string& outError);
	/// Reads a script file; false and "PATH: problem" when it is no regular
	/// file of at most cMaxBytes.
	bool Load(const std::string& path, std::string& outError);

	/// Feeds every event not yet fed whose time is at most untilSeconds.
	void FeedUntil(double untilSeconds, Input& input);
	/// Every event has been fed.
	bool IsFinished() const { return m_next >= m_events.size(); }
	const std::vector<Event>& GetEvents() const { return m_events; }

	/// The duration of the next frame when the script gives one (frame lines,
	/// taken in order, one a frame); nothing once they are used up.
	std::optional<float> NextFrameSeconds();
	const std::vector<float>& GetFrameSeconds() const { return m_frameSeconds; }
	/// The text of every comment line, without its '#' and the spaces after it.
	const std::vector<std::string>& GetComments() const { return m_comments; }

	/// Pad events (pad buttons and axes) go to route instead of the Input fed,
	/// so they can take the way a real pad's take (a virtual pad).
	void SetPadRoute(std::function<void(const DeviceEvent&)> route) { m_padRoute = std::move(route); }

private:
	void Feed(const Event& event, Input& input);

	std::vector<Event> m_events;
	std::vector<float> m_frameSeconds;
	std::vector<std::string> m_comments;
	size_t m_next = 0;
	size_t m_nextFrame = 0;
	/// Where the last pointer or click line left the pointer (y up).
	Vec2 m_pointer;
	bool m_pointerPlaced = false;
	/// Where each finger on the screen was last (y up).
	std::map<int, Vec2> m_fingers;
	std::function<void(const DeviceEvent&)> m_padRoute;
};

} // namespace eng
