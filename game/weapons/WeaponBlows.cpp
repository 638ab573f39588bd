/*
 * Merges one weapon's contacts with the same fighter into blows, dropping expired ones before each
 * lookup.
 */
#include "weapons/WeaponBlows.h"

#include "body/RK_Dependencies.h"

#include <algorithm>

namespace Rukkus
{

float WeaponBlows::Add(RK_Dependencies& fighter, float damage, float time)
{
	std::erase_if(m_blows, [time](const Blow& blow)
	              { return blow.fighter == nullptr || time - blow.start >= cBlowSeconds || time < blow.start; });
	const auto blow =
	    std::find_if(m_blows.begin(), m_blows.end(), [&fighter](const Blow& b) { return b.fighter.Get() == &fighter; });
	if (blow == m_blows.end())
	{
		m_blows.push_back({eng::Ref<RK_Dependencies>(fighter), time, damage});
		return damage;
	}
	// Only the excess over the hardest contact so far counts: damages 10, 25, 15 return 10, 15, 0.
	const float added = std::max(0.0f, damage - blow->taken);
	blow->taken += added;
	return added;
}

} // namespace Rukkus
