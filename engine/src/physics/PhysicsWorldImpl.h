#pragma once

#include "physics/ArraySlots.h"
#include "physics/ContactTracker.h"
#include "physics/DriveSolver.h"
#include "physics/IslandBatches.h"
#include "physics/PairIndex.h"
#include "physics/PhysicsRecords.h"
#include "physics/ProxyPairCache.h"
#include "physics/SweptMotion.h"

#include "eng/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng::physics
{

class JointConstraint;

/// Bullet's world with the single solver substep made callable, so the
/// physics step can run a fixed number of substeps of exactly step / n.
/// After each substep's motion, the joints' anchors are pulled back
/// together: a limb thrown faster than the substep can follow it round its
/// joint (a punch spins a hand far beyond what one substep can turn) would
/// otherwise come apart from its body.
class SteppedWorld final : public btDiscreteDynamicsWorld
{
public:
	using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
	/// Gap left to the solver's own error correction, metres.
	static constexpr btScalar cAnchorSlop = btScalar(0.002);
	/// Most sweeps over the joints per substep; they stop once every gap is
	/// within the slop, so a standing ragdoll pays for one. A punched
	/// three-part limb needs about a dozen.
	int anchorIterations = 16;
	void BeginStep(btScalar stepSeconds)
	{
		saveKinematicState(stepSeconds);
		applyGravity();
	}
	void Substep(btScalar seconds) { internalSingleStepSimulation(seconds); }

	// Bullet's own additions and removals, with removals that find what
	// they remove at once instead of searching the world's lists.
	void addRigidBody(btRigidBody* body) override;
	void addRigidBody(btRigidBody* body, int group, int mask) override;
	void removeRigidBody(btRigidBody* body) override;
	void addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies = false) override;
	void removeConstraint(btTypedConstraint* constraint) override;
	/// Contacts the last substep predicted for fast bodies (continuous detection).
	const btAlignedObjectArray<btPersistentManifold*>& GetPredictiveManifolds() const { return m_predictiveManifolds; }

protected:
	void integrateTransforms(btScalar timeStep) override;
	/// Bullet's island by island solve, with each island's joints found
	/// without a walk over every joint of the world.
	void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
	/// After each substep's motion, each island's joints are swept until
	/// every gap of that island is within the slop.
	void PullAnchorsTogether();

	IslandBatches m_islands;
	/// Island tag to its group of joints, for PullAnchorsTogether; kept to
	/// reuse their memory from substep to substep.
	std::unordered_map<int, size_t> m_islandGroup;
	std::vector<std::vector<JointConstraint*>> m_anchorGroups;
	SweptMotion m_swept;
	ArraySlots<btRigidBody> m_movingSlots;
	ArraySlots<btTypedConstraint> m_constraintSlots;
};

/// Pairs whose layers do not collide never reach the narrow phase, and no
/// contact response (CCD sweeps included) happens between them.
class LayerDispatcher final : public btCollisionDispatcher
{
public:
	using btCollisionDispatcher::btCollisionDispatcher;
	bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
	bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
};

/// Broadphase filter on the game's layer matrix (Bullet's own group bits
/// are left at their defaults). Pairs of one object tree stay in the pair
/// cache, so that a body re-parented out of the tree (a weapon let go, a cut
/// limb) touches it again at the next step.
class LayerFilter final : public btOverlapFilterCallback
{
public:
	bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// Whether two collision objects may become a pair: at least one side moves,
/// they are not parts of one body, and their layers collide.
bool MayPair(const btCollisionObject& a, const btCollisionObject& b);
/// Whether two collision objects may touch now: they may pair, and they are
/// not kept apart as bodies of one object tree (PhysicsLayers::SetIgnoreWithinObject).
bool MayTouch(const btCollisionObject& a, const btCollisionObject& b);
/// Whether two shapes (compound children or whole shapes) may touch by layer.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);

/// A pose the simulation can carry on from: finite, and within
/// PhysicsWorld::cMostBodyDistance of the origin along each axis.
bool IsSanePose(const btTransform& pose);

/// The collider a contact or hit on a collision object stands for; child is
/// the compound child index (ignored for objects with a single collider).
ColliderRecord* ResolveCollider(const btCollisionObject& object, int child);

/// A body holds one material in Bullet; for a body of several colliders each
/// new contact point takes the friction and bounciness of the two colliders
/// that really touch (a grippy sole on a smooth foot). Installed as Bullet's
/// contact-added callback, which runs for bodies flagged
/// CF_CUSTOM_MATERIAL_CALLBACK.
bool CombineColliderMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int partA, int indexA,
                              const btCollisionObjectWrapper* wrapB, int partB, int indexB);

} // namespace eng::physics

namespace eng
{

struct PhysicsWorld::Impl
{
	Impl(PhysicsWorld& owner, Scene& scene);
	~Impl();

