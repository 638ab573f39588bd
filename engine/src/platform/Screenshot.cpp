#include "eng/Screenshot.h"

#include "eng/RenderSystem.h"

#include <stb_image_write.h>

#include <cstdio>
#include <optional>

namespace eng
{

namespace
{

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

bool Screenshot::TakePending(std::string& outPath)
{
	if (!s_pending)
		return false;
	outPath = std::move(*s_pending);
	s_pending.reset();
	return true;
}

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba)
{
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
