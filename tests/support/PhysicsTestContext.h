#pragma once

#include "eng/Collider.h"
#include "eng/Engine.h"
#include "eng/PhysicsWorld.h"
#include "eng/RigidBody.h"

#include <string>

namespace support
{

/// A headless engine with physics whose frames are exactly one physics step
/// long, and helpers that build the usual test bodies.
class PhysicsTestContext
{
public:
	static constexpr float cStepSeconds = 0.02f;

	explicit PhysicsTestContext(eng::PhysicsSettings settings = {});

	eng::Engine& GetEngine() { return m_engine; }
	eng::Scene& GetScene() { return m_engine.GetScene(); }
	eng::PhysicsWorld& GetWorld() { return *eng::PhysicsWorld::Find(GetScene()); }

	/// A static 200 × 1 × 200 m box whose top is at height y.
	eng::BoxCollider& CreateFloor(float y = 0.0f, int layer = 0);
	/// A static box of full size at a position.
	eng::BoxCollider& CreateStaticBox(eng::Vec3 position, eng::Vec3 size, int layer = 0);
	/// A dynamic body with one collider of that kind.
	eng::RigidBody& CreateBox(eng::Vec3 position, eng::Vec3 size, float mass = 1.0f, int layer = 0);
	eng::RigidBody& CreateSphere(eng::Vec3 position, float radius, float mass = 1.0f, int layer = 0);
	eng::RigidBody& CreateCapsule(eng::Vec3 position, float radius, float height, float mass = 1.0f, int layer = 0);

	/// A capsule body reaching from pivot along direction (its local −y), as a
	/// limb part; the caller joins it at the pivot.
	eng::RigidBody& CreateLimbPart(eng::Vec3 pivot, eng::Vec3 direction, float length, float radius, float mass);

	/// A twelve-part figure of capsules (10 kg hips down to 1.5 kg hands)
	/// jointed with the fighters' drive strengths, parented like a fighter
	/// under a "Player_Container" node whose kinematic body anchors the hips.
	/// Returns the container.
	eng::SceneObject& CreateFigure(eng::Vec3 at);

	/// Runs physics steps (one frame each).
	void Step(int steps = 1);
	/// Runs the steps that make up seconds of game time (rounded).
	void Simulate(float seconds);

private:
	eng::SceneObject& CreateObject(const std::string& name, eng::Vec3 position, int layer);

	eng::Engine m_engine;
	int m_count = 0;
};

} // namespace support
