/*
 * Loads a whole regular file into memory under a size limit: type and size are checked before
 * opening, and the size again while reading. outText changes only on success, outError only on
 * failure.
 */
#include "data/TextFile.h"

#include <fstream>
#include <sys/stat.h>

namespace eng
{

bool ReadTextFile(const std::string& path, size_t maxBytes, std::string& outText, std::string& outError)
{
	struct stat info
	{
	};
	if (stat(path.c_str(), &info) != 0)
	{
		outError = path + ": cannot open the file";
		return false;
	}
	if (!S_ISREG(info.st_mode))
	{
		outError = path + ": is not a regular file";
		return false;
	}
	const std::string tooLarge = path + ": is larger than " + std::to_string(maxBytes) + " bytes";
	if (static_cast<unsigned long long>(info.st_size) > maxBytes)
	{
		outError = tooLarge;
		return false;
	}
	std::ifstream in(path, std::ios::binary);
	if (!in)
	{
		outError = path + ": cannot open the file";
		return false;
	}
	// The file may have grown since: stop one chunk past the limit.
	std::string text;
	text.reserve(static_cast<size_t>(info.st_size));
	char chunk[65536];
	while (in && text.size() <= maxBytes)
	{
		// The last read comes up short and sets the fail bit, so gcount tells how much did arrive
		// and only bad() below counts as an error.
		in.read(chunk, sizeof chunk);
		text.append(chunk, static_cast<size_t>(in.gcount()));
	}
	if (in.bad())
	{
		outError = path + ": cannot read the file";
		return false;
	}
	if (text.size() > maxBytes)
	{
		outError = tooLarge;
		return false;
	}
	outText = std::move(text);
	return true;
}

} // namespace eng
