#include "physics/JointConstraint.h"
#include "physics/PhysicsWorldImpl.h"

namespace eng::physics
{

void SteppedWorld::integrateTransforms(btScalar timeStep)
{
	m_swept.Begin(*this);
	btDiscreteDynamicsWorld::integrateTransforms(timeStep);
	PullAnchorsTogether();
	m_swept.Finish(*this);
}

void SteppedWorld::PullAnchorsTogether()
{
	// Island by island (an island per fighter, its weapon welded in), the
	// joints in the world's order within each: sweeping every joint of the
	// world until the worst gap anywhere closed made each of 64 fighters
	// pay for the crowd's worst limb, all 16 sweeps a substep.
	m_islandGroup.clear();
	size_t used = 0;
	for (int i = 0; i < m_constraints.size(); ++i)
	{
		btTypedConstraint* constraint = m_constraints[i];
		if (constraint->getUserConstraintType() != JointConstraint::cUserType || !constraint->isEnabled())
			continue;
		const int island = constraint->getRigidBodyA().getIslandTag() >= 0 ? constraint->getRigidBodyA().getIslandTag()
		                                                                   : constraint->getRigidBodyB().getIslandTag();
		const auto [found, added] = m_islandGroup.try_emplace(island, used);
		if (added && used++ == m_anchorGroups.size())
			m_anchorGroups.emplace_back();
		else if (added)
			m_anchorGroups[found->second].clear();
		m_anchorGroups[found->second].push_back(static_cast<JointConstraint*>(constraint));
	}
	for (size_t group = 0; group < used; ++group)
		for (int sweep = 0; sweep < anchorIterations; ++sweep)
		{
			btScalar worst = 0;
			for (JointConstraint* joint : m_anchorGroups[group])
				worst = btMax(worst, joint->ProjectAnchors(cAnchorSlop));
			if (worst <= cAnchorSlop)
				break;
		}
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

void SteppedWorld::addRigidBody(btRigidBody* body)
{
	const int moving = m_nonStaticRigidBodies.size();
	btDiscreteDynamicsWorld::addRigidBody(body);
	if (m_nonStaticRigidBodies.size() > moving)
		m_movingSlots.Appended(m_nonStaticRigidBodies);
}

void SteppedWorld::addRigidBody(btRigidBody* body, int group, int mask)
{
	const int moving = m_nonStaticRigidBodies.size();
	btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
	if (m_nonStaticRigidBodies.size() > moving)
		m_movingSlots.Appended(m_nonStaticRigidBodies);
}

void SteppedWorld::removeRigidBody(btRigidBody* body)
{
	// What Bullet's own does: out of the moving bodies, then out of the
	// collision world (whose list knows each object's place already).
	m_movingSlots.Remove(m_nonStaticRigidBodies, body);
	btCollisionWorld::removeCollisionObject(body);
}

void SteppedWorld::addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies)
{
	btDiscreteDynamicsWorld::addConstraint(constraint, disableCollisionsBetweenLinkedBodies);
	m_constraintSlots.Appended(m_constraints);
}

void SteppedWorld::removeConstraint(btTypedConstraint* constraint)
{
	m_constraintSlots.Remove(m_constraints, constraint);
	constraint->getRigidBodyA().removeConstraintRef(constraint);
	constraint->getRigidBodyB().removeConstraintRef(constraint);
}

} // namespace eng::physics
