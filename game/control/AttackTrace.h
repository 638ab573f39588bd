#pragma once

#include "core/TraceColumn.h"

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's attacks: the punch and kick flags, the
/// speeds of the striking hand and feet, and the strongest contact from
/// outside the fighter that any of its parts took in the step (0 when none).
const TraceTable<RK_Dependencies>& AttackTraceColumns();

/// The strongest contact from outside the fighter that any of its parts took
/// in the current (or last) physics step; 0 when none.
float LargestContactSpeed(const RK_Dependencies& fighter);

} // namespace Rukkus
