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
/// mass along the velocity, and only for a body of one convex shape, so the
/// head of an axe swinging on a 0.6 m handle passes through a fighter between
/// two substeps. Worse, a weapon jointed to a limp arm is integrated far
/// along its velocity and pulled most of the way back by the joints within
/// the same substep, so the velocity tells nothing of where it really goes.
/// Here each collider of the body is swept from its pose at the start of the
/// substep to where the substep really leaves it, turn included (Bullet's
/// conservative advancement, btContinuousConvexCollision), and the body is
/// put back where the first of them would first touch something. The next
/// substep then finds the pair touching, and the contact carries the speed
/// the body came in at. Contacts the body starts the substep in, or moves
/// away from, are left to the ordinary detection.
class SweptMotion
{
public:
	/// Before the world integrates a substep: where each swept body starts.
	void Begin(btDiscreteDynamicsWorld& world);
	/// After the world has moved the bodies and pulled the joints together:
	/// stops each swept body where its path first touches something.
	void Finish(btDiscreteDynamicsWorld& world);

private:
	struct Start
	{
		btRigidBody* body = nullptr;
		btTransform from;
	};
	std::vector<Start> m_starts;
};

} // namespace eng::physics
