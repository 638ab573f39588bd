#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace eng::physics
{

class JointConstraint;

/// Bullet's sequential impulse solver with three changes for JointConstraint:
/// the softness of its drive rows is folded into the row's effective mass
/// (as Bullet does for contacts; added unscaled, stiff soft rows diverge);
/// every row of it is warm started from the previous substep's impulse
/// (Bullet warm starts contacts only, which lets stiff drives sag and
/// jitter); and a weld is solved as one rigid body.
///
/// A weld solved through rows rings when it joins a light body to a heavy
/// one: a 1.5 kg forearm holding a sword whose inertia about the forearm's
/// axis is a hundred times the forearm's own. The stiff drive that holds the
/// forearm is sized for the forearm alone, and the rows hand its pushes on to
/// the sword only a little per iteration; the arm shook at up to 50 rad/s
/// while winding up a strike, at 10 or 40 iterations alike. Instead, after
/// every iteration the weld's two bodies are given the one rigid motion that
/// keeps their joint linear and angular momentum, so every push on either
/// moves both at once, as it would move one body.
class DriveSolver final : public btSequentialImpulseConstraintSolver
{
public:
	/// Fraction of the last substep's impulse a drive row starts from. At 1
	/// a shoved chain rings for a second; 0.95 settles it within 0.5 s for
	/// a slightly larger static sag (1.1° instead of 0.9° at the tip
	/// of the 10/8/4 kg test chain).
	btScalar driveWarmStart = 0.95f;
	/// Same for the point, lock and limit rows. Below 1 a hanging chain
	/// sags at its pivots and stiff drives lose their hold.
	btScalar hardWarmStart = 1;

protected:
	btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
	                                      int numManifolds, btTypedConstraint** constraints, int numConstraints,
	                                      const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;
	btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
	                              btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
	                              int numConstraints, const btContactSolverInfo& info,
	                              btIDebugDraw* debugDrawer) override;
	void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
	                                                   btPersistentManifold** manifolds, int numManifolds,
	                                                   btTypedConstraint** constraints, int numConstraints,
	                                                   const btContactSolverInfo& info,
	                                                   btIDebugDraw* debugDrawer) override;
	btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
	                                       const btContactSolverInfo& info) override;

private:
	void PrepareRows(JointConstraint& constraint, int firstRow);

	/// A weld, and its two bodies seen as one for the substep being solved.
	struct Weld
	{
		JointConstraint* constraint = nullptr;
		int bodyA = -1;
		int bodyB = -1;
		btScalar masses[2];
		btMatrix3x3 inertias[2];
		btVector3 centres[2];
		btScalar mass = 0;
		btVector3 centre{0, 0, 0};
		/// Of the pair about its common centre of mass, world frame.
		btMatrix3x3 inverseInertia;
		/// What the weld has passed to body A this substep.
		btVector3 impulse{0, 0, 0};
		btVector3 angularImpulse{0, 0, 0};
	};
	/// Fills in the pair's mass, centre and inertia; false unless both bodies move.
	bool Measure(Weld& weld) const;
	/// Gives the weld's bodies one rigid motion: their velocities, or with
	/// pseudo the split-impulse velocities that only correct positions.
	void Rigidify(Weld& weld, bool pseudo);
	std::vector<Weld> m_welds;

	struct Entry
	{
		JointConstraint* constraint;
		int firstRow;
	};
	std::vector<Entry> m_entries;
};

} // namespace eng::physics
