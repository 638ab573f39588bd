#pragma once

#include <ostream>
#include <string>

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's attacks, appended after the others: the
/// punch and kick flags, the speeds of the striking hand and feet, and the
/// strongest contact from outside the fighter that any of its parts took in
/// the step (0 when none).
std::string AttackTraceHeader();
/// The values of those columns, each with its leading comma.
void WriteAttackColumns(std::ostream& out, const RK_Dependencies& fighter);

/// The strongest contact from outside the fighter that any of its parts took
/// in the current (or last) physics step; 0 when none.
float LargestContactSpeed(const RK_Dependencies& fighter);

} // namespace Rukkus
