/*
 * Checks what eng::ReadableText makes of raw bytes. Short inputs are compared whole with their
 * escaped form, while inputs too long to keep are judged by their start, their end and the note
 * that stands for the cut middle.
 */
#include "eng/ReadableText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(ReadableText, BytesThatDoNotPrintAreEscaped)
{
	struct Case
	{
		std::string text;
		std::string readable;
	};
	// The nul case passes its length, 9, because a std::string built from the literal alone would
	// end at the nul.
	const Case cases[] = {
	    {"plain words", "plain words"},
	    {"two\nlines\tand\r", "two\\nlines\\tand\\r"},
	    {std::string("nul\0bell\x07", 9), "nul\\x00bell\\x07"},
	    {"\x89PNG\x1a", "\\x89PNG\\x1a"},
	    {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x91\x8a", "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x91\x8a"}, // valid UTF-8 stays
	    {"cut \xc3", "cut \\xc3"}, // a sequence cut short
	    {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
	    {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(eng::ReadableText(c.text), c.readable);
}

TEST(ReadableText, ALongTextKeepsItsStartAndItsEnd)
{
	const std::string text = "scenes/Bad.json: unknown key '" + std::string(1 << 20, 'k') + "\xff" + "' (a scene file)";
	const std::string readable = eng::ReadableText(text);
	EXPECT_LE(readable.size(), eng::cMostMessageChars);
	EXPECT_EQ(readable.rfind("scenes/Bad.json: unknown key 'kkk", 0), 0u) << readable;
	EXPECT_NE(readable.find(" bytes cut ...] "), std::string::npos) << readable;
	EXPECT_TRUE(readable.ends_with("k\\xff' (a scene file)")) << readable;
	// A cut never splits an escape (or a character).
	const std::string controls = eng::ReadableText(std::string(3000, '\x01'));
	// Each control byte turns into four characters, so with whole escapes only, both the note's
	// index and the length after it are multiples of 4.
	const size_t note = controls.find(" [...");
	const size_t rest = controls.find("...] ") + 5;
	EXPECT_EQ(note % 4, 0u) << controls;
	EXPECT_EQ((controls.size() - rest) % 4, 0u) << controls;
}

} // namespace
