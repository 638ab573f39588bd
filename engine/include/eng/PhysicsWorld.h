#pragma once

#include "eng/Layers.h"
#include "eng/Math.h"
#include "eng/Scene.h"

#include <limits>
#include <memory>
#include <vector>

namespace eng
{

class Collider;
class ComponentRegistry;
class Engine;
class Joint;
class RigidBody;

/// One hit of a ray or sphere cast.
struct RaycastHit
{
	Vec3 point;
	/// Surface normal at the hit, facing the caster.
	Vec3 normal;
	/// Metres along the cast from its origin (for a sphere cast, to the
	/// sphere's centre at the hit).
	float distance = 0.0f;
	Collider* collider = nullptr;
	RigidBody* rigidBody = nullptr;     ///< nullptr for scenery
	SceneObject* sceneObject = nullptr; ///< the collider's object
};

/// Tunables of the simulation.
struct PhysicsSettings
{
	Vec3 gravity{0.0f, -9.81f, 0.0f};
	/// Solver substeps inside each physics step, default 2 (two 0.01 s
	/// substeps in a 0.02 s step). Stiff joint drives need at least 2.
	int substeps = 2;
	/// Solver iterations per substep, default 10.
	int solverIterations = 10;
};

/// The rigid-body simulation of one scene: steps the bodies, joints and
/// colliders of the scene's objects, delivers contact and trigger events
/// after each step, and answers ray and sphere casts.
///
/// Each step: code moves of objects are carried to their bodies, new and
/// changed components are taken in, joints with a break force of 0 go, the
/// solver runs its substeps, objects take their bodies' poses, overloaded
/// joints break, then OnCollision... and OnTrigger... run. The same scene and
/// the same calls give the same results step for step.
class PhysicsWorld final : public SceneSystem
{
public:
	explicit PhysicsWorld(Scene& scene, PhysicsSettings settings = {});
	~PhysicsWorld() override;
	PhysicsWorld(const PhysicsWorld&) = delete;
	PhysicsWorld& operator=(const PhysicsWorld&) = delete;

	/// The world of a scene, or nullptr when physics is not installed.
	static PhysicsWorld* Find(const Scene& scene);

	PhysicsSettings& GetSettings() { return m_settings; }

	// --- Queries (against the current poses; triggers are never hit) ---------
	/// Closest hit along a ray; direction need not be unit length.
	bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& outHit,
	             float maxDistance = std::numeric_limits<float>::infinity(), LayerMask mask = LayerMask::All());
	/// Every hit along a ray, nearest first.
	std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
	                                   float maxDistance = std::numeric_limits<float>::infinity(),
	                                   LayerMask mask = LayerMask::All());
	/// First hit of a sphere swept from origin along direction. A collider the
	/// sphere already overlaps at its start is hit at distance 0 (a fighter
	/// lying flat still finds the ground under its hips).
	bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& outHit,
	                float maxDistance = std::numeric_limits<float>::infinity(), LayerMask mask = LayerMask::All());
	/// Colliders overlapping a sphere.
	std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());

	/// A body farther than this from the origin along an axis has blown up,
	/// metres: far past any arena, and 140 s of free fall away.
	static constexpr float cMostBodyDistance = 100000.0f;
	/// A body faster than this has blown up, m/s: twice the fastest throw of
	/// a hand alone (a full punch's impulse on a 1.5 kg hand is 933 m/s).
	static constexpr float cMostBodySpeed = 2000.0f;
	/// Bodies that the simulation lost to a numeric explosion (dropped by the
	/// solver, or a pose or velocity not finite, or beyond the bounds above)
	/// and that were put back at their last good pose, at rest, since the
	/// world was created.
	int GetRecoveredBodyCount() const;
	/// Fraction of a step the frame has reached past the last step, for rendering.
	float GetInterpolationAlpha() const;

	// --- SceneSystem ---------------------------------------------------------------
	void PhysicsStep(float stepSeconds) override;
	void AfterPhysics(float interpolationAlpha) override;
	void OnComponentDestroyed(Component& component) override;

	// --- Called by the physics components ------------------------------------------
	void Add(RigidBody& body);
	void Add(Collider& collider);
	void Add(Joint& joint);

	struct Impl;

private:
	PhysicsSettings m_settings;
	std::unique_ptr<Impl> m_impl;
};

/// Adds a PhysicsWorld to the engine's current scene and every later one.
void InstallPhysics(Engine& engine, PhysicsSettings settings = {});

/// Registers every physics component and its scene data fields.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace eng
