#include "eng/InputScript.h"

#include "data/TextFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace eng
{

namespace
{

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

bool ToNumber(std::string_view word, double& out)
{
	const char* end = word.data() + word.size();
	const auto result = std::from_chars(word.data(), end, out);
	return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

/// One kind of script line: the verb after the time, the words that follow
/// it and the event it makes. Argument words: KEY is a key name; X and Y (DX
/// and DY for motion) are numbers that fill the event's value. A verb may be
/// several words ("finger down").
struct LineKind
{
	std::string_view verb;
	std::string_view arguments;
	InputScript::EKind kind;
};

constexpr std::array cLineKinds{
    LineKind{"down", "KEY", InputScript::EKind::Down},       LineKind{"up", "KEY", InputScript::EKind::Up},
    LineKind{"move", "DX DY", InputScript::EKind::Move},     LineKind{"scroll", "DY", InputScript::EKind::Scroll},
    LineKind{"pointer", "X Y", InputScript::EKind::Pointer}, LineKind{"click", "X Y", InputScript::EKind::Click},
};

/// The kind whose verb the words after the time begin with, or nullptr.
const LineKind* FindKind(const std::vector<std::string_view>& words, size_t& outArgumentsStart)
{
	for (const LineKind& kind : cLineKinds)
	{
		const std::vector<std::string_view> verb = Words(kind.verb);
		if (words.size() < 1 + verb.size() || !std::equal(verb.begin(), verb.end(), words.begin() + 1))
			continue;
		outArgumentsStart = 1 + verb.size();
		return &kind;
	}
	return nullptr;
}

std::string KnownVerbs()
{
	std::string list;
	for (size_t i = 0; i < cLineKinds.size(); ++i)
		list += std::string(i == 0 ? "" : i + 1 == cLineKinds.size() ? " or " : ", ") + std::string(cLineKinds[i].verb);
	return list;
}

/// Fills the event from the argument words; "" or the problem.
std::string ReadArguments(const LineKind& kind, const std::vector<std::string_view>& words, size_t first,
                          InputScript::Event& event)
{
	const std::vector<std::string_view> wanted = Words(kind.arguments);
	const std::string usage =
	    "expected 'TIME " + std::string(kind.verb) + (wanted.empty() ? "" : " ") + std::string(kind.arguments) + "'";
	if (words.size() - first != wanted.size())
		return usage;
	for (size_t i = 0; i < wanted.size(); ++i)
	{
		const std::string_view word = words[first + i];
		if (wanted[i] == "KEY")
		{
			const auto key = KeyFromName(word);
			if (!key)
				return "unknown key '" + std::string(word) + "'";
			event.key = *key;
			continue;
		}
		double number = 0.0;
		if (!ToNumber(word, number))
			return usage;
		(wanted[i].ends_with('X') ? event.value.x : event.value.y) = static_cast<float>(number);
	}
	return {};
}

} // namespace

bool InputScript::Parse(std::string_view text, std::string_view file, std::string& outError)
{
	std::vector<Event> events;
	int lineNumber = 0;
	double lastTime = 0.0;
	while (!text.empty())
	{
		const size_t newline = text.find('\n');
		const std::string_view line = text.substr(0, newline);
		text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
		++lineNumber;

		const std::vector<std::string_view> words = Words(line);
		if (words.empty() || words[0].front() == '#')
			continue;
		const auto fail = [&](const std::string& problem)
		{
			outError = std::string(file) + ":" + std::to_string(lineNumber) + ": " + problem;
			return false;
		};
		Event event;
		event.line = lineNumber;
		if (!ToNumber(words[0], event.time) || event.time < 0.0)
			return fail("expected a time in seconds, not '" + std::string(words[0]) + "'");
		if (event.time < lastTime)
			return fail("time " + std::string(words[0]) + " comes before the line above");
		lastTime = event.time;
		size_t first = 0;
		const LineKind* kind = FindKind(words, first);
		if (kind == nullptr)
			return fail("expected " + KnownVerbs() + " after the time");
		event.kind = kind->kind;
		if (const std::string problem = ReadArguments(*kind, words, first, event); !problem.empty())
			return fail(problem);
		events.push_back(event);
	}
	m_events = std::move(events);
	m_next = 0;
	m_pointerPlaced = false;
	return true;
}

bool InputScript::Load(const std::string& path, std::string& outError)
{
	std::string text;
	return ReadTextFile(path, cMaxBytes, text, outError) && Parse(text, path, outError);
}

void InputScript::FeedUntil(double untilSeconds, Input& input, float screenHeight)
{
	for (; m_next < m_events.size() && m_events[m_next].time <= untilSeconds; ++m_next)
		Feed(m_events[m_next], input, screenHeight);
}

void InputScript::Feed(const Event& event, Input& input, float screenHeight)
{
	switch (event.kind)
	{
	case EKind::Down:
	case EKind::Up:
		input.FeedKey(event.key, event.kind == EKind::Down);
		return;
	case EKind::Move:
		input.FeedMouseMotion(event.value);
		return;
	case EKind::Scroll:
		input.FeedScroll(event.value.y);
		return;
	case EKind::Pointer:
	case EKind::Click:
		break;
	}
	// The pointer travels from where the script left it, as a real mouse
	// would; its first placement is a jump with no motion.
	const Vec2 position{event.value.x, screenHeight - event.value.y};
	input.FeedMouseMove(position, m_pointerPlaced ? position - m_pointer : Vec2{});
	m_pointer = position;
	m_pointerPlaced = true;
	if (event.kind == EKind::Click)
	{
		input.FeedMouseButton(EKey::MouseLeft, true, position);
		input.FeedMouseButton(EKey::MouseLeft, false, position);
	}
}

} // namespace eng
