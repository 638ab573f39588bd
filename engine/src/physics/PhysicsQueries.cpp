// Ray casts, sphere casts and overlaps against the current poses.

#include "physics/BulletMath.h"
#include "physics/PhysicsWorldImpl.h"

#include "eng/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace eng
{

using namespace physics;

namespace
{

/// A far but finite end for casts without a length limit.
constexpr float cUnlimitedDistance = 1e5f;

// A coarse test per object, made before the exact shapes are tried. A body passes when one of its
// colliders is in the mask, so a body on layers 1 and 4 passes a query for 4 even where the ray
// meets its layer 1 part; Accept settles that per collider. Objects of unknown owner never match.
bool ObjectMayMatch(const btCollisionObject& object, LayerMask mask)
{
	if (object.getUserIndex() == static_cast<int>(EOwnerKind::Body))
		return (static_cast<const BodyRecord*>(object.getUserPointer())->layerBits & mask.bits) != 0;
	if (object.getUserIndex() == static_cast<int>(EOwnerKind::Collider))
	{
		const auto* record = static_cast<const ColliderRecord*>(object.getUserPointer());
		return !record->isTrigger && mask.Contains(record->layer);
	}
	return false;
}

/// The collider a hit stands for when it counts: solid, active, in the mask.
ColliderRecord* Accept(const btCollisionObject& object, int child, LayerMask mask)
{
	ColliderRecord* record = ResolveCollider(object, child);
	if (record == nullptr || record->isTrigger || !record->active || !mask.Contains(record->layer))
		return nullptr;
	return record;
}

RaycastHit MakeHit(const ColliderRecord& record, const btVector3& point, const btVector3& normal, float distance)
{
	RaycastHit hit;
	hit.point = FromBt(point);
	// A near-zero normal is passed on as it is, since normalising it would divide by about zero.
	hit.normal = FromBt(normal.fuzzyZero() ? normal : normal.normalized());
	hit.distance = distance;
	hit.collider = record.collider;
	hit.rigidBody = record.collider->GetAttachedRigidBody();
	hit.sceneObject = &record.collider->GetSceneObject();
	return hit;
}

struct RayCollector final : btCollisionWorld::RayResultCallback
{
	LayerMask mask;
	btVector3 from, to;
	float length = 0;
	std::vector<RaycastHit> hits;

	bool needsCollision(btBroadphaseProxy* proxy) const override
	{
		return ObjectMayMatch(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
	}
	// Returning the fraction unchanged keeps Bullet from shortening the ray, so hits behind the
	// first one are collected too, in no particular order.
	btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
	{
		// For a compound, Bullet puts the child number in m_triangleIndex. Without shape info the
		// child is -1, which ResolveCollider can still place on a body with one solid.
		const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
		// Triangle meshes are never compound children: their index is a triangle.
		const bool isMesh = result.m_collisionObject->getUserIndex() == static_cast<int>(EOwnerKind::Collider);
		ColliderRecord* record = Accept(*result.m_collisionObject, isMesh ? -1 : child, mask);
		if (record == nullptr)
			return m_closestHitFraction;
		const btVector3 normal =
		    normalInWorldSpace ? result.m_hitNormalLocal
		                       : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
		// The ray has a known length, so the fraction gives the distance: 0.25 of 40 is 10.
		hits.push_back(MakeHit(*record, from.lerp(to, result.m_hitFraction), normal, result.m_hitFraction * length));
		return m_closestHitFraction;
	}
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback
{
	LayerMask mask;
	float length = 0;
	bool found = false;
	RaycastHit best;

	bool needsCollision(btBroadphaseProxy* proxy) const override
	{
		return ObjectMayMatch(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
	}
	btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
	{
		const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
		const bool isMesh = result.m_hitCollisionObject->getUserIndex() == static_cast<int>(EOwnerKind::Collider);
		ColliderRecord* record = Accept(*result.m_hitCollisionObject, isMesh ? -1 : child, mask);
		// A refused collider leaves the fraction alone, so something outside the mask does not
		// hide what lies behind it. On equal fractions the first hit reported stays.
		if (record == nullptr || (found && result.m_hitFraction >= m_closestHitFraction))
			return m_closestHitFraction;
		const btVector3 normal =
		    normalInWorldSpace ? result.m_hitNormalLocal
		                       : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
		// Unlike the ray collector, this shortens the sweep, so Bullet can skip whatever lies
		// farther than the best hit so far.
		m_closestHitFraction = result.m_hitFraction;
		// Despite its name, Bullet delivers m_hitPointLocal in world space, so it needs no
		// transform, whereas the normal may.
		best = MakeHit(*record, result.m_hitPointLocal, normal, result.m_hitFraction * length);
		found = true;
		return m_closestHitFraction;
	}
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback
{
	LayerMask mask;
	const btCollisionObject* probe = nullptr;
	std::vector<Collider*> found;

	bool needsCollision(btBroadphaseProxy* proxy) const override
	{
		return ObjectMayMatch(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
	}
	btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
	                         const btCollisionObjectWrapper* b, int, int indexB) override
	{
		// Bullet may hand over the two objects in either order, so the probe is recognised by its
		// address.
		const bool probeIsA = a->getCollisionObject() == probe;
		const btCollisionObjectWrapper* other = probeIsA ? b : a;
		// The wrapper's index names the compound child when there is one; otherwise the contact's
		// index for the same side is used.
		const int child = other->m_index >= 0 ? other->m_index : (probeIsA ? indexB : indexA);
		// Bullet also reports points that are close but still apart; only touching or penetrating
		// ones count as overlap.
		if (point.getDistance() > 0)
			return 0;
		// One collider can yield several contact points, so it is listed only once.
		if (ColliderRecord* record = Accept(*other->getCollisionObject(), child, mask))
			if (std::find(found.begin(), found.end(), record->collider) == found.end())
				found.push_back(record->collider);
		return 0;
	}
};

/// Unit direction and cast length, or false for a zero direction.
bool PrepareCast(Vec3 direction, float maxDistance, Vec3& outUnit, float& outLength)
{
	// Written as a negated comparison so that a NaN distance is refused as well.
	if (direction.IsZero() || !(maxDistance > 0))
		return false;
	outUnit = direction.Normalized();
	// An infinite length would make the end point infinite or NaN. A finite length is kept even
	// above the cap.
	outLength = std::isfinite(maxDistance) ? maxDistance : cUnlimitedDistance;
	return true;
}

} // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask)
{
	Vec3 unit;
	float length = 0;
	if (!PrepareCast(direction, maxDistance, unit, length))
		return {};
	// Brings poses changed since the last step into Bullet before the cast.
	m_impl->SyncForQuery();
	RayCollector collector;
	collector.mask = mask;
	collector.from = ToBt(origin);
	collector.to = ToBt(origin + unit * length);
	collector.length = length;
	// Triangles facing away from the ray are skipped, so a ray starting behind a mesh surface
	// passes out through it.
	collector.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
	m_impl->world.rayTest(collector.from, collector.to, collector);
	// Stable, so hits at equal distance keep the order in which Bullet reported them.
	std::stable_sort(collector.hits.begin(), collector.hits.end(),
	                 [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
	return collector.hits;
}

// Gathers and sorts all hits, then takes the nearest. On a miss outHit keeps its old value.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& outHit, float maxDistance, LayerMask mask)
{
	std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, mask);
	if (hits.empty())
		return false;
	outHit = hits.front();
	return true;
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& outHit, float maxDistance,
                              LayerMask mask)
{
	Vec3 unit;
	float length = 0;
	if (!PrepareCast(direction, maxDistance, unit, length))
		return false;
	m_impl->SyncForQuery();
	// A zero or negative radius becomes a tiny sphere instead of an invalid shape.
	btSphereShape sphere(std::max(1e-4f, radius));
	SweepCollector collector;
	collector.mask = mask;
	// The reported distance is how far the sphere's centre travels, not how far the contact point
	// is from the origin.
	collector.length = length;
	const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
	const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
	m_impl->world.convexSweepTest(&sphere, from, to, collector);
	if (!collector.found)
		return false;
	outHit = collector.best;
	return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask)
{
	m_impl->SyncForQuery();
	btSphereShape sphere(std::max(1e-4f, radius));
	// The probe lives on the stack and is never added to the world; contactTest only compares it
	// with the objects there.
	btCollisionObject probe;
	probe.setCollisionShape(&sphere);
	probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
	OverlapCollector collector;
	collector.mask = mask;
	collector.probe = &probe;
	m_impl->world.contactTest(&probe, collector);
	return collector.found;
}

} // namespace eng
