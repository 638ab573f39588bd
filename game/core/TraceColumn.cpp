/*
 * Streams whichever alternative the variant holds, with bool branched off so that a stream set to
 * boolalpha still gets 1 or 0.
 */
#include "core/TraceColumn.h"

namespace Rukkus
{

void WriteTraceValue(std::ostream& out, const TraceValue& value)
{
	std::visit(
	    [&out](const auto& cell)
	    {
		    if constexpr (std::is_same_v<std::decay_t<decltype(cell)>, bool>)
			    out << (cell ? 1 : 0);
		    else
			    out << cell;
	    },
	    value);
}

} // namespace Rukkus
