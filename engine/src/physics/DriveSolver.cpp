#include "physics/DriveSolver.h"

#include "physics/JointConstraint.h"

#include <algorithm>
#include <array>

namespace eng::physics
{

btScalar DriveSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                   btPersistentManifold** manifolds, int numManifolds,
                                                   btTypedConstraint** constraints, int numConstraints,
                                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer)
{
	const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
	    bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);

	// Rows lie in the pool in constraint order (see convertJoints).
	m_entries.clear();
	int row = 0;
	for (int i = 0; i < numConstraints; ++i)
	{
		const int rows = m_tmpConstraintSizesPool[i].m_numConstraintRows;
		if (rows > 0 && constraints[i]->getUserConstraintType() == JointConstraint::cUserType)
		{
			auto* constraint = static_cast<JointConstraint*>(constraints[i]);
			m_entries.push_back({constraint, row});
			PrepareRows(*constraint, row);
		}
		row += rows;
	}
	return result;
}

void DriveSolver::PrepareRows(JointConstraint& constraint, int firstRow)
{
	for (int r = 0; r < constraint.GetRowCount(); ++r)
	{
		const JointConstraint::Row& meta = constraint.GetRow(r);
		btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[firstRow + r];
		const btScalar oldInverse = row.m_jacDiagABInv;
		if (oldInverse <= 0)
			continue;
		if (meta.drive)
		{
			const btScalar newInverse = 1 / (1 / oldInverse + meta.softness);
			row.m_rhs *= newInverse / oldInverse;
			row.m_cfm = meta.softness * newInverse;
			row.m_jacDiagABInv = newInverse;
		}

		const btScalar factor = meta.drive ? driveWarmStart : hardWarmStart;
		const btScalar impulse =
		    std::clamp(constraint.GetWarmImpulse(meta.slot) * factor, row.m_lowerLimit, row.m_upperLimit);
		if (impulse == 0)
			continue;
		row.m_appliedImpulse = impulse;
		btSolverBody& bodyA = m_tmpSolverBodyPool[row.m_solverBodyIdA];
		btSolverBody& bodyB = m_tmpSolverBodyPool[row.m_solverBodyIdB];
		bodyA.internalApplyImpulse(row.m_contactNormal1 * bodyA.internalGetInvMass(), row.m_angularComponentA, impulse);
		bodyB.internalApplyImpulse(row.m_contactNormal2 * bodyB.internalGetInvMass(), row.m_angularComponentB, impulse);
	}
}

btScalar DriveSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                    const btContactSolverInfo& info)
{
	std::array<btScalar, JointConstraint::cMaxRows> impulses{};
	for (const Entry& entry : m_entries)
	{
		const int rows = entry.constraint->GetRowCount();
		for (int r = 0; r < rows; ++r)
			impulses[static_cast<size_t>(r)] = m_tmpSolverNonContactConstraintPool[entry.firstRow + r].m_appliedImpulse;
		entry.constraint->StoreImpulses(impulses.data(), info.m_timeStep);
	}
	m_entries.clear();
	return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, info);
}

} // namespace eng::physics
