#pragma once

#include <btBulletCollisionCommon.h>

#include <unordered_map>
#include <vector>

namespace eng::physics
{

/// Every broadphase pair, listed under each of its two proxies, kept up to
/// date by the pair cache as pairs come and go. Bullet finds a proxy's pairs
/// by walking every pair of the world; with a few hundred fighters, whose
/// bodies are rebuilt a few times a step each, that walk grew with the
/// square of the fighter count.
class PairIndex final : public btOverlappingPairCallback
{
public:
	btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
	void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
	                            btDispatcher* dispatcher) override;
	void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

	/// Drops the collision algorithms (and so the contacts) of every pair of
	/// proxy, so that they are made again, filtered anew, at the next
	/// collision pass. The same as the pair cache's cleanProxyFromPairs, in
	/// the same order (the order of the cache's pair array, which decides
	/// the order of the contact manifolds), at the cost of proxy's own pairs.
	void CleanPairsOf(btBroadphaseProxy* proxy, btOverlappingPairCache& cache, btDispatcher* dispatcher) const;
	/// Every pair of proxy in the cache, in the order of its pair array.
	std::vector<btBroadphasePair*> PairsInArrayOrder(btBroadphaseProxy* proxy, btOverlappingPairCache& cache) const;

private:
	void Unlist(btBroadphaseProxy* proxy, const btBroadphaseProxy* partner);
	std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> m_partners;
};

} // namespace eng::physics