	PhysicsWorld& owner;
	Scene& scene;

	btDefaultCollisionConfiguration configuration;
	physics::LayerDispatcher dispatcher{&configuration};
	/// Declared before the broadphase: it hears of pairs until the last goes.
	physics::PairIndex pairIndex;
	physics::ProxyPairCache pairCache{pairIndex};
	btDbvtBroadphase broadphase{&pairCache};
	physics::DriveSolver solver;
	physics::LayerFilter filter;
	physics::SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};

	std::vector<std::unique_ptr<physics::BodyRecord>> bodies;
	std::vector<std::unique_ptr<physics::ColliderRecord>> colliders;
	std::vector<std::unique_ptr<physics::JointRecord>> joints;
	/// A removed component leaves its record in its list, let go (no
	/// component), until the next sync drops every such record in one pass:
	/// the lists keep their order, which the simulation follows, and a scene
	/// that goes at once costs what it holds, not its square.
	bool hasReleasedRecords = false;
	/// Bodies parents first, for writing poses back.
	std::vector<physics::BodyRecord*> bodyOrder;
	uint64_t nextSerial = 1;
	/// Shapes replaced during a sync, kept until nothing can point at them.
	std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
	std::vector<std::unique_ptr<btTriangleIndexVertexArray>> retiredMeshes;
	std::vector<std::unique_ptr<btCompoundShape>> retiredCompounds;
	std::array<uint32_t, cLayerCount> layerMatrix{};
	physics::ContactTracker contacts;
	int recoveredBodies = 0;
	float interpolationAlpha = 1.0f;
	/// Components were added or removed since the last full sync.
	bool structureDirty = true;
	/// The scene's count of watched moves when the Bullet side last matched
	/// the scene (bodies and colliders of their own are watched).
	uint64_t syncedMoves = 0;
	/// The count of enabled switches when the colliders' flags were last read.
	uint64_t syncedSwitches = 0;

	// --- Sync (PhysicsSync.cpp) ----------------------------------------------------
	void SyncAll();
	void SyncLayerMatrix();
	void SyncCollider(physics::ColliderRecord& record);
	void SyncBody(physics::BodyRecord& record);
	void CarryCodeMove(physics::BodyRecord& record);
	/// What queries need: new components and code moves, skipped when nothing changed.
	void SyncForQuery();
	void SyncJoint(physics::JointRecord& record);
	void RebuildBodyShape(physics::BodyRecord& record);
	void AddBodyToWorld(physics::BodyRecord& record);
	void RemoveBodyFromWorld(physics::BodyRecord& record);
	void RemoveJointFromWorld(physics::JointRecord& record);
	void DetachCollider(physics::ColliderRecord& record);
	/// The one writer of a collider's body: moves it between the bodies'
	/// attached lists.
	void SetColliderBody(physics::ColliderRecord& record, physics::BodyRecord* body);
	/// The one writer of a joint's bodies: moves it between the bodies' joint lists.
	void SetJointBodies(physics::JointRecord& record, physics::BodyRecord* a, physics::BodyRecord* b);
	void PlaceOwnObject(physics::ColliderRecord& record);
	void RefilterPairs(btCollisionObject& object);
	/// Drops the contacts two bodies have with each other now; they are made
	/// again at the next collision pass if the pair still may touch.
	void ForgetContactsBetween(btCollisionObject& a, btCollisionObject& b);
	void UpdateBodyLayers(physics::BodyRecord& record);
	/// Destroys a joint component (breaking it) and drops its constraint.
	void BreakJoint(physics::JointRecord& record);

	// --- Step (PhysicsWorld.cpp) ----------------------------------------------------
	void Step(float stepSeconds);
	void ApplyPushes(physics::BodyRecord& record);
	/// Before the first substep: the velocity a body pushed at once brings
	/// into that substep's contacts is the one its joints leave it, not the
	/// raw push.
	void ShareOutPushesForContacts();
	void RecoverLostBodies();
	void WriteBackPoses();
	void CheckJointBreaks();

	// --- Removal ------------------------------------------------------------------------
	enum class EComponentKind
	{
		Other,
		Body,
		Collider,
		Joint,
	};
	/// Every component that goes is told to every system (a scene of 256
	/// fighters holds 49,000), and three failed casts on each cost more than
	/// all the physics world's removals: each concrete type is cast once.
	std::unordered_map<const std::type_info*, EComponentKind> componentKinds;
	EComponentKind KindOf(Component& component);
	// Each costs what the component had (its colliders, joints and contacts),
	// not what the world holds.
	void RemoveBody(RigidBody& body);
	void RemoveCollider(Collider& collider);
	void RemoveJoint(Joint& joint);
	/// Frees the records let go since the last sync, in one pass over each list.
	void DropReleasedRecords();
};

} // namespace eng
