/*
 * Mirrors the pair cache as lists of partners: additions and removals edit the lists of both
 * proxies, and lookups turn a list back into the cache's own pairs through findPair. The lists
 * hold bare pointers, so a proxy's removal must be reported before it is freed.
 */
#include "physics/PairIndex.h"

#include <algorithm>

namespace eng::physics
{

btBroadphasePair* PairIndex::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1)
{
	m_partners[proxy0].push_back(proxy1);
	m_partners[proxy1].push_back(proxy0);
	return nullptr;
}

void* PairIndex::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher*)
{
	Unlist(proxy0, proxy1);
	Unlist(proxy1, proxy0);
	return nullptr;
}

void PairIndex::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*)
{
	const auto found = m_partners.find(proxy);
	if (found == m_partners.end())
		return;
	// Unlist may erase a partner's emptied entry; unordered_map keeps iterators to other entries
	// valid, so found survives.
	for (btBroadphaseProxy* partner : found->second)
		Unlist(partner, proxy);
	m_partners.erase(found);
}

void PairIndex::Unlist(btBroadphaseProxy* proxy, const btBroadphaseProxy* partner)
{
	const auto found = m_partners.find(proxy);
	if (found == m_partners.end())
		return;
	std::vector<btBroadphaseProxy*>& partners = found->second;
	const auto at = std::find(partners.begin(), partners.end(), partner);
	// Filling the gap with the last partner is cheap but loses the order, which is why
	// PairsInArrayOrder sorts.
	if (at != partners.end())
	{
		*at = partners.back();
		partners.pop_back();
	}
	if (partners.empty())
		m_partners.erase(found);
}

void PairIndex::CleanPairsOf(btBroadphaseProxy* proxy, btOverlappingPairCache& cache, btDispatcher* dispatcher) const
{
	for (btBroadphasePair* pair : PairsInArrayOrder(proxy, cache))
		cache.cleanOverlappingPair(*pair, dispatcher);
}

// The pointers hold only until the cache adds or removes a pair, as its array may then move.
std::vector<btBroadphasePair*> PairIndex::PairsInArrayOrder(btBroadphaseProxy* proxy,
                                                            btOverlappingPairCache& cache) const
{
	std::vector<btBroadphasePair*> pairs;
	const auto found = m_partners.find(proxy);
	if (found == m_partners.end())
		return pairs;
	pairs.reserve(found->second.size());
	for (btBroadphaseProxy* partner : found->second)
		if (btBroadphasePair* pair = cache.findPair(proxy, partner))
			pairs.push_back(pair);
	// The pairs live in one array: their addresses are its order.
	std::sort(pairs.begin(), pairs.end());
	return pairs;
}

} // namespace eng::physics
