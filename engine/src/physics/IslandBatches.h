#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

namespace eng::physics
{

/// Hands the solver the world's islands in batches of at least the solver
/// info's minimum batch size (Bullet's own grouping, batch for batch, so the
/// results are the same to the bit), each island with its own joints.
/// Bullet finds an island's joints by walking the whole sorted joint list
/// for every island; with an island per fighter that walk grew with the
/// square of the crowd. Here a binary search finds them.
class IslandBatches final : public btSimulationIslandManager::IslandCallback
{
public:
	/// Before the islands of a substep: the joints sorted by island, which
	/// this sorts in place.
	void Begin(btAlignedObjectArray<btTypedConstraint*>& joints, btConstraintSolver& solver,
	           const btContactSolverInfo& info, btIDebugDraw* debugDrawer, btDispatcher* dispatcher);
	void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
	                   int islandId) override;
	/// Solves what is left in the last batch.
	void Finish();

private:
	void Solve(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
	           btTypedConstraint** joints, int numJoints);

	btTypedConstraint** m_sorted = nullptr;
	int m_sortedCount = 0;
	btConstraintSolver* m_solver = nullptr;
	const btContactSolverInfo* m_info = nullptr;
	btIDebugDraw* m_debugDrawer = nullptr;
	btDispatcher* m_dispatcher = nullptr;
	btAlignedObjectArray<btCollisionObject*> m_bodies;
	btAlignedObjectArray<btPersistentManifold*> m_manifolds;
	btAlignedObjectArray<btTypedConstraint*> m_joints;
};

} // namespace eng::physics
