#pragma once

#include "eng/Math.h"

#include <vector>

namespace eng
{

class Collider;
class RigidBody;
class SceneObject;

/// One point of contact between two colliders.
struct ContactPoint
{
	/// World position, midway between the two surfaces.
	Vec3 point;
	/// Unit normal pointing from the other collider toward this one.
	Vec3 normal;
	Collider* thisCollider = nullptr;
	Collider* otherCollider = nullptr;
};

/// What a component learns about a contact, as seen from its own side.
///
/// Passed to OnCollisionEnter/Stay/Exit after a physics step. The pointers
/// are valid during the handler; keep Refs, not pointers, beyond it.
struct Collision
{
	/// Velocity of the other body relative to this one (other minus this).
	/// At Enter it is taken just before the impact, so its length is the
	/// impact speed; at Stay and Exit it is the current one.
	Vec3 relativeVelocity;
	/// Empty at Exit.
	std::vector<ContactPoint> contacts;
	/// Total impulse of the contact over the step, pushing this collider.
	Vec3 impulse;
	/// This side's collider.
	Collider* thisCollider = nullptr;
	/// The other side.
	Collider* collider = nullptr;
	RigidBody* rigidBody = nullptr;     ///< the other collider's body, or nullptr for scenery
	SceneObject* sceneObject = nullptr; ///< the other collider's object
	int layer = 0;                      ///< the other collider's object's layer
};

} // namespace eng
