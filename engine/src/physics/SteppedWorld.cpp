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

} // namespace eng::physics
