#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng
{

/// Messages that echo data (a key, a name, a value) stay one readable line
/// however the data looks: a megabyte of binary in a scene key must not reach
/// the terminal whole.
inline constexpr size_t cMostMessageChars = 400;

/// text on one line for people: bytes that do not print (control bytes, and
/// bytes that are no part of valid UTF-8) written as \n, \r, \t or \xNN, and
/// when the result is longer than most characters, its middle cut out, so
/// that the start (which file, which object) and the end (what is wrong) stay.
std::string ReadableText(std::string_view text, size_t most = cMostMessageChars);

} // namespace eng
