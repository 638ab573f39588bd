// The physics components' own methods: reading and pushing the simulated
// state through the world's records.

#include "physics/BulletMath.h"
#include "physics/ColliderShapes.h"
#include "physics/PhysicsRecords.h"

#include "eng/Collider.h"
#include "eng/Joint.h"
#include "eng/PhysicsWorld.h"
#include "eng/RigidBody.h"

namespace eng
{

using namespace physics;

namespace
{

/// One of a body's two velocities, linear or angular: Bullet's, or the value
/// that waits for the body's first sync (and wins until then).
struct VelocityKind
{
	// Pointers to members let one reader and one writer serve both velocities.
	btVector3 BodyRecord::*pending;
	const btVector3& (btRigidBody::*get)() const;
	void (btRigidBody::*set)(const btVector3&);
};
constexpr VelocityKind cLinear{&BodyRecord::pendingVelocity, &btRigidBody::getLinearVelocity,
                               &btRigidBody::setLinearVelocity};
constexpr VelocityKind cAngular{&BodyRecord::pendingAngularVelocity, &btRigidBody::getAngularVelocity,
                                &btRigidBody::setAngularVelocity};

Vec3 ReadVelocity(const RigidBody& body, const VelocityKind& kind)
{
	const BodyRecord* record = PhysicsWorldAccess::Record(body);
	if (record == nullptr)
		return {};
	// One flag covers both velocities: after only a linear one was set early, the angular one is
	// read from its pending value too, zero by default.
	if (record->hasPendingVelocity || !record->rigidBody)
		return FromBt(record->*kind.pending);
	return FromBt((*record->rigidBody.*kind.get)());
}

/// A kinematic body moves only where it is carried: a velocity is ignored.
void WriteVelocity(const RigidBody& body, const VelocityKind& kind, Vec3 velocity)
{
	// The component's own isKinematic is checked rather than the record's copy, so a switch by
	// game code counts at once.
	BodyRecord* record = PhysicsWorldAccess::Record(body);
	if (record == nullptr || body.isKinematic)
		return;
	if (!record->rigidBody)
	{
		record->*kind.pending = ToBt(velocity);
		record->hasPendingVelocity = true;
	}
	else
		(*record->rigidBody.*kind.set)(ToBt(velocity));
}

// A scene without a world is no error: the component simply gets no record from here, and the
// methods below fall back to the scene object or do nothing.
template <class T> void JoinWorld(T& component)
{
	if (PhysicsWorld* world = PhysicsWorld::Find(component.GetScene()))
		world->Add(component);
}

// Goes by the stored world pointer, not by the scene. It runs from the base destructors, when
// derived parts such as a box's size are already gone, so the world may rely only on the base part
// here.
template <class T> void LeaveWorld(T& component)
{
	if (PhysicsWorld* world = PhysicsWorldAccess::World(component))
		world->OnComponentDestroyed(component);
}

} // namespace

// --- RigidBody ----------------------------------------------------------------------

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() { LeaveWorld(*this); }

void RigidBody::OnCreate() { JoinWorld(*this); }

Vec3 RigidBody::GetPosition() const { return GetSceneObject().GetPosition(); }

Quat RigidBody::GetRotation() const { return GetSceneObject().GetRotation(); }

// Moves the scene object; the Bullet body is not touched here.
void RigidBody::SetPosition(Vec3 position) { GetSceneObject().SetPosition(position); }

void RigidBody::SetRotation(Quat rotation) { GetSceneObject().SetRotation(rotation); }

Vec3 RigidBody::GetVelocity() const { return ReadVelocity(*this, cLinear); }

void RigidBody::SetVelocity(Vec3 velocity) { WriteVelocity(*this, cLinear, velocity); }

Vec3 RigidBody::GetAngularVelocity() const { return ReadVelocity(*this, cAngular); }

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) { WriteVelocity(*this, cAngular, angularVelocity); }

Vec3 RigidBody::GetWorldCenterOfMass() const
{
	const BodyRecord* record = PhysicsWorldAccess::Record(*this);
	if (record == nullptr)
		return GetPosition();
	// From the object's pose, so a code move shows before the next step.
	const SceneObject& object = GetSceneObject();
	// With the object at (10, 0, 0), turned 180 degrees about Y, and a local centre of (1, 0, 0),
	// the result is (9, 0, 0). Scale is not applied, as comLocal is kept without it.
	return object.GetPosition() + object.GetRotation() * FromBt(record->comLocal.getOrigin());
}

