#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

/// Opens web addresses in the desktop's browser, without a shell: the
/// address is one argument of xdg-open, so no character of it is ever
/// interpreted. Only http and https addresses are opened.
class Browser
{
public:
	/// Starts the browser on url; false (with a message) for a refused
	/// address or when the launcher cannot start.
	static bool OpenUrl(std::string_view url);
	/// http:// or https:// followed by a host, no spaces or control characters.
	static bool IsOpenable(std::string_view url);
	/// Replaces the launcher (argv in, started or not out); tests use it so
	/// no browser opens. An empty function restores xdg-open.
	static void SetLauncher(std::function<bool(const std::vector<std::string>& argv)> launcher);
};

} // namespace eng
