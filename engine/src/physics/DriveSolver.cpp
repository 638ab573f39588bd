/*
 * Extends one run of Bullet's solver with warm-started joint rows and welds kept rigid. Setup lets
 * Bullet build its solver bodies and rows first, then gathers the welds and adjusts the joint rows
 * in Bullet's own pools. Each iteration, and the split-impulse pass, ends by giving the gathered
 * welds a rigid motion. Finish hands the accumulated impulses back to the joints, where the row
 * impulses become the next warm start. Both lists live from setup to finish and index pools that
 * Bullet's own finish empties.
 */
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

	// Welds have no rows, so the row walk further down would pass over them; they are found by
	// their settings instead.
	m_welds.clear();
	for (int i = 0; i < numConstraints; ++i)
		if (constraints[i]->getUserConstraintType() == JointConstraint::cUserType && constraints[i]->isEnabled())
			if (auto* joint = static_cast<JointConstraint*>(constraints[i]); joint->IsWeld())
			{
				// The setup has put each moving body's solver index in its companion id.
				Weld weld;
				weld.constraint = joint;
				weld.bodyA = joint->getRigidBodyA().getCompanionId();
				weld.bodyB = joint->getRigidBodyB().getCompanionId();
				if (Measure(weld))
					m_welds.push_back(weld);
			}

	// Rows lie in the pool in constraint order (see convertJoints).
	m_entries.clear();
	// Rows of other constraint types count too: sizes 3, 0 and 6 start at rows 0, 3 and 3.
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

// Must run between Bullet's row setup and the first iteration, which then starts from the softened
// mass and the old impulse.
void DriveSolver::PrepareRows(JointConstraint& constraint, int firstRow)
{
	for (int r = 0; r < constraint.GetRowCount(); ++r)
	{
		const JointConstraint::Row& meta = constraint.GetRow(r);
		btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[firstRow + r];
		const btScalar oldInverse = row.m_jacDiagABInv;
		// A zero inverse means the row can move nothing, and the divisions below would give
		// infinity.
		if (oldInverse <= 0)
			continue;
		if (meta.drive)
		{
			// Softness adds to the row's inverse effective mass. With an old inverse of 2 and
			// softness 0.5, the sum 0.5 + 0.5 gives a new inverse of 1, so the right side halves
			// and cfm becomes 0.5. The right side already contains the old inverse, hence the
			// rescaling by their ratio.
			const btScalar newInverse = 1 / (1 / oldInverse + meta.softness);
			row.m_rhs *= newInverse / oldInverse;
			row.m_cfm = meta.softness * newInverse;
			row.m_jacDiagABInv = newInverse;
		}

		const btScalar factor = meta.drive ? driveWarmStart : hardWarmStart;
		// The limits may differ from last substep's, so the start is clamped to them: a drive
		// impulse of 10 scales to 9.5, and an upper limit of 8 cuts it to 8.
		const btScalar impulse =
		    std::clamp(constraint.GetWarmImpulse(meta.slot) * factor, row.m_lowerLimit, row.m_upperLimit);
		if (impulse == 0)
			continue;
		// The stored impulse and the bodies' velocities must change together, because the
		// iterations clamp the running total and would otherwise count a push the bodies never
		// got.
		row.m_appliedImpulse = impulse;
		btSolverBody& bodyA = m_tmpSolverBodyPool[row.m_solverBodyIdA];
		btSolverBody& bodyB = m_tmpSolverBodyPool[row.m_solverBodyIdB];
		bodyA.internalApplyImpulse(row.m_contactNormal1 * bodyA.internalGetInvMass(), row.m_angularComponentA, impulse);
		bodyB.internalApplyImpulse(row.m_contactNormal2 * bodyB.internalGetInvMass(), row.m_angularComponentB, impulse);
	}
}

btScalar DriveSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                           btPersistentManifold** manifolds, int numManifolds,
                                           btTypedConstraint** constraints, int numConstraints,
                                           const btContactSolverInfo& info, btIDebugDraw* debugDrawer)
{
	const btScalar residual = btSequentialImpulseConstraintSolver::solveSingleIteration(
	    iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
	// Bullet's rows and contacts have just pushed the two bodies separately; the next iteration
	// must see them moving as one.
	for (Weld& weld : m_welds)
		Rigidify(weld, false);
	return residual;
}

void DriveSolver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                                btPersistentManifold** manifolds, int numManifolds,
                                                                btTypedConstraint** constraints, int numConstraints,
                                                                const btContactSolverInfo& info,
                                                                btIDebugDraw* debugDrawer)
{
	btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
	    bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
	// A push that only corrects a penetration must not bend the weld either.
	for (Weld& weld : m_welds)
		Rigidify(weld, true);
}

