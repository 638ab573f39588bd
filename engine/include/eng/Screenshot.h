#pragma once

#include <string>
#include <string_view>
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
	/// The folder the player's screenshots go to: "screenshots" beside the
	/// preferences file of PreferencesStore::Current(); "" when that store
	/// lives in memory only.
	static std::string GetFolder();
	/// Like Capture, into GetFolder() (created when missing) under fileName,
	/// which must be a bare file name. False with a message when there is no
	/// folder or no window, or the name has a folder in it; it never falls
	/// back to the working directory.
	static bool CaptureToFolder(std::string_view fileName);
	/// Takes the pending request, if any (the presentation layer serves it).
	static bool TakePending(std::string& outPath);
	/// Writes RGBA rows, top row first; false with a message on failure.
	static bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);
};

} // namespace eng
