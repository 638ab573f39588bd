#pragma once

#include <ostream>
#include <string>

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of what a fighter holds and has lost, appended after
/// the others: its health, the weapon in each hand (the weapon's name, which
/// is its template's; empty for a bare hand) and how many of its parts have
/// been cut off.
std::string WeaponTraceHeader();
/// The values of those columns, each with its leading comma.
void WriteWeaponColumns(std::ostream& out, const RK_Dependencies& fighter);

} // namespace Rukkus
