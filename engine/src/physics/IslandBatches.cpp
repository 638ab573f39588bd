/*
 * Groups simulation islands into solver calls, pairing each island with its joints by binary
 * search. Begin sorts the joints and resets the batch, processIsland then runs once per island and
 * either solves at once or gathers, and Finish solves the remainder. The joint list, solver and
 * solver info are borrowed by pointer, so they must stay in place, and the list unchanged, until
 * Finish returns.
 */
#include "physics/IslandBatches.h"

#include <algorithm>

namespace eng::physics
{

namespace
{

/// A joint's island: its first body's, or its second's when the first is
/// static (and so in none).
int IslandOf(const btTypedConstraint* joint)
{
	const int tag = joint->getRigidBodyA().getIslandTag();
	// If this tag is negative too, the joint sorts ahead of island 0 and no island's search finds
	// it.
	return tag >= 0 ? tag : joint->getRigidBodyB().getIslandTag();
}

struct ByIsland
{
	bool operator()(const btTypedConstraint* a, const btTypedConstraint* b) const { return IslandOf(a) < IslandOf(b); }
};

} // namespace

void IslandBatches::Begin(btAlignedObjectArray<btTypedConstraint*>& joints, btConstraintSolver& solver,
                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer, btDispatcher* dispatcher)
{
	// Bullet's own sort, for Bullet's own order within each island.
	joints.quickSort(ByIsland());
	m_sorted = joints.size() > 0 ? &joints[0] : nullptr;
	m_sortedCount = joints.size();
	m_solver = &solver;
	m_info = &info;
	m_debugDrawer = debugDrawer;
	m_dispatcher = dispatcher;
	// Resizing to zero keeps the memory for the next batches.
	m_bodies.resize(0);
	m_manifolds.resize(0);
	m_joints.resize(0);
}

void IslandBatches::processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                  int numManifolds, int islandId)
{
	btTypedConstraint** const end = m_sorted + m_sortedCount;
	// With joints in islands 0, 0, 2, 2, 2, 5, island 2 gets positions 2 up to 5, three joints;
	// island 1 gets an empty range.
	btTypedConstraint** const first = std::lower_bound(
	    m_sorted, end, islandId, [](const btTypedConstraint* joint, int island) { return IslandOf(joint) < island; });
	btTypedConstraint** const last = std::upper_bound(
	    first, end, islandId, [](int island, const btTypedConstraint* joint) { return island < IslandOf(joint); });
	const int numJoints = static_cast<int>(last - first);
	if (islandId < 0)
	{
		// Islands not split: everything in one go.
		Solve(bodies, numBodies, manifolds, numManifolds, m_sorted, m_sortedCount);
		return;
	}
	if (m_info->m_minimumSolverBatchSize <= 1)
	{
		Solve(bodies, numBodies, manifolds, numManifolds, first != last ? first : nullptr, numJoints);
		return;
	}
	// Gathered pointers have to outlast this call, so they are copied.
	for (int i = 0; i < numBodies; ++i)
		m_bodies.push_back(bodies[i]);
	for (int i = 0; i < numManifolds; ++i)
		m_manifolds.push_back(manifolds[i]);
	for (btTypedConstraint** joint = first; joint != last; ++joint)
		m_joints.push_back(*joint);
	// Bodies do not count, and the size must be exceeded: with a minimum of 10, 6 manifolds and 4
	// joints wait, 7 and 4 are solved.
	if (m_manifolds.size() + m_joints.size() > m_info->m_minimumSolverBatchSize)
		Finish();
}

void IslandBatches::Finish()
{
	// Empty arrays are passed as null with a count of zero, as their first element cannot be
	// addressed.
	Solve(m_bodies.size() > 0 ? &m_bodies[0] : nullptr, m_bodies.size(),
	      m_manifolds.size() > 0 ? &m_manifolds[0] : nullptr, m_manifolds.size(),
	      m_joints.size() > 0 ? &m_joints[0] : nullptr, m_joints.size());
	m_bodies.resize(0);
	m_manifolds.resize(0);
	m_joints.resize(0);
}

void IslandBatches::Solve(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                          btTypedConstraint** joints, int numJoints)
{
	m_solver->solveGroup(bodies, numBodies, manifolds, numManifolds, joints, numJoints, *m_info, m_debugDrawer,
	                     m_dispatcher);
}

} // namespace eng::physics
