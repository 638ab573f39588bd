#pragma once

namespace Rukkus
{

class RK_Dependencies;

/// What a fighter holds, as far as its controls go: which of them do
/// anything now (the key hints name them, the touch controls show them).
struct HeldHands
{
	bool weapon = false;
	/// A weapon in the right hand, which the equip key drops.
	bool weaponRight = false;
	/// A gun in that hand, which its reach button aims and fires.
	bool gunLeft = false;
	bool gunRight = false;
	/// A weapon lies marked within reach of a free hand (the equip key takes
	/// it when the right hand is free).
	bool pickup = false;

	static HeldHands Of(const RK_Dependencies& fighter);
};

} // namespace Rukkus
