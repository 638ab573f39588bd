#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

#include <cstdint>
#include <vector>

namespace eng
{

class PhysicsWorld;
class RigidBody;

/// Base of every collision shape on a scene object.
///
/// A collider belongs to the nearest rigid body at or above its object, or
/// is static scenery when there is none. A disabled collider (or one on an
/// inactive object) takes part in nothing: no contacts, no triggers, no
/// queries. Shape fields are in the object's local frame and scaled by its
/// lossy scale; they are read before every step, so they may change at any
/// time.
class Collider : public Component
{
public:
	~Collider() override;

	/// A trigger reports overlaps (OnTrigger...) and never pushes.
	bool isTrigger = false;
	/// Coulomb friction coefficient, default 0.6.
	float friction = 0.6f;
	/// Restitution in [0, 1], default 0 (no bounce).
	float bounciness = 0.0f;
	/// Centre of the shape in the object's local frame.
	Vec3 center;

	/// The rigid body this collider belongs to, or nullptr for scenery.
	RigidBody* GetAttachedRigidBody() const;
	/// Point of the collider nearest to a world point (the point itself when
	/// it lies inside).
	Vec3 ClosestPoint(Vec3 worldPoint) const;

	void OnCreate() override;

protected:
	Collider() = default;
	/// Closest point in the shape's own frame (centre at the origin, scale applied).
	virtual Vec3 ClosestPointLocal(Vec3 localPoint, Vec3 scale) const = 0;

private:
	friend class PhysicsWorld;
	friend struct PhysicsWorldAccess;
	PhysicsWorld* m_world = nullptr;
	void* m_handle = nullptr;
};

/// An axis-aligned box in the object's frame.
class BoxCollider : public Collider
{
public:
	/// Full edge lengths in metres, default 1 × 1 × 1.
	Vec3 size = Vec3::One();

protected:
	Vec3 ClosestPointLocal(Vec3 localPoint, Vec3 scale) const override;
};

/// A ball.
class SphereCollider : public Collider
{
public:
	/// Metres, default 0.5; scaled by the largest scale component.
	float radius = 0.5f;

protected:
	Vec3 ClosestPointLocal(Vec3 localPoint, Vec3 scale) const override;
};

/// A cylinder with hemispherical ends along one local axis.
class CapsuleCollider : public Collider
{
public:
	/// Metres, default 0.5.
	float radius = 0.5f;
	/// Total length including both caps in metres, default 2; never less than 2 × radius.
	float height = 2.0f;
	/// Local axis of the capsule: 0 = x, 1 = y (default), 2 = z.
	int direction = 1;

protected:
	Vec3 ClosestPointLocal(Vec3 localPoint, Vec3 scale) const override;
};

/// Arena geometry from triangles: a static triangle mesh, or with convex set
/// the convex hull of the vertices (which may also belong to a rigid body).
/// A non-convex mesh on a rigid body is ignored.
class MeshCollider : public Collider
{
public:
	std::vector<Vec3> vertices;
	/// Three vertex indices per triangle (unused when convex).
	std::vector<uint32_t> indices;
	bool convex = false;

protected:
	Vec3 ClosestPointLocal(Vec3 localPoint, Vec3 scale) const override;
};

} // namespace eng
