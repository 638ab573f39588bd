#pragma once

// The world's bookkeeping for each physics component. Only the physics
// module sees these.

#include "physics/JointConstraint.h"

#include "eng/Collider.h"
#include "eng/Joint.h"
#include "eng/Layers.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng::physics
{

struct BodyRecord;
struct JointRecord;

/// What a Bullet collision object (or compound child shape) stands for.
enum class EOwnerKind : int
{
	Body = 1,     ///< user pointer is a BodyRecord
	Collider = 2, ///< user pointer is a ColliderRecord (scenery or trigger)
};

struct ColliderRecord
{
	Collider* collider = nullptr;
	Ref<Collider> ref;
	uint64_t serial = 0; ///< creation order, for a stable event order
	/// The body this collider is part of (solid) or follows (trigger).
	BodyRecord* body = nullptr;
	std::unique_ptr<btCollisionShape> shape;
	/// Triangle data a mesh shape points into.
	std::unique_ptr<btTriangleIndexVertexArray> meshData;
	std::vector<btScalar> meshVertices;
	std::vector<int> meshIndices;
	/// Own collision object for scenery and triggers (solid colliders of a
	/// body live in its compound instead).
	std::unique_ptr<btCollisionObject> object;
	bool inWorld = false;
	/// Shape parameters the shape was built from; a change rebuilds it.
	std::vector<float> signature;
	bool active = false;
	/// The component's own enabled flag at the last sync: a switch by game
	/// code (a shield raised) must reach queries at once.
	bool enabledSeen = false;
	bool isTrigger = false;
	int layer = 0;
	uint64_t seenVersion = 0;
	/// Pose in the body's object frame when the body's shape was built.
	btTransform relative = btTransform::getIdentity();
};

struct BodyRecord
{
	RigidBody* body = nullptr;
	Ref<RigidBody> ref;
	uint64_t serial = 0;
	std::unique_ptr<btRigidBody> rigidBody;
	std::unique_ptr<btCompoundShape> compound;
	btEmptyShape emptyShape;
	/// Centre-of-mass frame in the object's frame (no scale).
	btTransform comLocal = btTransform::getIdentity();
	/// Solid colliders in compound child order.
	std::vector<ColliderRecord*> solids;
	/// Every collider whose body this is, solid or trigger, in creation
	/// order (PhysicsWorld::Impl::SetColliderBody keeps it).
	std::vector<ColliderRecord*> attached;
	/// Every joint holding this body, on either side, in creation order
	/// (PhysicsWorld::Impl::SetJointBodies keeps it).
	std::vector<JointRecord*> joints;
	bool inWorld = false;
	bool shapeDirty = true;
	bool kinematic = false;
	/// Every collider is swept along the body's motion (ECollisionDetection::Swept).
	bool swept = false;
	float builtMass = -1.0f;
	/// Principal inertia per kilogram of mass, from the colliders.
	btVector3 inertiaPerKg{0.1f, 0.1f, 0.1f};
	int depth = 0;
	uint64_t seenVersion = 0;
	/// Union of the colliders' layers and of the layers they collide with.
	uint32_t layerBits = 1;
	uint32_t collideBits = ~0u;

	// Pushes waiting for the next step.
	btVector3 force{0, 0, 0};
	btVector3 torque{0, 0, 0};
	btVector3 impulse{0, 0, 0};
	btVector3 angularImpulse{0, 0, 0};
	btVector3 velocityChange{0, 0, 0};
	btVector3 angularVelocityChange{0, 0, 0};
	/// Velocities set before the Bullet body exists (its first sync).
	bool hasPendingVelocity = false;
	btVector3 pendingVelocity{0, 0, 0};
	btVector3 pendingAngularVelocity{0, 0, 0};

	// Object poses at the last two steps, for rendering.
	Vec3 previousPosition;
	Quat previousRotation;
	Vec3 currentPosition;
	Quat currentRotation;
	/// Last pose known to be sane, to recover from an explosion.
	btTransform lastGood = btTransform::getIdentity();
	/// Velocity going into the substep under way: what contacts that begin
	/// in it take as the body's impact velocity.
	btVector3 velocityBeforeSubstep{0, 0, 0};
	/// An impulse or velocity change reached the body at the start of this step.
	bool pushedAtOnce = false;
};

struct JointRecord
{
	Joint* joint = nullptr;
	Ref<Joint> ref;
	uint64_t serial = 0;
	std::unique_ptr<JointConstraint> constraint;
	BodyRecord* bodyA = nullptr;
	BodyRecord* bodyB = nullptr;
	/// connectedBody as of the build, to notice a change.
	ObjectId connectedId;
	bool connectedLost = false;
	/// Rotation of A's joint frame in B's centre-of-mass frame at the build.
	btQuaternion frameRotationB = btQuaternion::getIdentity();
	bool inWorld = false;
	/// Broken (or released): waits for its component to be destroyed.
	bool broken = false;
};

} // namespace eng::physics

namespace eng
{

/// Grants the physics module access to the components' private handles.
struct PhysicsWorldAccess
{
	static void*& Handle(RigidBody& c) { return c.m_handle; }
	static void*& Handle(Collider& c) { return c.m_handle; }
	static void*& Handle(Joint& c) { return c.m_handle; }
	static PhysicsWorld*& World(RigidBody& c) { return c.m_world; }
	static PhysicsWorld*& World(Collider& c) { return c.m_world; }
	static PhysicsWorld*& World(Joint& c) { return c.m_world; }
	static physics::BodyRecord* Record(const RigidBody& c) { return static_cast<physics::BodyRecord*>(c.m_handle); }
	static physics::ColliderRecord* Record(const Collider& c)
	{
		return static_cast<physics::ColliderRecord*>(c.m_handle);
	}
	static physics::JointRecord* Record(const Joint& c) { return static_cast<physics::JointRecord*>(c.m_handle); }
	static Vec3 ClosestPointLocal(const Collider& c, Vec3 point, Vec3 scale)
	{
		return c.ClosestPointLocal(point, scale);
	}
};

} // namespace eng
