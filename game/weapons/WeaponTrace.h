#pragma once

#include "core/TraceColumn.h"

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of what a fighter holds and has lost: its health, the
/// weapon in each hand (the weapon's name, which is its template's; empty for
/// a bare hand) and how many of its parts have been cut off.
const TraceTable<RK_Dependencies>& WeaponTraceColumns();

} // namespace Rukkus
