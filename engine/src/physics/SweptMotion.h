#pragma once

#include <LinearMath/btTransform.h>
#include <vector>

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace eng::physics
{

/// Continuous detection for bodies under ECollisionDetection::Swept: long
/// weapons that a strike spins about the grip far faster than one substep
/// follows.
///
/// Bullet's own continuous detection sweeps a sphere about the centre of
/// mass and only for a body of one convex shape, so the head of an axe
/// swinging on a 0.6 m handle passes through a fighter between two substeps.
/// Here each collider of the body is swept from its pose at the start of the
/// substep to its pose at the end, turn included (Bullet's conservative
/// advancement, btContinuousConvexCollision), and the body is stopped where
/// the first of them would first touch something. The next substep then
/// finds the pair touching, and the contact carries the speed the body came
/// in at. Contacts the body starts the substep in, or moves away from, are
/// left to the ordinary detection.
class SweptMotion
{
public:
	/// Before the world integrates a substep of timeStep: where each swept
	/// body would first touch something.
	void Plan(btDiscreteDynamicsWorld& world, btScalar timeStep);
	/// After the world has integrated: stops those bodies there.
	void Apply();

private:
	struct Stop
	{
		btRigidBody* body = nullptr;
		btTransform at;
	};
	std::vector<Stop> m_stops;
};

} // namespace eng::physics
