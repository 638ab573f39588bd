#include "eng/ReadableText.h"

#include <cstdio>
#include <vector>

namespace eng
{

namespace
{

/// Length of the printable character that starts at text[i]: 1 for printable
/// ASCII, 2 to 4 for a valid UTF-8 sequence; 0 when the byte does not print.
size_t PrintableLength(std::string_view text, size_t i)
{
	const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
	const unsigned char lead = byte(i);
	if (lead >= 0x20 && lead < 0x7f)
		return 1;
	// Lead bytes and the range of the byte after them (no overlong forms,
	// no surrogates, nothing past U+10FFFF).
	size_t length = 0;
	unsigned char low = 0x80, high = 0xbf;
	if (lead >= 0xc2 && lead <= 0xdf)
		length = 2;
	else if (lead >= 0xe0 && lead <= 0xef)
	{
		length = 3;
		low = lead == 0xe0 ? 0xa0 : 0x80;
		high = lead == 0xed ? 0x9f : 0xbf;
	}
	else if (lead >= 0xf0 && lead <= 0xf4)
	{
		length = 4;
		low = lead == 0xf0 ? 0x90 : 0x80;
		high = lead == 0xf4 ? 0x8f : 0xbf;
	}
	if (length == 0 || i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
		return 0;
	for (size_t k = 2; k < length; ++k)
		if (byte(i + k) < 0x80 || byte(i + k) > 0xbf)
			return 0;
	return length;
}

} // namespace

std::string ReadableText(std::string_view text, size_t most)
{
	std::string out;
	// Where each character of out starts, so a cut never splits one.
	std::vector<size_t> starts;
	for (size_t i = 0; i < text.size();)
	{
		starts.push_back(out.size());
		if (const size_t length = PrintableLength(text, i); length > 0)
		{
			out.append(text.substr(i, length));
			i += length;
			continue;
		}
		const auto c = static_cast<unsigned char>(text[i++]);
		if (c == '\n' || c == '\r' || c == '\t')
		{
			out += '\\';
			out += c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
			continue;
		}
		char escaped[8];
		std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
		out += escaped;
	}
	if (out.size() <= most)
		return out;
	// Seven tenths for the start, the rest, less the note, for the end.
	const size_t headWanted = most * 7 / 10;
	const size_t tailWanted = most - headWanted - 40;
	size_t head = 0;
	size_t tail = out.size();
	for (const size_t start : starts)
	{
		if (start <= headWanted)
			head = start;
		if (start >= out.size() - tailWanted && start < tail)
			tail = start;
	}
	return out.substr(0, head) + " [... " + std::to_string(tail - head) + " bytes cut ...] " + out.substr(tail);
}

} // namespace eng
