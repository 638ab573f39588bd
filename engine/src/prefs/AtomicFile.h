#pragma once

#include <cstddef>
#include <string>

namespace eng
{

enum class EReadResult
{
	Read,
	Missing,
	Unreadable
};

/// Reads a whole regular file of at most maxBytes; error says why it is
/// unreadable (a folder, a device, too large, no permission).
EReadResult ReadWholeFile(const std::string& path, size_t maxBytes, std::string& outText, std::string& outError);

/// The file a path stands for: symbolic links followed to their end, even to
/// a target that does not exist yet. The path itself when it is no link.
std::string ResolveLinks(const std::string& path);

/// Replaces the file at path with text so that a crash at any moment leaves
/// either the old or the new content: the text goes to a temporary file of
/// its own beside it (another process writing the same file at the same time
/// has another), is flushed to the disk, renamed over path, and the folder is
/// flushed so the rename itself survives a power cut. When several write at
/// once the last complete write wins, and the file is never empty or torn. A
/// symbolic link is written through to its target. Creates missing folders.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& outError);

/// Moves the file at path aside to path + ".damaged-YYYYMMDD-HHMMSS" (UTC),
/// with "-2", "-3" ... when that name is taken: nothing already there is
/// replaced. The name used goes to outAside.
bool MoveAside(const std::string& path, std::string& outAside, std::string& outError);
/// Writes text to a new file under the same kind of name, beside path.
bool CopyAside(const std::string& path, const std::string& text, std::string& outAside, std::string& outError);

} // namespace eng
