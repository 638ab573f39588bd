#pragma once

#include "core/TraceColumn.h"

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of what a fighter holds and has lost: its health, the
/// weapon in each hand (the weapon's name, which is its template's; empty for
/// a bare hand), how many of its parts have been cut off and whether each
/// hand aims a gun (1) or not (0).
const TraceTable<RK_Dependencies>& WeaponTraceColumns();

} // namespace Rukkus
