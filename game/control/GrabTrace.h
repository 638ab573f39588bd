#pragma once

#include <ostream>
#include <string>

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's grabbing, appended after the others:
/// whether each hand holds something and whether another fighter holds this one.
std::string GrabTraceHeader();
/// The values of those columns, each with its leading comma.
void WriteGrabColumns(std::ostream& out, const RK_Dependencies& fighter);

} // namespace Rukkus
