#include "data/TextFile.h"

#include <fstream>
#include <sstream>

namespace eng
{

bool ReadTextFile(const std::string& path, std::string& outText, std::string& outError)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
	{
		outError = path + ": cannot open the file";
		return false;
	}
	std::stringstream text;
	text << in.rdbuf();
	if (in.bad())
	{
		outError = path + ": cannot read the file";
		return false;
	}
	outText = text.str();
	return true;
}

} // namespace eng
