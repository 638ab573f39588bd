#pragma once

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
class RK_Dependencies;

/// What the player's fighter holds, as far as its controls go.
struct HeldHands
{
	bool weapon = false;
	/// A gun in that hand, which its reach button aims and fires.
	bool gunLeft = false;
	bool gunRight = false;
	/// A weapon lies marked within reach of a free hand.
	bool pickup = false;
};

/// The line of key hints along the bottom of the match: the keys of the
/// bound controls for what the player's fighter can do with what it holds,
/// so a new player learns to pick up, swing, aim, fire and drop a weapon.
/// Sets the text of the Label on its object every frame.
class KeyHints : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	void OnUpdate() override;

	/// "WASD move   Shift run ...": the hints for these controls and hands.
	static std::string Compose(const InputBindings& bindings, const HeldHands& hands);
	static HeldHands Read(const RK_Dependencies& fighter);
};

} // namespace Rukkus
