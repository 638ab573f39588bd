#include "physics/SweptMotion.h"

#include "physics/PhysicsRecords.h"
#include "physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>

#include <LinearMath/btTransformUtil.h>
#include <algorithm>

namespace eng::physics
{

namespace
{

/// Below this much travel of any point of a collider in one substep (0.02 m,
/// 2 m/s at 0.01 s substeps) the ordinary detection cannot miss a fighter's
/// part, and no sweep is made.
constexpr btScalar cLeastSweptTravel = btScalar(0.02);

/// Where a collider's linear cast against a shape that is not convex (a
/// level's triangle mesh) first touches, for contacts it moves into.
class FirstMeshTouch final : public btCollisionWorld::ClosestConvexResultCallback
{
public:
	FirstMeshTouch(const btTransform& from, const btTransform& to)
	    : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()), m_travel(to.getOrigin() - from.getOrigin())
	{
	}

	btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
	{
		const btCollisionObject& other = *result.m_hitCollisionObject;
		const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
		                                            : other.getWorldTransform().getBasis() * result.m_hitNormalLocal;
		if (result.m_hitFraction <= 0 || normal.dot(m_travel) >= 0)
			return 1;
		return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
	}

private:
	btVector3 m_travel;
};

/// The earliest touch of one swept collider with anything it may touch, its
/// turn included. The world's convexSweepTest casts a shape along a straight
/// line keeping its starting rotation, so the tip of a weapon that turns
/// half a radian in a substep was cast where it had been, not where it went,
/// and passed through a fighter's forearm with no contact at all (a pistol
/// swung at a dummy 0.74 m ahead). Each convex shape met is therefore cast
/// by conservative advancement, which follows the turn.
class FirstTouch final : public btBroadphaseAabbCallback
{
public:
	FirstTouch(const btCollisionObject& body, const btConvexShape& collider, const btTransform& from,
	           const btTransform& to)
	    : m_body(body), m_collider(collider), m_from(from), m_to(to)
	{
	}

	bool process(const btBroadphaseProxy* proxy) override
	{
		const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
		// Joined bodies that do not collide (a weapon and the hand holding it)
		// are on each other's ignore list.
		if (&other == &m_body || !other.hasContactResponse() || !m_body.checkCollideWith(&other) ||
		    !MayTouch(m_body, other))
			return true;
		const btCollisionShape& shape = *other.getCollisionShape();
		if (shape.isCompound())
		{
			const auto& compound = static_cast<const btCompoundShape&>(shape);
			for (int c = 0; c < compound.getNumChildShapes(); ++c)
				Cast(other, *compound.getChildShape(c), other.getWorldTransform() * compound.getChildTransform(c), c);
		}
		else
			Cast(other, shape, other.getWorldTransform(), -1);
		return true;
	}

	/// Fraction of the path at the first touch; 1 when there is none.
	btScalar Fraction() const { return m_first; }

private:
	void Cast(const btCollisionObject& other, const btCollisionShape& shape, const btTransform& pose, int child)
	{
		const ColliderRecord* hit = ResolveCollider(other, child);
		if (hit != nullptr && (hit->isTrigger || !ShapesMayTouch(&m_collider, hit->shape.get())))
			return;
		if (!shape.isConvex())
		{
			FirstMeshTouch touch(m_from, m_to);
			btCollisionWorld::objectQuerySingle(&m_collider, m_from, m_to, const_cast<btCollisionObject*>(&other),
			                                    &shape, pose, touch, 0);
			if (touch.hasHit())
				m_first = std::min(m_first, touch.m_closestHitFraction);
			return;
		}
		btVoronoiSimplexSolver simplex;
		btGjkEpaPenetrationDepthSolver penetration;
		btContinuousConvexCollision cast(&m_collider, static_cast<const btConvexShape*>(&shape), &simplex,
		                                 &penetration);
		btConvexCast::CastResult result;
		// No time of impact is reported for shapes moving apart; one at the
		// very start is a contact already there, left to the ordinary detection.
		if (cast.calcTimeOfImpact(m_from, m_to, pose, pose, result) && result.m_fraction > 0)
			m_first = std::min(m_first, result.m_fraction);
	}

	const btCollisionObject& m_body;
	const btConvexShape& m_collider;
	btTransform m_from;
	btTransform m_to;
	btScalar m_first = 1;
};

/// Fraction of the way from one body pose to another at which one collider of
/// the body first touches something; 1 when it does not.
btScalar FirstTouchFraction(btDiscreteDynamicsWorld& world, const btRigidBody& body, const btConvexShape& collider,
                            const btTransform& local, const btTransform& from, const btTransform& to)
{
	const btTransform colliderFrom = from * local;
	const btTransform colliderTo = to * local;
	const btScalar reach = collider.getAngularMotionDisc();
	const btScalar turn = from.getRotation().angleShortestPath(to.getRotation());
	const btScalar travel = (colliderTo.getOrigin() - colliderFrom.getOrigin()).length() + turn * reach;
	if (travel < cLeastSweptTravel)
		return 1;
	// Turning about its own origin on the way, no point of the collider
	// leaves the ball of that reach about a point of the straight path.
	const btVector3 pad(reach, reach, reach);
	btVector3 least = colliderFrom.getOrigin();
	btVector3 most = least;
	least.setMin(colliderTo.getOrigin());
	most.setMax(colliderTo.getOrigin());
	least -= pad;
	most += pad;
	FirstTouch touch(body, collider, colliderFrom, colliderTo);
	world.getBroadphase()->aabbTest(least, most, touch);
	return touch.Fraction();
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
