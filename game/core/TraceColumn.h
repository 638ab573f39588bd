#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Rukkus
{

/// One cell of a trace: a flag (written 1 or 0), a count, a number as the
/// stream prints it (six significant digits), or a name.
using TraceValue = std::variant<bool, int, unsigned long long, float, double, std::string>;

/// One column of a trace table: its name in the header and how a row's
/// source (a fighter, or what was read of it) gives its value. A new column
/// is one line of a table; the header and every row come from the table.
template <class Source> struct TraceColumn
{
	std::string name;
	std::function<TraceValue(const Source&)> read;
};

template <class Source> using TraceTable = std::vector<TraceColumn<Source>>;

/// The value as it stands in the trace.
void WriteTraceValue(std::ostream& out, const TraceValue& value);

/// The table's column names, comma separated.
template <class Source> std::string TraceHeader(std::span<const TraceColumn<Source>> table)
{
	std::string header;
	for (const TraceColumn<Source>& column : table)
		header += (header.empty() ? "" : ",") + column.name;
	return header;
}

/// The table's values for one source, comma separated.
template <class Source>
void WriteTraceRow(std::ostream& out, std::span<const TraceColumn<Source>> table, const Source& source)
{
	const char* separator = "";
	for (const TraceColumn<Source>& column : table)
	{
		out << separator;
		WriteTraceValue(out, column.read(source));
		separator = ",";
	}
}

/// Appends the columns of a part of the source (a table over a fighter's
/// hub, say, to the table of a whole trace row), reading them from what
/// pick gives of each row.
template <class Whole, class Part>
void AppendTraceColumns(TraceTable<Whole>& table, const TraceTable<Part>& part, const Part& (*pick)(const Whole&))
{
	for (const TraceColumn<Part>& column : part)
		table.push_back({column.name, [read = column.read, pick](const Whole& whole) { return read(pick(whole)); }});
}

/// What read gives of a fighter's component (a field or a getter), or 0 when
/// the fighter has no such component: a missing part traces as zeros.
template <class Component, class Read> TraceValue ValueOf(const Component* component, Read read)
{
	return component != nullptr ? TraceValue(std::invoke(read, *component)) : TraceValue(0);
}

} // namespace Rukkus
