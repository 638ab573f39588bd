#pragma once

#include "core/ShowChoice.h"

namespace Rukkus
{

class CharacterStatsManager;

/// The skin and the five armour slots of a fighter model: what the armour
/// screen steps through on the menu's fighter and what the player's fighter
/// wears into a match. Each piece list starts with an empty entry 0, which
/// stands for no piece; the lists of the menu and of the match's fighter
/// match entry for entry, so a stored index means the same piece in both.
struct Costume
{
	/// The renderers that wear the skin, and the skins to choose from.
	Renderers skinMesh;
	Palette skinMaterial;
	Pieces leftShoulder;
	Pieces rightShoulder;
	Pieces leftKnee;
	Pieces rightKnee;
	Pieces headArmor;

	/// Puts the stored skin and every stored piece on the model: the skin,
	/// then the left and right shoulder, the right and left knee, the head.
	void Dress(const CharacterStatsManager& profile) const;
	/// Fills every list left empty with the same list of other.
	void FillEmptyFrom(const Costume& other);
};

} // namespace Rukkus
