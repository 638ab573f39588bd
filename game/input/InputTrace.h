#pragma once

#include "core/TraceColumn.h"

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's input snapshot: the movement request,
/// the pointer motion and the flags of the pressed-this-frame controls and
/// of run and look.
const TraceTable<RK_Dependencies>& InputTraceColumns();

} // namespace Rukkus