Vec3 RigidBody::GetInterpolatedPosition() const
{
	const BodyRecord* record = PhysicsWorldAccess::Record(*this);
	if (record == nullptr || m_world == nullptr)
		return GetPosition();
	// Blends the poses of the last two steps: from 2 to 4 at alpha 0.25 gives 2.5. What is drawn
	// therefore trails the simulation, and differs from GetPosition.
	return Lerp(record->previousPosition, record->currentPosition, m_world->GetInterpolationAlpha());
}

Quat RigidBody::GetInterpolatedRotation() const
{
	const BodyRecord* record = PhysicsWorldAccess::Record(*this);
	if (record == nullptr || m_world == nullptr)
		return GetRotation();
	return Slerp(record->previousRotation, record->currentRotation, m_world->GetInterpolationAlpha());
}

// Nothing reaches Bullet here: pushes add up in the record, one sum per mode, so several calls
// between steps combine.
void RigidBody::AddForce(Vec3 force, EForceMode mode)
{
	BodyRecord* record = PhysicsWorldAccess::Record(*this);
	if (record == nullptr)
		return;
	const btVector3 f = ToBt(force);
	switch (mode)
	{
	case EForceMode::Force:
		record->force += f;
		break;
	case EForceMode::Acceleration:
		// Turned into a force with the mass at the time of the call: 3 at a mass of 2 adds 6. The
		// floor keeps a zero or negative mass from cancelling or reversing the push.
		record->force += f * (mass > 1e-3f ? mass : 1e-3f);
		break;
	case EForceMode::Impulse:
		record->impulse += f;
		break;
	case EForceMode::VelocityChange:
		record->velocityChange += f;
		break;
	}
}

void RigidBody::AddTorque(Vec3 torque, EForceMode mode)
{
	BodyRecord* record = PhysicsWorldAccess::Record(*this);
	if (record == nullptr)
		return;
	const btVector3 t = ToBt(torque);
	switch (mode)
	{
	case EForceMode::Force:
		record->torque += t;
		break;
	case EForceMode::Acceleration:
	{
		// Mass-independent: scale by the body's inertia about the axis.
		const btRigidBody* body = record->rigidBody.get();
		// Before the Bullet body exists there is no inertia to read, so the identity stands in and
		// the torque is added unscaled.
		const btMatrix3x3 inverseInertia =
		    body != nullptr ? body->getInvInertiaTensorWorld() : btMatrix3x3::getIdentity();
		// A body that cannot be turned has a zero inverse inertia, which has no inverse; the
		// torque is then dropped instead of dividing by zero.
		if (inverseInertia.determinant() > 0)
			record->torque += inverseInertia.inverse() * t;
		break;
	}
	case EForceMode::Impulse:
		record->angularImpulse += t;
		break;
	case EForceMode::VelocityChange:
		record->angularVelocityChange += t;
		break;
	}
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, EForceMode mode)
{
	AddForce(force, mode);
	// The lever arm runs from the centre of mass: a force of (0, 2, 0) applied at an offset of (1,
	// 0, 0) adds a torque of (0, 0, 2). A force through the centre adds none.
	AddTorque(Cross(worldPoint - GetWorldCenterOfMass(), force), mode);
}

// --- Collider ---------------------------------------------------------------------------

Collider::~Collider() { LeaveWorld(*this); }

void Collider::OnCreate() { JoinWorld(*this); }

// Searched anew on each call instead of read from the record, so a change of parent shows before
// the next sync.
RigidBody* Collider::GetAttachedRigidBody() const { return GetSceneObject().GetComponentInParent<RigidBody>(); }

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const
{
	const SceneObject& object = GetSceneObject();
	const Vec3 origin = object.TransformPoint(center);
	const Quat rotation = object.GetRotation();
	// Only position and rotation are undone, not scale, so distances stay in world units. The
	// shape gets the scale separately, as absolute values, so a mirrored object does not yield
	// negative sizes.
	const Vec3 local = rotation.Inverse() * (worldPoint - origin);
	const Vec3 closest = ClosestPointLocal(local, AbsScale(object.GetLossyScale()));
	return origin + rotation * closest;
}

// --- Joint ------------------------------------------------------------------------------

Joint::~Joint() { LeaveWorld(*this); }

void Joint::OnCreate() { JoinWorld(*this); }

} // namespace eng
