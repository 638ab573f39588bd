/*
 * Opens a web address in the desktop's browser through xdg-open. OpenUrl refuses text that
 * IsOpenable rejects, then hands the command to the launcher set with SetLauncher, or to Spawn
 * when none is set. That launcher is shared by the whole process.
 */
#include "eng/Browser.h"

#include <cstdio>
#include <spawn.h>

extern char** environ;

namespace eng
{

namespace
{

std::function<bool(const std::vector<std::string>&)> s_launcher;

bool Spawn(const std::vector<std::string>& argv)
{
	std::vector<char*> args;
	for (const std::string& arg : argv)
		args.push_back(const_cast<char*>(arg.c_str()));
	// posix_spawnp reads arguments up to a null pointer. The pointers borrow the strings in argv,
	// which must stay unchanged until the call returns.
	args.push_back(nullptr);
	pid_t pid = 0;
	// The child is not waited for: the browser outlives the call.
	return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}

} // namespace

bool Browser::IsOpenable(std::string_view url)
{
	size_t rest = 0;
	if (url.starts_with("https://"))
		rest = 8;
	else if (url.starts_with("http://"))
		rest = 7;
	else
		return false;
	if (url.size() <= rest || url[rest] == '/')
		return false;
	for (const char c : url)
		if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
			return false;
	return true;
}

bool Browser::OpenUrl(std::string_view url)
{
	if (!IsOpenable(url))
	{
		std::fprintf(stderr, "browser: refused to open '%.*s' (only http and https addresses)\n",
		             static_cast<int>(url.size()), url.data());
		return false;
	}
	const std::vector<std::string> argv{"xdg-open", std::string(url)};
	const bool started = s_launcher ? s_launcher(argv) : Spawn(argv);
	if (!started)
		std::fprintf(stderr, "browser: cannot start xdg-open\n");
	return started;
}

void Browser::SetLauncher(std::function<bool(const std::vector<std::string>&)> launcher)
{
	s_launcher = std::move(launcher);
}

} // namespace eng
