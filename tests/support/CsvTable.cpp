/*
 * Reads a trace into rows of text cells that tests look up by column name, converting to numbers
 * only on request.
 */
#include "support/CsvTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support
{

size_t CsvTable::Column(std::string_view name) const
{
	// With duplicate names the first column wins.
	for (size_t i = 0; i < header.size(); ++i)
		if (header[i] == name)
			return i;
	throw std::out_of_range("no column " + std::string(name));
}

const std::string& CsvTable::Cell(const std::vector<std::string>& row, std::string_view name) const
{
	// at() throws std::out_of_range if the row is shorter than the header.
	return row.at(Column(name));
}

float CsvTable::Number(const std::vector<std::string>& row, std::string_view name) const
{
	// An empty or non-numeric cell makes stof throw std::invalid_argument.
	return std::stof(Cell(row, name));
}

std::vector<std::string> SplitCsvLine(const std::string& line)
{
	std::vector<std::string> cells;
	std::stringstream stream(line);
	// Quotes have no special meaning; "a,,b" gives three cells, the middle one empty.
	for (std::string cell; std::getline(stream, cell, ',');)
		cells.push_back(cell);
	return cells;
}

CsvTable ReadCsv(const std::string& path)
{
	CsvTable table;
	std::ifstream file(path);
	if (!std::getline(file, table.headerLine))
		return table;
	table.header = SplitCsvLine(table.headerLine);
	for (std::string line; std::getline(file, line);)
		table.rows.push_back(SplitCsvLine(line));
	return table;
}

} // namespace support
