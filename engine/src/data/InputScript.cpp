#include "eng/InputScript.h"

#include "data/TextFile.h"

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
		const std::string_view verb = words.size() > 1 ? words[1] : std::string_view();
		const size_t wanted = verb == "move" ? 4 : 3;
		if (verb == "down" || verb == "up")
		{
			event.kind = verb == "down" ? EKind::Down : EKind::Up;
			if (words.size() != wanted)
				return fail("expected 'TIME " + std::string(verb) + " KEY'");
			const auto key = KeyFromName(words[2]);
			if (!key)
				return fail("unknown key '" + std::string(words[2]) + "'");
			event.key = *key;
		}
		else if (verb == "move" || verb == "scroll")
		{
			event.kind = verb == "move" ? EKind::Move : EKind::Scroll;
			double x = 0.0;
			double y = 0.0;
			if (words.size() != wanted || !ToNumber(words[2], verb == "move" ? x : y) ||
			    (verb == "move" && !ToNumber(words[3], y)))
				return fail(verb == "move" ? "expected 'TIME move DX DY'" : "expected 'TIME scroll DY'");
			event.delta = {static_cast<float>(x), static_cast<float>(y)};
		}
		else
			return fail("expected down, up, move or scroll after the time");
		events.push_back(event);
	}
	m_events = std::move(events);
	m_next = 0;
	return true;
}

bool InputScript::Load(const std::string& path, std::string& outError)
{
	std::string text;
	return ReadTextFile(path, text, outError) && Parse(text, path, outError);
}

void InputScript::FeedUntil(double untilSeconds, Input& input)
{
	for (; m_next < m_events.size() && m_events[m_next].time <= untilSeconds; ++m_next)
	{
		const Event& event = m_events[m_next];
		switch (event.kind)
		{
		case EKind::Down:
		case EKind::Up:
			input.FeedKey(event.key, event.kind == EKind::Down);
			break;
		case EKind::Move:
			input.FeedMouseMotion(event.delta);
			break;
		case EKind::Scroll:
			input.FeedScroll(event.delta.y);
			break;
		}
	}
}

} // namespace eng
