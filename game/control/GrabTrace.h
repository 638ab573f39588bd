#pragma once

#include "core/TraceColumn.h"

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of a fighter's grabbing: whether each hand holds
/// something and whether another fighter holds this one.
const TraceTable<RK_Dependencies>& GrabTraceColumns();

} // namespace Rukkus
