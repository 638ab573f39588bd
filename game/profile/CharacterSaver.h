#pragma once

#include "eng/Component.h"

#include <string>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// The player's saved appearance: hair, facial hair, colours and the hat.
/// The key each value is saved under is a field, so scene data may give an
/// appearance of its own keys; by default the skin colour shares its entry
/// with CharacterStatsManager.
class CharacterSaver : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	std::string CHOOSENHAIRKEY = "CHOOSENHAIRKEY";
	std::string CHOOSENFACIALHAIRKEY = "CHOOSENFACIALHAIRKEY";
	std::string CHOOSENGLOVECOLORKEY = "CHOOSENGLOVECOLORKEY";
	std::string CHOOSETOPCOLORKEY = "CHOOSETOPCOLORKEY";
	std::string CHOOSENPANTCOLORKEY = "CHOOSENPANTCOLORKEY";
	std::string CHOOSENTRUNKCOLORKEY = "CHOOSENTRUNKCOLORKEY";
	std::string CHOOSENSHOECOLORKEY = "CHOOSENSHOECOLORKEY";
	std::string CHOOSENCOLORKEY = "CHOOSENCOLORKEY";
	std::string CHOOSENHAT = "CHOOSENHAT";

	/// Index of the hair style.
	int GetSelectedHair() const;
	void SetSelectedHair(int val);
	/// Index of the facial hair.
	int GetSelectedFacialHair() const;
	void SetSelectedFacialHair(int val);
	/// Index of the glove colour.
	int GetSelectedGloveColor() const;
	void SetSelectedGloveColor(int val);
	/// Index of the top colour.
	int GetSelectedTopColor() const;
	void SetSelectedTopColor(int val);
	/// Index of the trousers colour.
	int GetSelectedPantColor() const;
	void SetSelectedPantColor(int val);
	/// Index of the trunks colour.
	int GetSelectedTrunkColor() const;
	void SetSelectedTrunkpColor(int val);
	/// Index of the shoe colour.
	int GetSelectedShoeColor() const;
	void SetSelectedShoeColor(int val);
	/// Index of the skin colour.
	int GetSelectedColor() const;
	void SetSelectedColor(int val);
	/// 0 shows the helmet; anything else hides it. 1 on a fresh profile.
	int GetSelectedHat() const;
	void SetSelectedHat(int val);
};

} // namespace Rukkus
