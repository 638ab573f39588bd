#pragma once

#include "eng/Material.h"
#include "eng/Object.h"

#include <cstddef>
#include <vector>

namespace eng
{
class MeshRenderer;
class SceneObject;
} // namespace eng

namespace Rukkus
{

/// One choice out of a list: the pieces a fighter may wear, the items of a
/// shop list, the materials of a palette.
using Pieces = std::vector<eng::Ref<eng::SceneObject>>;
using Renderers = std::vector<eng::Ref<eng::MeshRenderer>>;
using Palette = std::vector<eng::MaterialRef>;

/// index when it names an entry of a list of count entries, else 0: a stored
/// choice that a damaged or hand-edited profile put outside its list stands
/// for the first entry.
int ValidIndex(int index, size_t count);

/// One step (by +1 or -1) through a list of length entries, wrapping round
/// at both ends. An index left beyond the end (by a longer list that shared
/// it) starts the list again going forward and goes to its last entry going
/// back, so the result is always an entry of the list.
int Stepped(int index, int by, int length);

/// Shows or hides an object that may be missing.
void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown);

/// Shows the entry at index and hides every other; an index outside the list
/// hides them all.
void ShowOnly(const Pieces& pieces, int index);

/// A piece of an armour slot, hair or facial hair: hides every entry from 1
/// on (entry 0 is the empty one and never touched), then shows the entry at
/// index if it is there. Index 0 thus shows no piece; an index outside the
/// list is taken as 0.
void ShowPiece(const Pieces& pieces, int index);

/// Puts palette[index] on every renderer (index outside the palette: entry
/// 0); an empty palette changes nothing.
void PutMaterial(const Renderers& renderers, const Palette& palette, int index);

} // namespace Rukkus