// Expects a freshly built weld, since mass and centre are summed onto their zero defaults. After
// false the weld is half filled and must be dropped.
bool DriveSolver::Measure(Weld& weld) const
{
	if (weld.bodyA < 0 || weld.bodyB < 0 || weld.bodyA >= m_tmpSolverBodyPool.size() ||
	    weld.bodyB >= m_tmpSolverBodyPool.size())
		return false;
	for (int i = 0; i < 2; ++i)
	{
		const btSolverBody& body = m_tmpSolverBodyPool[i == 0 ? weld.bodyA : weld.bodyB];
		// Bullet's shared fixed body has no original body, and a zero inverse mass cannot be
		// inverted.
		if (body.m_originalBody == nullptr || body.m_originalBody->getInvMass() <= 0)
			return false;
		weld.masses[i] = 1 / body.m_originalBody->getInvMass();
		weld.inertias[i] = body.m_originalBody->getInvInertiaTensorWorld().inverse();
		weld.centres[i] = body.m_worldTransform.getOrigin();
		weld.mass += weld.masses[i];
		weld.centre += weld.centres[i] * weld.masses[i];
	}
	// Masses 1 and 3 at x = 0 and 4 sum to 12, which over 4 puts the centre at x = 3.
	weld.centre /= weld.mass;
	// Each body's own inertia, plus m (|r|² 1 - r rᵀ) for its offset r.
	btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
	for (int i = 0; i < 2; ++i)
	{
		// In that example the offsets are -3 and 1, adding 1·9 + 3·1 = 12 about y and z and
		// nothing about x.
		const btVector3 r = weld.centres[i] - weld.centre;
		const btScalar rr = r.dot(r);
		const btMatrix3x3 offset(rr - r.x() * r.x(), -r.x() * r.y(), -r.x() * r.z(), -r.y() * r.x(), rr - r.y() * r.y(),
		                         -r.y() * r.z(), -r.z() * r.x(), -r.z() * r.y(), rr - r.z() * r.z());
		for (int row = 0; row < 3; ++row)
			inertia[row] += weld.inertias[i][row] + offset[row] * weld.masses[i];
	}
	weld.inverseInertia = inertia.inverse();
	return true;
}

// Shares out the pair's momentum like a perfectly inelastic collision. Masses 1 and 3 moving at 4
// and 0 along the line through their centres both end at 1, and body A is credited with an impulse
// of -3.
void DriveSolver::Rigidify(Weld& weld, bool pseudo)
{
	btSolverBody* bodies[2] = {&m_tmpSolverBodyPool[weld.bodyA], &m_tmpSolverBodyPool[weld.bodyB]};
	btVector3 velocities[2];
	btVector3 spins[2];
	btVector3 momentum(0, 0, 0);
	btVector3 angularMomentum(0, 0, 0);
	for (int i = 0; i < 2; ++i)
	{
		const btSolverBody& body = *bodies[i];
		// Bullet keeps the starting velocity, the external forces' share and the solver's change
		// apart; only their sum is the body's real motion.
		velocities[i] = pseudo ? body.m_pushVelocity
		                       : body.m_linearVelocity + body.m_externalForceImpulse + body.m_deltaLinearVelocity;
		spins[i] = pseudo ? body.m_turnVelocity
		                  : body.m_angularVelocity + body.m_externalTorqueImpulse + body.m_deltaAngularVelocity;
		momentum += velocities[i] * weld.masses[i];
		angularMomentum +=
		    weld.inertias[i] * spins[i] + (weld.centres[i] - weld.centre).cross(velocities[i]) * weld.masses[i];
	}
	const btVector3 velocity = momentum / weld.mass;
	const btVector3 spin = weld.inverseInertia * angularMomentum;
	for (int i = 0; i < 2; ++i)
	{
		btSolverBody& body = *bodies[i];
		const btVector3 newVelocity = velocity + spin.cross(weld.centres[i] - weld.centre);
		if (pseudo)
		{
			body.m_pushVelocity = newVelocity;
			body.m_turnVelocity = spin;
			continue;
		}
		if (i == 0)
		{
			// Summed over the iterations, for body A alone; B receives the opposite linear impulse
			// because momentum is kept.
			weld.impulse += (newVelocity - velocities[0]) * weld.masses[0];
			weld.angularImpulse += weld.inertias[0] * (spin - spins[0]);
		}
		// Only the change is written, as Bullet adds the other two parts itself: for a new
		// velocity of 5 with 3 at the start and 1 from forces, it is 1.
		body.m_deltaLinearVelocity = newVelocity - body.m_linearVelocity - body.m_externalForceImpulse;
		body.m_deltaAngularVelocity = spin - body.m_angularVelocity - body.m_externalTorqueImpulse;
	}
}

btScalar DriveSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                    const btContactSolverInfo& info)
{
	// Impulses must be read before Bullet's finish, which clears the row pool.
	for (const Weld& weld : m_welds)
		weld.constraint->StoreWeldImpulse(weld.impulse, weld.angularImpulse, info.m_timeStep);
	m_welds.clear();
	// Shared by the joints in turn; values left by a longer joint do no harm, since each joint
	// reads only its own row count.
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
