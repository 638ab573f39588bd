#pragma once

#include <string>
#include <vector>

namespace eng
{

/// Saving what the screen shows to a PNG file.
class Screenshot
{
public:
	/// Asks for the current frame to be written to path once it is drawn;
	/// false (and nothing written) when no window is open.
	static bool Capture(std::string path);
	/// Takes the pending request, if any (the presentation layer serves it).
	static bool TakePending(std::string& outPath);
	/// Writes RGBA rows, top row first; false with a message on failure.
	static bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);
};

} // namespace eng
