/*
 * Gives a Bullet contact point the friction and bounciness of the two colliders that meet there,
 * each found from its collision object and index.
 */
#include "physics/PhysicsRecords.h"
#include "physics/PhysicsWorldImpl.h"

#include "eng/Collider.h"

#include <algorithm>

namespace eng::physics
{

namespace
{

// Bullet's own rule: products, friction capped at 10.
btScalar CombinedFriction(const Collider& a, const Collider& b)
{
	// Frictions 0.5 and 0.6 give 0.3; 4 and 5 give 20, cut to 10; a negative product becomes 0.
	return std::clamp(btScalar(a.friction * b.friction), btScalar(0), btScalar(10));
}

} // namespace

bool CombineColliderMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int, int indexA,
                              const btCollisionObjectWrapper* wrapB, int, int indexB)
{
	const ColliderRecord* a = ResolveCollider(*wrapA->getCollisionObject(), indexA);
	const ColliderRecord* b = ResolveCollider(*wrapB->getCollisionObject(), indexB);
	// The point keeps the values it came with when either side has no collider.
	if (a == nullptr || b == nullptr)
		return false;
	point.m_combinedFriction = CombinedFriction(*a->collider, *b->collider);
	point.m_combinedRestitution = btScalar(a->collider->bounciness * b->collider->bounciness);
	return true;
}

} // namespace eng::physics
