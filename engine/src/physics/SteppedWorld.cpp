#include "physics/JointConstraint.h"
#include "physics/PhysicsWorldImpl.h"

namespace eng::physics
{

void SteppedWorld::integrateTransforms(btScalar timeStep)
{
	m_swept.Begin(*this);
	btDiscreteDynamicsWorld::integrateTransforms(timeStep);
	for (int sweep = 0; sweep < anchorIterations; ++sweep)
	{
		btScalar worst = 0;
		for (int i = 0; i < m_constraints.size(); ++i)
		{
			btTypedConstraint* constraint = m_constraints[i];
			if (constraint->getUserConstraintType() != JointConstraint::cUserType || !constraint->isEnabled())
				continue;
			worst = btMax(worst, static_cast<JointConstraint*>(constraint)->ProjectAnchors(cAnchorSlop));
		}
		if (worst <= cAnchorSlop)
			break;
	}
	m_swept.Finish(*this);
}

void SteppedWorld::solveConstraints(btContactSolverInfo& solverInfo)
{
	m_sortedConstraints.resize(m_constraints.size());
	for (int i = 0; i < m_constraints.size(); ++i)
		m_sortedConstraints[i] = m_constraints[i];
	m_islands.Begin(m_sortedConstraints, *m_constraintSolver, solverInfo, getDebugDrawer(), getDispatcher());
	m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
	m_islandManager->buildAndProcessIslands(getDispatcher(), this, &m_islands);
	m_islands.Finish();
	m_constraintSolver->allSolved(solverInfo, getDebugDrawer());
}

} // namespace eng::physics
