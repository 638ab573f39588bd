#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

#include <cstdint>

namespace eng
{

class PhysicsWorld;

/// How a push given to a rigid body acts.
enum class EForceMode : uint8_t
{
	Force,          ///< continuous force in newtons, applied over the step (scaled by mass and step)
	Acceleration,   ///< continuous acceleration in m/s², applied over the step (mass-independent)
	Impulse,        ///< instant impulse in N·s (scaled by mass)
	VelocityChange, ///< instant change of velocity in m/s (mass-independent)
};

/// How collisions of a body are found.
enum class ECollisionDetection : uint8_t
{
	Discrete,   ///< at the end of each solver substep; fast small bodies may pass thin walls
	Continuous, ///< swept between substeps, for hands, feet and shells
	/// Every collider swept along the body's whole motion, turn included, for
	/// long weapons that spin about the grip far faster than a substep
	/// follows; the body stops where it first touches something.
	Swept,
};

/// A simulated body on a scene object.
///
/// The colliders on this object and on descendants without a rigid body of
/// their own make up its shape; its centre of mass and inertia follow from
/// their volumes. After each physics step the object takes the body's pose;
/// moving the object (or any ancestor) by code carries the body with it
/// before the next step, keeping its velocity.
///
/// The public fields are read before every step, so they may change at any
/// time.
class RigidBody : public Component
{
public:
	RigidBody();
	~RigidBody() override;

	/// Kilograms, default 1. Values at or below zero count as 1e-3.
	float mass = 1.0f;
	/// Linear velocity decay per second, default 0 (0.1 loses about 10 % per second).
	float drag = 0.0f;
	/// Angular velocity decay per second, default 0.05.
	float angularDrag = 0.05f;
	bool useGravity = true;
	/// A kinematic body follows its object's pose (set by code) and pushes
	/// dynamic bodies without being pushed.
	bool isKinematic = false;
	ECollisionDetection collisionDetection = ECollisionDetection::Discrete;
	/// Angular speed cap in radians per second, default 50.
	float maxAngularVelocity = 50.0f;

	// --- State ------------------------------------------------------------------
	/// World pose of the body's object as last simulated (or set).
	Vec3 GetPosition() const;
	Quat GetRotation() const;
	/// Teleports the body and its object; velocities are kept.
	void SetPosition(Vec3 position);
	void SetRotation(Quat rotation);

	/// Metres per second of the centre of mass.
	Vec3 GetVelocity() const;
	void SetVelocity(Vec3 velocity);
	/// World angular velocity in radians per second.
	Vec3 GetAngularVelocity() const;
	void SetAngularVelocity(Vec3 angularVelocity);
	/// World position of the centre of mass.
	Vec3 GetWorldCenterOfMass() const;

	/// Pose between the last two steps, for rendering (see PhysicsWorld::AfterPhysics).
	Vec3 GetInterpolatedPosition() const;
	Quat GetInterpolatedRotation() const;

	// --- Pushes -------------------------------------------------------------------
	/// A push through the centre of mass. Force and Acceleration last for the
	/// coming step only; call them every step for a steady push.
	void AddForce(Vec3 force, EForceMode mode = EForceMode::Force);
	/// A turning push (N·m for Force, N·m·s for Impulse, rad/s(²) for the others).
	void AddTorque(Vec3 torque, EForceMode mode = EForceMode::Force);
	/// A push at a world point: the force through the centre of mass plus the
	/// torque of its lever arm.
	void AddForceAtPosition(Vec3 force, Vec3 worldPoint, EForceMode mode = EForceMode::Force);

	/// The world the body lives in, or nullptr before it was added to one.
	PhysicsWorld* GetWorld() const { return m_world; }

	void OnCreate() override;

private:
	friend class PhysicsWorld;
	friend struct PhysicsWorldAccess;
	PhysicsWorld* m_world = nullptr;
	void* m_handle = nullptr; ///< the world's record of this body
};

} // namespace eng
