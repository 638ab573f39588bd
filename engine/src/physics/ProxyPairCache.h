#pragma once

#include "physics/PairIndex.h"

#include <btBulletCollisionCommon.h>

namespace eng::physics
{

/// Bullet's hashed pair cache, whose work on one proxy's pairs (a body
/// rebuilt or leaving the world) visits that proxy's pairs alone, found
/// through the pair index, where Bullet's own walks every pair of the world.
/// Each does what Bullet's does, in Bullet's order: the pair array's order
/// decides the order of the contact manifolds, which the simulation follows.
class ProxyPairCache final : public btHashedOverlappingPairCache
{
public:
	explicit ProxyPairCache(const PairIndex& index) : m_index(index) {}
	void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
	void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
	const PairIndex& m_index;
};

} // namespace eng::physics
