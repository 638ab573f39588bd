#pragma once

#include "weapons/HeldHands.h"

#include "eng/Component.h"

#include <string>

namespace eng
{
class ComponentRegistry;
class Label;
} // namespace eng

namespace Rukkus
{

class InputBindings;

/// The line of key hints along the bottom of the match: the keys of the
/// bound controls for what the player's fighter can do with what it holds,
/// so a new player learns to pick up, swing, aim, fire and drop a weapon.
/// Sets the text of the Label on its object every frame; empty while the
/// touch controls play the fighter.
class KeyHints : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	void OnUpdate() override;

	/// "WASD move   Shift run ...": the hints for these controls and hands.
	static std::string Compose(const InputBindings& bindings, const HeldHands& hands);
};

} // namespace Rukkus
