#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <string>

namespace eng
{
class Button;
class ComponentRegistry;
class Label;
} // namespace eng

namespace Rukkus
{

class CharacterAppearance;

/// One row of the menu's looks screen: steps one appearance choice of the
/// fighter on the stage (hair, facial hair, skin colour, a clothing colour or
/// the cap) with a previous and a next button, wrapping round both ways.
/// Every step shows on that fighter at once and is saved at once under the
/// key of its CharacterSaver, so the match's fighter wears it too.
class AppearanceStepper : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The fighter whose look is stepped; the player's fighter (tag "Player")
	/// unless scene data names one.
	eng::Ref<CharacterAppearance> appearance;
	/// The choice stepped: "hair", "facialHair", "skinColor", "glove", "top",
	/// "pant", "trunk", "shoe" or "hat" (the cap, on or off).
	std::string choice = "hair";
	eng::Ref<eng::Button> nextButton;
	eng::Ref<eng::Button> prevButton;
	/// Names the choice on show; may be none.
	eng::Ref<eng::Label> txtChoice;

	/// Finds the fighter, wires the buttons and names the stored choice.
	void OnStart() override;

	void NextButton();
	void PrevButton();

private:
	void Step(int by);
	void Caption();
};

} // namespace Rukkus
