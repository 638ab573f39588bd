/*
 * Applies the stored skin and armour indices to a model's own lists, and lets one costume borrow
 * the lists it lacks from another.
 */
#include "menus/Costume.h"

#include "profile/CharacterStatsManager.h"

namespace Rukkus
{

void Costume::Dress(const CharacterStatsManager& profile) const
{
	PutMaterial(skinMesh, skinMaterial, profile.GetSelectedSkin());
	ShowPiece(leftShoulder, profile.GetLeftShoulder());
	ShowPiece(rightShoulder, profile.GetRightShoulder());
	ShowPiece(rightKnee, profile.GetRightKnee());
	ShowPiece(leftKnee, profile.GetLeftKnee());
	ShowPiece(headArmor, profile.GetHeadArmor());
}

void Costume::FillEmptyFrom(const Costume& other)
{
	if (skinMesh.empty())
		skinMesh = other.skinMesh;
	if (skinMaterial.empty())
		skinMaterial = other.skinMaterial;
	// Lists are copied whole or not at all: one with even a single entry is kept, and nothing is
	// merged entry by entry.
	for (Pieces Costume::*slot : {&Costume::leftShoulder, &Costume::rightShoulder, &Costume::leftKnee,
	                              &Costume::rightKnee, &Costume::headArmor})
		if ((this->*slot).empty())
			this->*slot = other.*slot;
}

} // namespace Rukkus
