#include "physics/ProxyPairCache.h"

#include <cstddef>
#include <vector>

namespace eng::physics
{

void ProxyPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher)
{
	m_index.CleanPairsOf(proxy, *this, dispatcher);
}

void ProxyPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher)
{
	// Bullet walks the pair array from the front, and each removal moves the
	// array's last pair into the hole, where the walk looks again. So the next
	// pair to go is always the frontmost of proxy's: the one that moved into
	// the hole when it is proxy's too (it was the rearmost), else the next.
	const std::vector<btBroadphasePair*> doomed = m_index.PairsInArrayOrder(proxy, *this);
	size_t front = 0;
	size_t back = doomed.size();
	while (front < back)
	{
		btBroadphasePair* hole = doomed[front];
		const btBroadphasePair* last = &getOverlappingPairArray()[getNumOverlappingPairs() - 1];
		removeOverlappingPair(hole->m_pProxy0, hole->m_pProxy1, dispatcher);
		if (last != hole && doomed[back - 1] == last)
			--back;
		else
			++front;
	}
}

} // namespace eng::physics
