/*
 * Piece and material choices are brought into their list by ValidIndex first, while ShowOnly
 * compares its index raw; missing objects and renderers are skipped.
 */
#include "core/ShowChoice.h"

#include "eng/MeshRenderer.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

int ValidIndex(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count ? index : 0; }

int Stepped(int index, int by, int length)
{
	const int next = index + by;
	// With length 3, 2 stepped by +1 gives 0, while a stale 7 stepped by -1 gives 6 and lands on
	// 2.
	if (next >= length)
		return by > 0 ? 0 : length - 1;
	return next < 0 ? length - 1 : next;
}

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown)
{
	if (eng::SceneObject* target = object.Get())
		target->SetActive(shown);
}

void ShowOnly(const Pieces& pieces, int index)
{
	for (size_t i = 0; i < pieces.size(); ++i)
		SetShown(pieces[i], static_cast<int>(i) == index);
}

void ShowPiece(const Pieces& pieces, int index)
{
	const int chosen = ValidIndex(index, pieces.size());
	// Index 9 among 4 pieces becomes 0, which this loop never reaches, so entries 1 to 3 are
	// hidden.
	for (size_t i = 1; i < pieces.size(); ++i)
		SetShown(pieces[i], static_cast<int>(i) == chosen);
}

void PutMaterial(const Renderers& renderers, const Palette& palette, int index)
{
	// ValidIndex returns 0 even for a count of 0, so without this return the lookup below would
	// read past the end.
	if (palette.empty())
		return;
	const eng::MaterialRef& chosen = palette[static_cast<size_t>(ValidIndex(index, palette.size()))];
	for (const eng::Ref<eng::MeshRenderer>& renderer : renderers)
		if (eng::MeshRenderer* mesh = renderer.Get())
			mesh->SetMaterial(chosen);
}

} // namespace Rukkus
