#include "physics/SweptMotion.h"

#include "physics/PhysicsRecords.h"
#include "physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <btBulletDynamicsCommon.h>

#include <LinearMath/btTransformUtil.h>

namespace eng::physics
{

namespace
{

/// Below this much travel of any point of a collider in one substep (0.02 m,
/// 2 m/s at 0.01 s substeps) the ordinary detection cannot miss a fighter's
/// part, and no sweep is made.
constexpr btScalar cLeastSweptTravel = btScalar(0.02);

/// The earliest touch of one swept collider with anything it may touch.
class FirstTouch final : public btCollisionWorld::ClosestConvexResultCallback
{
public:
	FirstTouch(const btCollisionObject& body, const btCollisionShape& collider, const btTransform& from,
	           const btTransform& to)
	    : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()), m_body(body), m_collider(collider),
	      m_travel(to.getOrigin() - from.getOrigin())
	{
	}

	bool needsCollision(btBroadphaseProxy* proxy) const override
	{
		const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
		// Joined bodies that do not collide (a weapon and the hand holding it)
		// are on each other's ignore list.
		return other != &m_body && other->hasContactResponse() && m_body.checkCollideWith(other) &&
		       MayTouch(m_body, *other);
	}

	btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
	{
		const btCollisionObject& other = *result.m_hitCollisionObject;
		const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
		const ColliderRecord* hit = ResolveCollider(other, child);
		if (hit != nullptr && (hit->isTrigger || !ShapesMayTouch(&m_collider, hit->shape.get())))
			return 1;
		const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
		                                            : other.getWorldTransform().getBasis() * result.m_hitNormalLocal;
		if (result.m_hitFraction <= 0 || normal.dot(m_travel) >= 0)
			return 1;
		return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
	}

private:
	const btCollisionObject& m_body;
	const btCollisionShape& m_collider;
	btVector3 m_travel;
};

/// Fraction of the way from one body pose to another at which one collider of
/// the body first touches something; 1 when it does not.
btScalar FirstTouchFraction(btDiscreteDynamicsWorld& world, const btRigidBody& body, const btConvexShape& collider,
                            const btTransform& local, const btTransform& from, const btTransform& to)
{
	const btTransform colliderFrom = from * local;
	const btTransform colliderTo = to * local;
	btVector3 centre;
	btScalar radius = 0;
	collider.getBoundingSphere(centre, radius);
	const btScalar turn = from.getRotation().angleShortestPath(to.getRotation());
	const btScalar travel = (colliderTo.getOrigin() - colliderFrom.getOrigin()).length() + turn * radius;
	if (travel < cLeastSweptTravel)
		return 1;
	FirstTouch touch(body, collider, colliderFrom, colliderTo);
	world.convexSweepTest(&collider, colliderFrom, colliderTo, touch, 0);
	return touch.hasHit() ? touch.m_closestHitFraction : btScalar(1);
}

} // namespace

void SweptMotion::Begin(btDiscreteDynamicsWorld& world)
{
	m_starts.clear();
	btAlignedObjectArray<btRigidBody*>& bodies = world.getNonStaticRigidBodies();
	for (int i = 0; i < bodies.size(); ++i)
	{
		btRigidBody* body = bodies[i];
		if (body->getUserIndex() == static_cast<int>(EOwnerKind::Body) && !body->isStaticOrKinematicObject() &&
		    static_cast<const BodyRecord*>(body->getUserPointer())->swept)
			m_starts.push_back({body, body->getWorldTransform()});
	}
}

void SweptMotion::Finish(btDiscreteDynamicsWorld& world)
{
	for (const Start& start : m_starts)
	{
		btRigidBody& body = *start.body;
		const btTransform to = body.getWorldTransform();
		// The collider that touches first, and where along its own path.
		btScalar first = 1;
		btTransform firstLocal = btTransform::getIdentity();
		auto sweep = [&](const btCollisionShape& collider, const btTransform& local)
		{
			if (!collider.isConvex())
				return;
			const btScalar fraction =
			    FirstTouchFraction(world, body, static_cast<const btConvexShape&>(collider), local, start.from, to);
			if (fraction < first)
				first = fraction, firstLocal = local;
		};
		const btCollisionShape& shape = *body.getCollisionShape();
		if (shape.isCompound())
		{
			const auto& compound = static_cast<const btCompoundShape&>(shape);
			for (int c = 0; c < compound.getNumChildShapes(); ++c)
				sweep(*compound.getChildShape(c), compound.getChildTransform(c));
		}
		else
			sweep(shape, btTransform::getIdentity());
		if (first >= 1)
			continue;
		// The sweep moved that collider along its own straight path and turn:
		// the body goes where that leaves it, not along its centre's path.
		const btTransform colliderFrom = start.from * firstLocal;
		btVector3 linear, angular;
		btTransformUtil::calculateVelocity(colliderFrom, to * firstLocal, 1, linear, angular);
		btTransform colliderAt;
		btTransformUtil::integrateTransform(colliderFrom, linear, angular, first, colliderAt);
		body.proceedToTransform(colliderAt * firstLocal.inverse());
	}
	m_starts.clear();
}

} // namespace eng::physics
