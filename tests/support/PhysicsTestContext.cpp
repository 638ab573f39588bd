#include "support/PhysicsTestContext.h"

#include "eng/PhysicsLayers.h"

#include <cmath>

namespace support
{

namespace
{

eng::EngineSettings StepSettings()
{
	eng::EngineSettings settings;
	settings.fixedDeltaTime = PhysicsTestContext::cStepSeconds;
	return settings;
}

} // namespace

PhysicsTestContext::PhysicsTestContext(eng::PhysicsSettings settings) : m_engine(StepSettings())
{
	// The matrix is shared by every world; each test starts from "all collide".
	eng::PhysicsLayers::Reset();
	eng::InstallPhysics(m_engine, settings);
}

eng::SceneObject& PhysicsTestContext::CreateObject(const std::string& name, eng::Vec3 position, int layer)
{
	eng::SceneObject& object = GetScene().CreateObject(name + std::to_string(++m_count));
	object.SetPosition(position);
	object.layer = layer;
	return object;
}

eng::BoxCollider& PhysicsTestContext::CreateFloor(float y, int layer)
{
	return CreateStaticBox({0, y - 0.5f, 0}, {200, 1, 200}, layer);
}

eng::BoxCollider& PhysicsTestContext::CreateStaticBox(eng::Vec3 position, eng::Vec3 size, int layer)
{
	auto& box = CreateObject("Static", position, layer).AddComponent<eng::BoxCollider>();
	box.size = size;
	return box;
}

eng::RigidBody& PhysicsTestContext::CreateBox(eng::Vec3 position, eng::Vec3 size, float mass, int layer)
{
	eng::SceneObject& object = CreateObject("Box", position, layer);
	object.AddComponent<eng::BoxCollider>().size = size;
	auto& body = object.AddComponent<eng::RigidBody>();
	body.mass = mass;
	return body;
}

eng::RigidBody& PhysicsTestContext::CreateSphere(eng::Vec3 position, float radius, float mass, int layer)
{
	eng::SceneObject& object = CreateObject("Sphere", position, layer);
	object.AddComponent<eng::SphereCollider>().radius = radius;
	auto& body = object.AddComponent<eng::RigidBody>();
	body.mass = mass;
	return body;
}

eng::RigidBody& PhysicsTestContext::CreateCapsule(eng::Vec3 position, float radius, float height, float mass, int layer)
{
	eng::SceneObject& object = CreateObject("Capsule", position, layer);
	auto& capsule = object.AddComponent<eng::CapsuleCollider>();
	capsule.radius = radius;
	capsule.height = height;
	auto& body = object.AddComponent<eng::RigidBody>();
	body.mass = mass;
	return body;
}

void PhysicsTestContext::Step(int steps)
{
	for (int i = 0; i < steps; ++i)
		m_engine.RunFrame(cStepSeconds);
}

void PhysicsTestContext::Simulate(float seconds) { Step(static_cast<int>(std::lround(seconds / cStepSeconds))); }

} // namespace support
