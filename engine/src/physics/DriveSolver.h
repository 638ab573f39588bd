#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace eng::physics
{

class JointConstraint;

/// Bullet's sequential impulse solver with two changes for the joint drive
/// rows of JointConstraint: their softness is folded into the row's
/// effective mass (as Bullet does for contacts; added unscaled, stiff soft
/// rows diverge), and every row of it is warm started from the previous
/// substep's impulse (Bullet warm starts contacts only, which lets stiff
/// drives sag and jitter).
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
	btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
	                                       const btContactSolverInfo& info) override;

private:
	void PrepareRows(JointConstraint& constraint, int firstRow);

	struct Entry
	{
		JointConstraint* constraint;
		int firstRow;
	};
	std::vector<Entry> m_entries;
};

} // namespace eng::physics
