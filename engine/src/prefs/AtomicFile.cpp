#include "prefs/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng
{

namespace
{

std::string ErrnoText() { return std::strerror(errno); }

std::string ParentFolder(const std::string& path)
{
	const size_t slash = path.find_last_of('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}

bool MakeFolders(const std::string& folder, std::string& outError)
{
	struct stat info
	{
	};
	if (stat(folder.c_str(), &info) == 0)
		return true;
	const std::string parent = ParentFolder(folder);
	if (parent != folder && !MakeFolders(parent, outError))
		return false;
	if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
	{
		outError = "cannot create " + folder + ": " + ErrnoText();
		return false;
	}
	return true;
}

bool WriteAll(int fd, const std::string& text)
{
	size_t written = 0;
	while (written < text.size())
	{
		const ssize_t n = write(fd, text.data() + written, text.size() - written);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			return false;
		written += static_cast<size_t>(n);
	}
	return true;
}

} // namespace

EReadResult ReadWholeFile(const std::string& path, std::string& outText, std::string& outError)
{
	const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
	{
		if (errno == ENOENT)
			return EReadResult::Missing;
		outError = ErrnoText();
		return EReadResult::Unreadable;
	}
	outText.clear();
	char buffer[4096];
	for (;;)
	{
		const ssize_t n = read(fd, buffer, sizeof buffer);
		if (n < 0 && errno == EINTR)
			continue;
		if (n < 0)
		{
			outError = ErrnoText();
			close(fd);
			return EReadResult::Unreadable;
		}
		if (n == 0)
			break;
		outText.append(buffer, static_cast<size_t>(n));
	}
	close(fd);
	return EReadResult::Read;
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& outError)
{
	const std::string folder = ParentFolder(path);
	if (!MakeFolders(folder, outError))
		return false;

	const std::string temporary = path + ".tmp";
	const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	if (fd < 0)
	{
		outError = "cannot create " + temporary + ": " + ErrnoText();
		return false;
	}
	const bool written = WriteAll(fd, text) && fsync(fd) == 0;
	if (!written)
		outError = "cannot write " + temporary + ": " + ErrnoText();
	close(fd);
	if (!written)
	{
		unlink(temporary.c_str());
		return false;
	}
	if (!MoveFile(temporary, path, outError))
	{
		unlink(temporary.c_str());
		return false;
	}
	// Without this the rename may still be lost when the machine goes down.
	const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (folderFd >= 0)
	{
		fsync(folderFd);
		close(folderFd);
	}
	return true;
}

bool MoveFile(const std::string& from, const std::string& to, std::string& outError)
{
	if (rename(from.c_str(), to.c_str()) != 0)
	{
		outError = "cannot rename " + from + " to " + to + ": " + ErrnoText();
		return false;
	}
	return true;
}

} // namespace eng
