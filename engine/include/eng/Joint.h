#pragma once

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <limits>

namespace eng
{

class PhysicsWorld;
class RigidBody;

/// Base of the joints: links the rigid body on this object to a connected
/// body, or to the world when there is none.
///
/// The joint is built at the first physics step (or query) after it is
/// added, from the poses at that moment; changing connectedBody later builds
/// it again from the poses of that moment. A joint whose force or torque
/// exceeds its break limit is destroyed after the step; a break force of 0
/// destroys it at the next step.
class Joint : public Component
{
public:
	~Joint() override;

	/// The other body; none means the world.
	Ref<RigidBody> connectedBody;
	/// Joint point in this object's local frame.
	Vec3 anchor;
	/// Joint point in the connected body's object frame (the world when
	/// there is none). With autoConfigureConnectedAnchor it is computed when
	/// the joint is built, so that it coincides with anchor.
	Vec3 connectedAnchor;
	bool autoConfigureConnectedAnchor = true;
	/// Newtons; infinity never breaks, 0 breaks at the next step.
	float breakForce = std::numeric_limits<float>::infinity();
	/// Newton metres; infinity never breaks.
	float breakTorque = std::numeric_limits<float>::infinity();
	/// Whether the two linked bodies collide with each other, default false.
	bool enableCollision = false;

	void OnCreate() override;

protected:
	Joint() = default;

private:
	friend class PhysicsWorld;
	friend struct PhysicsWorldAccess;
	PhysicsWorld* m_world = nullptr;
	void* m_handle = nullptr;
};

} // namespace eng
