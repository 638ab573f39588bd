/*
 * Writes the device events of a running session as text that InputScript can parse, and reads back
 * the header and world hashes kept in its comment lines. Open writes the header, OnFed queues
 * lines without a time, BeginFrame stamps and writes them, EndFrame adds hashes, and Finish writes
 * the last one and fills in the length. While no file is open, these calls after Open do nothing.
 */
#include "eng/InputRecorder.h"

#include "eng/InputScript.h"
#include "eng/Screen.h"
#include "eng/WorldHash.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace eng
{

namespace
{

constexpr std::string_view cMarker = "Rukkus recording";
// The header's seconds field is written as wide as any length it may get.
constexpr int cSecondsWidth = 24;
// A world-state check goes in at least this often (unscaled seconds).
constexpr double cCheckSeconds = 1.0;

/// The shortest text that reads back as the same float.
std::string Number(float value)
{
	char text[32];
	const auto result = std::to_chars(text, text + sizeof text, value);
	return std::string(text, result.ptr);
}

// Six fixed decimals, so 1.25 becomes "1.250000".
std::string Seconds(double seconds)
{
	char text[32];
	std::snprintf(text, sizeof text, "%.6f", seconds);
	return text;
}

std::string Point(Vec2 point) { return Number(point.x) + " " + Number(point.y); }

// Splits at the first space and drops further spaces before the rest: "pref int 3 key" gives
// "pref" and "int 3 key". Without a space the rest is empty.
std::string_view FirstWord(std::string_view text, std::string_view& outRest)
{
	const size_t space = text.find(' ');
	outRest = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
	while (!outRest.empty() && outRest.front() == ' ')
		outRest.remove_prefix(1);
	return text.substr(0, space);
}

template <class T> bool Parse(std::string_view text, T& out)
{
	// The whole text must be consumed, so "12x" is refused although from_chars would read 12.
	const char* end = text.data() + text.size();
	const auto result = std::from_chars(text.data(), end, out);
	return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

bool ParseHex(std::string_view text, uint64_t& out)
{
	const char* end = text.data() + text.size();
	const auto result = std::from_chars(text.data(), end, out, 16);
	return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

/// "FRAME SECONDS HASH"
bool ParseCheck(std::string_view text, RecordingHeader::Check& out)
{
	std::string_view rest;
	const std::string_view frame = FirstWord(text, rest);
	std::string_view hash;
	const std::string_view seconds = FirstWord(rest, hash);
	return Parse(frame, out.frame) && Parse(seconds, out.seconds) && ParseHex(hash, out.hash);
}

/// "int VALUE KEY" or "float VALUE KEY": the key last, since it may hold spaces.
bool ParsePref(std::string_view text, std::pair<std::string, std::variant<int, float>>& out)
{
	std::string_view rest;
	const std::string_view type = FirstWord(text, rest);
	std::string_view key;
	const std::string_view value = FirstWord(rest, key);
	out.first = std::string(key);
	if (type == "int")
	{
		int number = 0;
		// Selects the variant's int alternative first, since std::get throws when another one is
		// active.
		out.second = number;
		return !key.empty() && Parse(value, std::get<int>(out.second));
	}
	float number = 0.0f;
	out.second = number;
	return type == "float" && !key.empty() && Parse(value, std::get<float>(out.second)) &&
	       std::isfinite(std::get<float>(out.second));
}

} // namespace

// Rebuilds the header from the script's comments, which InputScript::Parse has already stripped of
// '#' and of the blanks at both ends. The marker may stand in any comment. After a failure past
// that test, the fields read so far remain in the object.
bool RecordingHeader::Read(const InputScript& script, std::string_view file, std::string& outError)
{
	const std::vector<std::string>& comments = script.GetComments();
	if (std::none_of(comments.begin(), comments.end(),
	                 [](const std::string& comment) { return comment.starts_with(cMarker); }))
	{
		outError = std::string(file) + ": not a recording (rukkus --record FILE makes one)";
		return false;
	}
	*this = RecordingHeader{};
	for (const std::string& comment : comments)
	{
		// good stays true for a first word not listed below, so the marker line and free comments
		// are passed over.
		std::string_view rest;
		const std::string_view field = FirstWord(comment, rest);
		bool good = true;
		if (field == "scene")
			scene = std::string(rest), good = !rest.empty();
		else if (field == "seed")
			good = Parse(rest, seed);
		else if (field == "frame-dt")
			good = Parse(rest, frameSeconds) && frameSeconds > 0.0f && frameSeconds <= 1.0f;
		else if (field == "seconds")
		{
			// "unknown" leaves seconds unset. The padding that Open writes behind the word is gone
			// by now, so a plain comparison is enough.
			double value = 0.0;
			if (Parse(rest, value) && value >= 0.0)
				seconds = value;
			else
				good = rest == "unknown";
		}
		else if (field == "size")
		{
			// "1280x720" splits at the x into width 1280 and height 720.
			const size_t x = rest.find('x');
			good = x != std::string_view::npos && Parse(rest.substr(0, x), width) &&
			       Parse(rest.substr(x + 1), height) && width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
		}
		else if (field == "pref")
			good = ParsePref(rest, prefs.emplace_back());
		else if (field == "check" || field == "end")
			good = ParseCheck(rest, checks.emplace_back());
		if (!good)
		{
			outError =
			    std::string(file) + ": bad '" + std::string(field) + "' line in the recording: '# " + comment + "'";
			return false;
		}
	}
	// The scene is the one field that must be present; the others keep their defaults when their
	// line is absent.
	if (scene.empty())
	{
		outError = std::string(file) + ": the recording names no scene";
		return false;
	}
	return true;
}

InputRecorder::~InputRecorder()
{
	// Without Finish the file is closed as it stands, with no end line.
	if (m_file != nullptr)
		std::fclose(m_file);
}

bool InputRecorder::Open(const std::string& path, const RecordingHeader& header, bool frameLines, std::string& outError)
{
	m_file = std::fopen(path.c_str(), "w");
	if (m_file == nullptr)
	{
		outError = "cannot write the recording " + path + ": " + std::strerror(errno);
		return false;
	}
	m_path = path;
	m_frameLines = frameLines;
	std::fprintf(m_file, "# %s: rukkus --replay %s plays it back\n", std::string(cMarker).c_str(), path.c_str());
	std::fprintf(m_file, "# scene %s\n# seed %llu\n# frame-dt %s\n# seconds ", header.scene.c_str(),
	             static_cast<unsigned long long>(header.seed), Number(header.frameSeconds).c_str());
	// Remembered so that Finish can overwrite the value in place. The fixed width keeps the new
	// text from running into the lines that follow.
	m_secondsOffset = std::ftell(m_file);
	std::fprintf(m_file, "%-*s\n", cSecondsWidth, header.seconds ? Seconds(*header.seconds).c_str() : "unknown");
	std::fprintf(m_file, "# size %dx%d\n", header.width, header.height);
	for (const auto& [key, value] : header.prefs)
	{
		if (const int* number = std::get_if<int>(&value))
			std::fprintf(m_file, "# pref int %d %s\n", *number, key.c_str());
		else
			std::fprintf(m_file, "# pref float %s %s\n", Number(std::get<float>(value)).c_str(), key.c_str());
	}
	// Starting from the header's size means that a resize line appears only once the real size
	// differs from it.
	m_screen = {static_cast<float>(header.width), static_cast<float>(header.height)};
	std::fflush(m_file);
	return true;
}

// Lines wait here because their time is known only when BeginFrame is called.
void InputRecorder::Line(std::string text) { m_pending.push_back(std::move(text)); }

// Must run before a position is converted or queued: the resize line then precedes the event, and
// replay flips y with the same height.
void InputRecorder::NoteScreenSize()
{
	const Vec2 screen = Screen::GetSize();
	if (screen == m_screen)
		return;
	m_screen = screen;
	Line("resize " + Point(screen));
}

void InputRecorder::OnFed(const DeviceEvent& event)
{
	if (m_file == nullptr)
		return;
	// Positions go back to window pixels, y down, on the screen they were fed on.
	NoteScreenSize();
	// On a screen 720 high, y = 700 is written as 20; InputScript::Feed subtracts it from the
	// height again and gets 700.
	const Vec2 window{event.position.x, m_screen.y - event.position.y};
	const std::string key(KeyName(event.key));
	switch (event.kind)
	{
	case DeviceEvent::EKind::Key:
		Line((event.down ? "down " : "up ") + key);
		return;
	case DeviceEvent::EKind::MouseMotion:
		Line("move " + Point(event.delta));
		return;
	case DeviceEvent::EKind::MouseMove:
		Line("mouse move " + Point(window) + " " + Point(event.delta));
		return;
	case DeviceEvent::EKind::MouseButton:
		Line((event.down ? "mouse down " : "mouse up ") + key + " " + Point(window));
		return;
	case DeviceEvent::EKind::Scroll:
		// Purely vertical scrolling uses the one-number form; the script parser tells the two
		// forms apart by their argument count.
		Line("scroll " + (event.delta.x != 0.0f ? Point(event.delta) : Number(event.delta.y)));
		return;
	case DeviceEvent::EKind::Touch:
	{
		// Touch events say only whether the finger is down, so the list of fingers already down
		// decides between "finger down" and "finger move".
		const auto finger = std::find_if(m_fingers.begin(), m_fingers.end(),
		                                 [&](const auto& entry) { return entry.first == event.id; });
		const bool known = finger != m_fingers.end();
		const std::string id = std::to_string(event.id);
		if (event.down)
		{
			Line((known ? "finger move " : "finger down ") + id + " " + Point(window));
			if (known)
				finger->second = event.position;
			else
				m_fingers.emplace_back(event.id, event.position);
			return;
		}
		// A replayed lift goes where the finger was last: one elsewhere moves there first.
		if (known && finger->second != event.position)
			Line("finger move " + id + " " + Point(window));
		Line("finger up " + id);
		if (known)
			m_fingers.erase(finger);
		return;
	}
	case DeviceEvent::EKind::PadAxis:
		Line("pad " + std::string(PadAxisName(event.axis)) + " " + Number(event.value));
		return;
	case DeviceEvent::EKind::FocusLost:
		Line("focus lost");
		// Forgetting the fingers makes the next touch of any id a fresh "finger down".
		m_fingers.clear();
		return;
	}
}

void InputRecorder::BeginFrame(double endSeconds, float frameSeconds)
{
	if (m_file == nullptr)
		return;
	// Catches a resize that no event followed, before the queued lines are written.
	NoteScreenSize();
	const std::string time = Seconds(endSeconds);
	for (const std::string& line : m_pending)
		std::fprintf(m_file, "%s %s\n", time.c_str(), line.c_str());
	m_pending.clear();
	if (m_frameLines)
		std::fprintf(m_file, "%s frame %s\n", time.c_str(), Number(frameSeconds).c_str());
}

void InputRecorder::EndFrame(uint64_t frameNumber, double endSeconds, uint64_t worldHash)
{
	if (m_file == nullptr)
		return;
	// Kept on each frame, whether or not a check is due, because Finish writes it as the end line.
	m_last = {frameNumber, endSeconds, worldHash};
	// The small allowance absorbs rounding in summed frame times: after a check at 2.0, a frame
	// ending at 2.9999995 counts as a full second, while one ending at 2.98 does not.
	if (endSeconds - m_lastCheckSeconds >= cCheckSeconds - 1e-6)
	{
		m_lastCheckSeconds = endSeconds;
		std::fprintf(m_file, "# check %llu %s %s\n", static_cast<unsigned long long>(frameNumber),
		             Seconds(endSeconds).c_str(), HashText(worldHash).c_str());
	}
	// Flushing on each frame hands the text to the system, so a crash later on does not lose it
	// from the stdio buffer.
	std::fflush(m_file);
}

// The end line is appended first, because the seek then leaves the write position inside the
// header. A second call finds no file and succeeds.
bool InputRecorder::Finish(std::string& outError)
{
	if (m_file == nullptr)
		return true;
	std::fprintf(m_file, "# end %llu %s %s\n", static_cast<unsigned long long>(m_last.frame),
	             Seconds(m_last.seconds).c_str(), HashText(m_last.hash).c_str());
	// The new value is padded to the width that Open used and has no newline, since the old one is
	// still there. If ftell failed in Open, the field keeps its first text.
	if (m_secondsOffset >= 0 && std::fseek(m_file, m_secondsOffset, SEEK_SET) == 0)
		std::fprintf(m_file, "%-*s", cSecondsWidth, Seconds(m_last.seconds).c_str());
	// The error flag also covers earlier failed writes and must be read before fclose ends the
	// stream. fclose flushes, so it can fail on its own.
	const bool failed = std::ferror(m_file) != 0;
	const bool closed = std::fclose(m_file) == 0;
	m_file = nullptr;
	if (failed || !closed)
	{
		outError = "could not finish the recording " + m_path;
		return false;
	}
	return true;
}

} // namespace eng
