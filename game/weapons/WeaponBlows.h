#pragma once

#include "eng/Object.h"

#include <vector>

namespace Rukkus
{

class RK_Dependencies;

/// The blows one weapon is dealing. A single swing meets a fighter with
/// several colliders and parts within a few hundredths of a second (a
/// hammer on the trunk, an arm and the head in two steps), and each contact
/// used to take its own health: one enemy swing took 57 of the player's 100.
/// Contacts with one fighter within cBlowSeconds of the first are one blow,
/// which takes what its hardest-hit region takes.
class WeaponBlows
{
public:
	/// Contacts this long after a blow's first one are a blow of their own:
	/// one swing's contacts come within 0.06 s, a second swing (a wind-up
	/// and a release) half a second later at the soonest.
	static constexpr float cBlowSeconds = 0.25f;

	/// The health a contact that would take `damage` off `fighter` at `time`
	/// adds to the blow it belongs to.
	float Add(RK_Dependencies& fighter, float damage, float time);

private:
	struct Blow
	{
		eng::Ref<RK_Dependencies> fighter;
		float start = 0.0f;
		float taken = 0.0f;
	};
	std::vector<Blow> m_blows;
};

} // namespace Rukkus
