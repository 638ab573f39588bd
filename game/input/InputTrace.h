#pragma once

#include <ostream>
#include <string>

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's input snapshot, appended after the
/// others: the movement request, the pointer motion and the flags of the
/// pressed-this-frame controls and of run and look.
std::string InputTraceHeader();
/// The values of those columns, each with its leading comma.
void WriteInputColumns(std::ostream& out, const RK_Dependencies& fighter);

} // namespace Rukkus
