#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace support
{

/// A comma-separated file with a header row, as the game's --trace writes it.
struct CsvTable
{
	std::string headerLine;
	std::vector<std::string> header;
	std::vector<std::vector<std::string>> rows;

	/// Index of the named column; throws std::out_of_range when there is none,
	/// so a renamed column fails the test that reads it.
	size_t Column(std::string_view name) const;
	const std::string& Cell(const std::vector<std::string>& row, std::string_view name) const;
	float Number(const std::vector<std::string>& row, std::string_view name) const;
};

/// The cells of one line.
std::vector<std::string> SplitCsvLine(const std::string& line);
/// Reads a whole file; an unreadable file gives an empty table.
CsvTable ReadCsv(const std::string& path);

} // namespace support
