/*
 * Parses a timed input script and plays it into Input. Each line is split into words, matched to a
 * row of cLineKinds by its verb, and its arguments are read by the names in that row. Events,
 * frame durations and comments go into separate lists. After a successful Parse, FeedUntil hands
 * over events up to a given time and NextFrameSeconds hands out durations, each with its own
 * position in its list.
 */
#include "eng/InputScript.h"

#include "data/TextFile.h"

#include "eng/Screen.h"
#include "eng/Time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace eng
{

namespace
{

// The words are views into the line, so they are valid only as long as its text. Treating '\r' as
// a blank lets files with CRLF line ends parse alike.
std::vector<std::string_view> Words(std::string_view line)
{
	std::vector<std::string_view> words;
	size_t i = 0;
	while (i < line.size())
	{
		while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
			++i;
		const size_t start = i;
		while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
			++i;
		if (i > start)
			words.push_back(line.substr(start, i - start));
	}
	return words;
}

// Accepts a word only if all of it is one finite number: "5s", "inf" and "+5" are refused.
bool ToNumber(std::string_view word, double& out)
{
	const char* end = word.data() + word.size();
	const auto result = std::from_chars(word.data(), end, out);
	return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

/// One kind of script line: the verb after the time, the words that follow
/// it and the event it makes. Argument words: KEY is a key name, BUTTON a
/// mouse button; X Y a window point, DX DY a motion, W H a size in pixels; ID
/// a finger, AXIS a pad axis and VALUE its position; SECONDS a frame's
/// duration. A verb may be several words ("finger down").
struct LineKind
{
	std::string_view verb;
	std::string_view arguments;
	/// False for a frame line, which gives a frame duration instead of an event.
	bool isEvent;
	InputScript::EKind kind;
	/// For kind Device: the event the line feeds, and whether it holds down.
	DeviceEvent::EKind device;
	bool down;
};

using EKind = InputScript::EKind;
using EDevice = DeviceEvent::EKind;

// Rows that share a verb must stay next to each other, because KnownVerbs drops repeats by
// comparing neighbours. The argument names are what ReadArguments switches on. For resize and
// frame lines the device column is only a filler, as neither feeds a device event.
constexpr std::array cLineKinds{
    LineKind{"down", "KEY", true, EKind::Device, EDevice::Key, true},
    LineKind{"up", "KEY", true, EKind::Device, EDevice::Key, false},
    LineKind{"move", "DX DY", true, EKind::Device, EDevice::MouseMotion, false},
    LineKind{"scroll", "DY", true, EKind::Device, EDevice::Scroll, false},
    LineKind{"scroll", "DX DY", true, EKind::Device, EDevice::Scroll, false},
    LineKind{"pointer", "X Y", true, EKind::Pointer, EDevice::MouseMove, false},
    LineKind{"click", "X Y", true, EKind::Click, EDevice::MouseMove, false},
    LineKind{"mouse move", "X Y DX DY", true, EKind::Device, EDevice::MouseMove, false},
    LineKind{"mouse down", "BUTTON X Y", true, EKind::Device, EDevice::MouseButton, true},
    LineKind{"mouse up", "BUTTON X Y", true, EKind::Device, EDevice::MouseButton, false},
    LineKind{"finger down", "ID X Y", true, EKind::Device, EDevice::Touch, true},
    LineKind{"finger move", "ID X Y", true, EKind::Device, EDevice::Touch, true},
    LineKind{"finger up", "ID", true, EKind::FingerUp, EDevice::Touch, false},
    LineKind{"pad", "AXIS VALUE", true, EKind::Device, EDevice::PadAxis, false},
    LineKind{"focus lost", "", true, EKind::Device, EDevice::FocusLost, false},
    LineKind{"resize", "W H", true, EKind::Resize, EDevice::Key, false},
    LineKind{"frame", "SECONDS", false, EKind::Device, EDevice::Key, false},
};

/// The kind whose verb the words after the time begin with, or nullptr. Of
/// kinds that share a verb ("scroll DY", "scroll DX DY") the one whose
/// argument count fits, else the first, whose usage then names them all.
const LineKind* FindKind(const std::vector<std::string_view>& words, size_t& outArgumentsStart)
{
	// Word 0 is the time, so the verb is matched from word 1. For "1.5 scroll 0 3" the arguments
	// start at 2 and there are two of them, which skips the DY row and picks DX DY. With no match
	// outArgumentsStart is left alone.
	const LineKind* first = nullptr;
	for (const LineKind& kind : cLineKinds)
	{
		const std::vector<std::string_view> verb = Words(kind.verb);
		if (words.size() < 1 + verb.size() || !std::equal(verb.begin(), verb.end(), words.begin() + 1))
			continue;
		outArgumentsStart = 1 + verb.size();
		if (words.size() - outArgumentsStart == Words(kind.arguments).size())
			return &kind;
		// A matching verb with the wrong number of words is still returned, so the user gets the
		// usage of that verb and not the list of all verbs.
		if (first == nullptr)
			first = &kind;
	}
	return first;
}

/// "expected 'TIME scroll DY' or 'TIME scroll DX DY'": every form of the verb.
std::string Usage(std::string_view verb)
{
	std::string usage;
	for (const LineKind& kind : cLineKinds)
		if (kind.verb == verb)
			usage += std::string(usage.empty() ? "expected " : " or ") + "'TIME " + std::string(kind.verb) +
			         (kind.arguments.empty() ? "" : " ") + std::string(kind.arguments) + "'";
	return usage;
}

std::string KnownVerbs()
{
	std::string list;
	// A verb is listed once, at its first row. " or " is put before the last row, so that row
	// needs a verb of its own.
	for (size_t i = 0; i < cLineKinds.size(); ++i)
		if (i == 0 || cLineKinds[i].verb != cLineKinds[i - 1].verb)
			list += std::string(i == 0                       ? ""
			                    : i + 1 == cLineKinds.size() ? " or "
			                                                 : ", ") +
			        std::string(cLineKinds[i].verb);
	return list;
}

// Both limits are included. Callers rely on this before using the number as a pixel size or
// casting it to int.
bool IsWhole(double number, double least, double most)
{
	return number == std::floor(number) && number >= least && number <= most;
}

/// Fills the event (or the frame duration) from the argument words; "" or the problem.
std::string ReadArguments(const LineKind& kind, const std::vector<std::string_view>& words, size_t first,
                          InputScript::Event& event, float& outFrameSeconds)
{
	const std::vector<std::string_view> wanted = Words(kind.arguments);
	const std::string usage = Usage(kind.verb);
	// A word too few or too many gives the usage text, as does a word that should be a number and
	// is not.
	if (words.size() - first != wanted.size())
		return usage;
	DeviceEvent& device = event.device;
	for (size_t i = 0; i < wanted.size(); ++i)
	{
		const std::string_view name = wanted[i];
		const std::string_view word = words[first + i];
		if (name == "KEY" || name == "BUTTON")
		{
			const auto key = KeyFromName(word);
			if (!key)
				return "unknown key '" + std::string(word) + "'";
			// BUTTON takes the same names as KEY but narrows them to mouse buttons, because the
			// event carries a pointer position.
			if (name == "BUTTON" && !IsMouseButton(*key))
				return "'" + std::string(word) + "' is not a mouse button (MouseLeft, MouseRight or MouseMiddle)";
			device.key = *key;
			continue;
		}
		if (name == "AXIS")
		{
			const auto axis = PadAxisFromName(word);
			if (!axis)
				return "unknown pad axis '" + std::string(word) +
				       "' (LeftX, LeftY, RightX, RightY, LeftTrigger or RightTrigger)";
			device.axis = *axis;
			continue;
		}
		double number = 0.0;
		if (!ToNumber(word, number))
			return usage;
		const auto value = static_cast<float>(number);
		if (name == "X" || name == "Y")
			(name == "X" ? device.position.x : device.position.y) = value;
		else if (name == "DX" || name == "DY")
			(name == "DX" ? device.delta.x : device.delta.y) = value;
		else if (name == "W" || name == "H")
		{
			if (!IsWhole(number, 1.0, 16384.0))
				return "a window is 1 to 16384 whole pixels wide and high, not '" + std::string(word) + "'";
			(name == "W" ? event.size.x : event.size.y) = value;
		}
		else if (name == "ID")
		{
			if (!IsWhole(number, 0.0, 1e6))
				return "a finger is a whole number from 0, not '" + std::string(word) + "'";
			device.id = static_cast<int>(number);
		}
		else if (name == "VALUE")
		{
			// The range depends on the axis, so AXIS has to come before VALUE in the table row:
			// -0.5 is fine for a stick and refused for a trigger.
			const bool trigger = device.axis == EPadAxis::LeftTrigger || device.axis == EPadAxis::RightTrigger;
			if (number < (trigger ? 0.0 : -1.0) || number > 1.0)
				return std::string(trigger ? "a trigger runs from 0 to 1" : "a stick runs from -1 to 1") + ", not '" +
				       std::string(word) + "'";
			device.value = value;
		}
		else
		{
			// The branch for SECONDS, reached by elimination: a new argument name without a branch
			// of its own would be read as a frame duration here.
			if (number <= 0.0 || number > static_cast<double>(cLongestFrameSeconds))
				return "a frame lasts more than 0 and at most 1 second, not '" + std::string(word) + "'";
			outFrameSeconds = value;
		}
	}
	return {};
}

// Pad buttons travel as Key events and sticks as PadAxis events, so both kinds must be tested.
bool IsPadEvent(const DeviceEvent& event)
{
	return event.kind == DeviceEvent::EKind::PadAxis ||
	       (event.kind == DeviceEvent::EKind::Key && IsPadButton(event.key));
}

} // namespace

bool InputScript::Parse(std::string_view text, std::string_view file, std::string& outError)
{
	// Results gather in locals and move into the members only after the last line, so a failed
	// parse leaves the earlier script and its position untouched.
	std::vector<Event> events;
	std::vector<float> frames;
	std::vector<std::string> comments;
	int lineNumber = 0;
	double lastTime = 0.0;
	while (!text.empty())
	{
		const size_t newline = text.find('\n');
		// On a last line without a newline, substr takes all that is left and the next statement
		// empties text, which ends the loop.
		const std::string_view line = text.substr(0, newline);
		text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
		++lineNumber;

		const std::vector<std::string_view> words = Words(line);
		if (words.empty())
			continue;
		// Only a line whose first word starts with '#' is a comment; a '#' after an event counts
		// as another word.
		if (words[0].front() == '#')
		{
			// Comments are kept because recordings store their header in them;
			// RecordingHeader::Read gets them through GetComments.
			std::string_view comment = line.substr(line.find('#') + 1);
			while (!comment.empty() && (comment.front() == ' ' || comment.front() == '\t'))
				comment.remove_prefix(1);
			while (!comment.empty() && (comment.back() == ' ' || comment.back() == '\t' || comment.back() == '\r'))
				comment.remove_suffix(1);
			comments.emplace_back(comment);
			continue;
		}
		const auto fail = [&](const std::string& problem)
		{
			outError = std::string(file) + ":" + std::to_string(lineNumber) + ": " + problem;
			return false;
		};
		Event event;
		event.line = lineNumber;
		if (!ToNumber(words[0], event.time) || event.time < 0.0)
			return fail("expected a time in seconds, not '" + std::string(words[0]) + "'");
		// Equal times are allowed, earlier ones are not. FeedUntil depends on this order, since it
		// stops at the first event that lies ahead. Frame lines are held to it as well.
		if (event.time < lastTime)
			return fail("time " + std::string(words[0]) + " comes before the line above");
		lastTime = event.time;
		size_t first = 0;
		const LineKind* kind = FindKind(words, first);
		if (kind == nullptr)
			return fail("expected " + KnownVerbs() + " after the time");
		event.kind = kind->kind;
		event.device.kind = kind->device;
		event.device.down = kind->down;
		float frameSeconds = 0.0f;
		if (const std::string problem = ReadArguments(*kind, words, first, event, frameSeconds); !problem.empty())
			return fail(problem);
		if (kind->isEvent)
			events.push_back(event);
		else
			frames.push_back(frameSeconds);
	}
	// Playback starts over with the new script: both positions return to 0, no finger is down, and
	// the next pointer line counts as the first placement.
	m_events = std::move(events);
	m_frameSeconds = std::move(frames);
	m_comments = std::move(comments);
	m_next = 0;
	m_nextFrame = 0;
	m_pointerPlaced = false;
	m_fingers.clear();
	return true;
}

bool InputScript::Load(const std::string& path, std::string& outError)
{
	std::string text;
	// Parse runs only if the file could be read; either step leaves its reason in outError.
	return ReadTextFile(path, cMaxBytes, text, outError) && Parse(text, path, outError);
}

void InputScript::FeedUntil(double untilSeconds, Input& input)
{
	// An event exactly at untilSeconds is included. m_next only moves forward here, so an event is
	// fed once however often this is called.
	for (; m_next < m_events.size() && m_events[m_next].time <= untilSeconds; ++m_next)
		Feed(m_events[m_next], input);
}

// Durations are handed out in file order, without looking at the times of their lines. An empty
// result means that the script has none left.
std::optional<float> InputScript::NextFrameSeconds()
{
	if (m_nextFrame >= m_frameSeconds.size())
		return std::nullopt;
	return m_frameSeconds[m_nextFrame++];
}

void InputScript::Feed(const Event& event, Input& input)
{
	// Read for every line: an earlier resize line may have changed it.
	const float screenHeight = Screen::GetSize().y;
	// Script points count y downwards from the top of the window: on a screen 720 high, 20 becomes
	// 700.
	const auto fromWindow = [screenHeight](Vec2 point) { return Vec2{point.x, screenHeight - point.y}; };
	switch (event.kind)
	{
	case EKind::Device:
	{
		// A copy is converted, so the stored event keeps its window position.
		DeviceEvent device = event.device;
		device.position = fromWindow(device.position);
		// A "finger up" line gives no point, so the last position is remembered here for the lift.
		if (device.kind == DeviceEvent::EKind::Touch)
			m_fingers[device.id] = device.position;
		// Pad events go to the route when one is set, and otherwise to the same Input as the rest.
		if (m_padRoute && IsPadEvent(device))
			m_padRoute(device);
		else
			input.Feed(device);
		return;
	}
	case EKind::FingerUp:
	{
		const auto finger = m_fingers.find(event.device.id);
		// A finger that the script never put down is lifted at a default Vec2.
		input.FeedTouch(event.device.id, finger != m_fingers.end() ? finger->second : Vec2{}, false);
		if (finger != m_fingers.end())
			m_fingers.erase(finger);
		return;
	}
	case EKind::Resize:
		Screen::Resize(event.size);
		return;
	case EKind::Pointer:
	// Both kinds go on below the switch: a click first moves the pointer to its point.
	case EKind::Click:
		break;
	}
	// The pointer travels from where the script left it, as a real mouse
	// would; its first placement is a jump with no motion.
	const Vec2 position = fromWindow(event.device.position);
	input.FeedMouseMove(position, m_pointerPlaced ? position - m_pointer : Vec2{});
	m_pointer = position;
	m_pointerPlaced = true;
	if (event.kind == EKind::Click)
	{
		// Press and release are fed back to back, so both arrive within one FeedUntil call.
		input.FeedMouseButton(EKey::MouseLeft, true, position);
		input.FeedMouseButton(EKey::MouseLeft, false, position);
	}
}

} // namespace eng
