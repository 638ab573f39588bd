#pragma once

#include <cstddef>
#include <string>

namespace eng
{

/// Reads a whole regular file of at most maxBytes. False, and "PATH: cannot
/// open the file" (or "cannot read the file", "is not a regular file", "is
/// larger than N bytes") in outError when it cannot: a folder, a device such
/// as /dev/zero or a pipe would otherwise read as empty, or without end.
bool ReadTextFile(const std::string& path, size_t maxBytes, std::string& outText, std::string& outError);

} // namespace eng
