#pragma once

#include "core/ShowChoice.h"

#include <string>

namespace Rukkus
{

/// How the menu's screens name a choice: an object or material name of the
/// data, "HornedHelmet", as "HORNED HELMET".
std::string DisplayName(const std::string& name);

/// The piece at index of a list whose entry 0 is the empty one: "NONE" for
/// that entry (or a gap), else the piece's own name; "" outside the list.
std::string PieceName(const Pieces& pieces, int index);

/// The material at index of a palette, named; "" outside the palette or for a gap.
std::string MaterialName(const Palette& palette, int index);

} // namespace Rukkus
