#pragma once

#include <ostream>
#include <string>

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's movement, appended after the others: the
/// move direction on the ground plane, the controller's running, jumping and
/// kneeling flags, and whether the legs step and the lean reaction holds.
std::string MovementTraceHeader();
/// The values of those columns, each with its leading comma.
void WriteMovementColumns(std::ostream& out, const RK_Dependencies& fighter);

} // namespace Rukkus
