/*
 * Records a request for a screenshot and, separately, writes pixels to a PNG file. Capture only
 * stores the path; TakePending hands it over once, and WritePng works on whatever pixels it is
 * given.
 */
#include "eng/Screenshot.h"

#include "eng/PreferencesStore.h"
#include "eng/RenderSystem.h"

#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace eng
{

namespace
{

// One slot: a second Capture before TakePending replaces the first path.
std::optional<std::string> s_pending;

} // namespace

bool Screenshot::Capture(std::string path)
{
	if (RenderSystem::GetBackend() == nullptr)
	{
		std::fprintf(stderr, "screenshot: no window, '%s' not written\n", path.c_str());
		return false;
	}
	s_pending = std::move(path);
	return true;
}

std::string Screenshot::GetFolder()
{
	const std::string& prefs = PreferencesStore::Current().GetPath();
	if (prefs.empty())
		return {};
	return (std::filesystem::path(prefs).parent_path() / "screenshots").string();
}

bool Screenshot::CaptureToFolder(std::string_view fileName)
{
	const std::string name(fileName);
	if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
	{
		std::fprintf(stderr, "screenshot: '%s' is not a plain file name\n", name.c_str());
		return false;
	}
	const std::string folder = GetFolder();
	if (folder.empty())
	{
		std::fprintf(stderr, "screenshot: no preferences folder to put '%s' in\n", name.c_str());
		return false;
	}
	std::error_code error;
	// An existing folder is no error here, though the call then returns false, so the error code
	// is what gets tested.
	std::filesystem::create_directories(folder, error);
	if (error)
	{
		std::fprintf(stderr, "screenshot: cannot make the folder '%s': %s\n", folder.c_str(), error.message().c_str());
		return false;
	}
	return Capture(folder + "/" + name);
}

bool Screenshot::TakePending(std::string& outPath)
{
	if (!s_pending)
		return false;
	outPath = std::move(*s_pending);
	// Moving the string out leaves the optional filled, so without this the same request would be
	// taken again.
	s_pending.reset();
	return true;
}

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba)
{
	// Widening before multiplying keeps large sizes from overflowing int. A 2 by 2 image needs 16
	// bytes; extra bytes are ignored.
	if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4u)
	{
		std::fprintf(stderr, "screenshot: no image to write to '%s'\n", path.c_str());
		return false;
	}
	if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0)
	{
		std::fprintf(stderr, "screenshot: cannot write '%s'\n", path.c_str());
		return false;
	}
	return true;
}

} // namespace eng
