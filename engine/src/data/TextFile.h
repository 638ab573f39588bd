#pragma once

#include <string>

namespace eng
{

/// Reads a whole file; false with "PATH: cannot open the file" (or "cannot
/// read") in outError when it cannot.
bool ReadTextFile(const std::string& path, std::string& outText, std::string& outError);

} // namespace eng
