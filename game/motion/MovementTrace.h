#pragma once

#include "core/TraceColumn.h"

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's movement: the move direction on the
/// ground plane, the controller's running, jumping and kneeling flags, and
/// whether the legs step and the lean reaction holds.
const TraceTable<RK_Dependencies>& MovementTraceColumns();

} // namespace Rukkus
