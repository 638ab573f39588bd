/*
 * Reads a file whole, replaces one so that readers find either the old or the new content, and
 * puts a damaged one aside under a free name. A write follows symbolic links first, makes the
 * parent folders, writes and flushes a temporary file in the target's own folder, renames it over
 * the target and then flushes the folder. That order matters, since the rename must not reach the
 * disk before the data. MoveAside and CopyAside share the name-trying loop in PlaceAside and
 * differ in how they claim a name. The helpers leave the cause in errno, and callers take EEXIST
 * as the sign to try another name.
 */
#include "prefs/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace eng
{

namespace
{

std::string ErrnoText() { return std::strerror(errno); }

// "a/b" gives "a", "/a" gives "/" and a bare "a" gives ".". Both "/" and "." are their own parent,
// which is what ends the recursion in MakeFolders.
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
	// Climbs until a folder exists, then creates on the way back: with only /a present, /a/b/c
	// makes /a/b first and /a/b/c after it.
	if (parent != folder && !MakeFolders(parent, outError))
		return false;
	// EEXIST counts as success because another process may create the folder between the stat
	// above and this call.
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
	// One write may take only part of the text: if 4096 of 10000 bytes go out, the next call
	// starts at offset 4096. An interrupted call wrote nothing and is repeated. Empty text
	// succeeds without a write.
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

/// Writes text to a file that must not exist yet, and flushes it; EEXIST in
/// errno when the name is taken.
bool WriteNewFile(const std::string& path, const std::string& text, std::string& outError)
{
	const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
	if (fd < 0)
	{
		outError = "cannot create " + path + ": " + ErrnoText();
		return false;
	}
	// The flush belongs to success: without it a later rename could survive a power cut while the
	// data does not.
	const bool written = WriteAll(fd, text) && fsync(fd) == 0;
	if (!written)
		outError = "cannot write " + path + ": " + ErrnoText();
	close(fd);
	// A partial file must not keep the name, or it would pass for a complete one.
	if (!written)
		unlink(path.c_str());
	return written;
}

/// Without this a rename may still be lost when the machine goes down.
void FlushFolder(const std::string& folder)
{
	const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd >= 0)
	{
		fsync(fd);
		close(fd);
	}
}

/// Renames from to to unless to exists (EEXIST then).
bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
	if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
		return true;
	if (errno != EINVAL && errno != ENOSYS)
		return false;
	// A file system without that kind of rename: a second name, then the
	// first goes.
	if (link(from.c_str(), to.c_str()) != 0)
		return false;
	// link fails with EEXIST when the name is taken, so this path keeps the same promise as the
	// rename. Between the two calls both names lead to the same file, so an interruption here
	// loses no data.
	unlink(from.c_str());
	return true;
}

/// Tries place(name) on path + ".damaged-STAMP", then with "-2", "-3" ...
/// while the name is taken.
bool PlaceAside(const std::string& path, const std::function<bool(const std::string& name)>& place,
                std::string& outAside, std::string& outError)
{
	char stamp[32] = "";
	const std::time_t now = std::time(nullptr);
	std::tm utc{};
	gmtime_r(&now, &utc);
	std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
	const std::string base = path + ".damaged-" + stamp;
	constexpr int cMostTries = 100;
	for (int attempt = 1; attempt <= cMostTries; ++attempt)
	{
		const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
		if (place(name))
		{
			outAside = name;
			FlushFolder(ParentFolder(path));
			return true;
		}
		// Relies on place leaving its cause in errno; anything but a taken name would fail the
		// same way for the next one, so the loop ends.
		if (errno != EEXIST)
		{
			outError = name + ": " + ErrnoText();
			return false;
		}
	}
	outError = "every name from " + base + " to -" + std::to_string(cMostTries) + " is taken";
	return false;
}

} // namespace

EReadResult ReadWholeFile(const std::string& path, size_t maxBytes, std::string& outText, std::string& outError)
{
	// O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO. The type is
	// then checked on the descriptor, so it is the type of the very file that is read.
	const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (fd < 0)
	{
		if (errno == ENOENT)
			return EReadResult::Missing;
		outError = ErrnoText();
		return EReadResult::Unreadable;
	}
	struct stat info
	{
	};
	const auto fail = [&](std::string problem)
	{
		outError = std::move(problem);
		close(fd);
		return EReadResult::Unreadable;
	};
	if (fstat(fd, &info) != 0)
		return fail(ErrnoText());
	if (!S_ISREG(info.st_mode))
		return fail("not a regular file");
	outText.clear();
	char buffer[4096];
	for (;;)
	{
		const ssize_t n = read(fd, buffer, sizeof buffer);
		if (n < 0 && errno == EINTR)
			continue;
		if (n < 0)
			return fail(ErrnoText());
		if (n == 0)
			break;
		outText.append(buffer, static_cast<size_t>(n));
		// Counted as the data arrives, not taken from the size in info, so a file that grows
		// meanwhile is still bounded. With a limit of 10000 the third full buffer makes 12288 and
		// fails; outText then holds what was read so far.
		if (outText.size() > maxBytes)
			return fail("larger than " + std::to_string(maxBytes) + " bytes");
	}
	close(fd);
	return EReadResult::Read;
}

std::string ResolveLinks(const std::string& path)
{
	std::string current = path;
	// The kernel gives up after 40 links too: a loop leaves the path as it is.
	for (int hop = 0; hop < 40; ++hop)
	{
		struct stat info
		{
		};
		if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
			return current;
		std::string target(PATH_MAX, '\0');
		const ssize_t length = readlink(current.c_str(), target.data(), target.size());
		if (length <= 0)
			return current;
		target.resize(static_cast<size_t>(length));
		// A relative target counts from the folder of the link, not from the working directory:
		// /a/link pointing to b/c becomes /a/b/c.
		current = target.front() == '/' ? target : ParentFolder(current) + "/" + target;
	}
	return path;
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& outError)
{
	const std::string file = ResolveLinks(path);
	const std::string folder = ParentFolder(file);
	if (!MakeFolders(folder, outError))
		return false;

	// A name no other writer uses: the process and a count within it.
	static std::atomic<unsigned> s_writes{0};
	std::string temporary;
	for (int attempt = 0; attempt < 100; ++attempt)
	{
		// The temporary file sits beside the target because rename works only within one file
		// system. The count goes up on each attempt, so a retry gets a fresh name.
		temporary = file + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(s_writes++);
		if (WriteNewFile(temporary, text, outError))
			break;
		if (errno != EEXIST)
			return false;
		temporary.clear();
	}
	if (temporary.empty())
		return false;
	if (rename(temporary.c_str(), file.c_str()) != 0)
	{
		outError = "cannot rename " + temporary + " to " + file + ": " + ErrnoText();
		unlink(temporary.c_str());
		return false;
	}
	FlushFolder(folder);
	return true;
}

bool MoveAside(const std::string& path, std::string& outAside, std::string& outError)
{
	return PlaceAside(
	    path, [&](const std::string& name) { return RenameWithoutReplacing(path, name); }, outAside, outError);
}

bool CopyAside(const std::string& path, const std::string& text, std::string& outAside, std::string& outError)
{
	std::string writeError;
	return PlaceAside(
	    path, [&](const std::string& name) { return WriteNewFile(name, text, writeError); }, outAside, outError);
}

} // namespace eng
