#pragma once

#include <string>

namespace eng
{

enum class EReadResult
{
	Read,
	Missing,
	Unreadable
};

/// Reads a whole file; error says why it is unreadable.
EReadResult ReadWholeFile(const std::string& path, std::string& outText, std::string& outError);

/// Replaces the file at path with text so that a crash at any moment leaves
/// either the old or the new content: the text goes to path + ".tmp", is
/// flushed to the disk, renamed over path, and the folder is flushed so the
/// rename itself survives a power cut. Creates missing folders.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& outError);

/// Renames from over to, replacing it.
bool MoveFile(const std::string& from, const std::string& to, std::string& outError);

} // namespace eng
