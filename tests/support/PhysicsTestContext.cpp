/*
 * Builds collision bodies in an engine whose frame length equals its fixed time step, then runs
 * that engine a chosen number of steps. The constructor sets the step length, resets the layer
 * matrix and installs physics before a helper can add anything. The shape helpers start from
 * CreateObject, which names, places and layers an object, then attach a collider and, for moving
 * bodies, a RigidBody with its mass. CreateFigure goes to the scene directly, because its parts
 * need parents and joints.
 */
#include "support/PhysicsTestContext.h"

#include "eng/ConfigurableJoint.h"
#include "eng/PhysicsLayers.h"

#include <cmath>
#include <limits>
#include <vector>

namespace support
{

namespace
{

// Step passes the same constant to RunFrame, so frame time and fixed step must stay equal for one
// frame to mean one physics step.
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
	// GetWorld dereferences the result of PhysicsWorld::Find, so physics has to be installed
	// before a caller asks for the world.
	eng::InstallPhysics(m_engine, settings);
}

eng::SceneObject& PhysicsTestContext::CreateObject(const std::string& name, eng::Vec3 position, int layer)
{
	// One counter serves all prefixes, so a box followed by a sphere gives "Box1" and "Sphere2".
	eng::SceneObject& object = GetScene().CreateObject(name + std::to_string(++m_count));
	object.SetPosition(position);
	object.layer = layer;
	return object;
}

eng::BoxCollider& PhysicsTestContext::CreateFloor(float y, int layer)
{
	// The box is 1 high and centred half a unit below y, so y = 2 puts the centre at 1.5 and the
	// top at 2.
	return CreateStaticBox({0, y - 0.5f, 0}, {200, 1, 200}, layer);
}

eng::BoxCollider& PhysicsTestContext::CreateStaticBox(eng::Vec3 position, eng::Vec3 size, int layer)
{
	// The object gets a collider but no RigidBody, which is what makes it static.
	auto& box = CreateObject("Static", position, layer).AddComponent<eng::BoxCollider>();
	box.size = size;
	return box;
}

eng::RigidBody& PhysicsTestContext::CreateLimbPart(eng::Vec3 pivot, eng::Vec3 direction, float length, float radius,
                                                   float mass)
{
	eng::SceneObject& object = CreateObject("Limb", pivot, 0);
	object.SetRotation(eng::Quat::FromToRotation(eng::Vec3::Down(), direction));
	auto& capsule = object.AddComponent<eng::CapsuleCollider>();
	capsule.radius = radius;
	capsule.height = length;
	// The object's origin stays on the pivot and the collider shifts instead: length 0.4 puts its
	// centre at -0.2 on local y.
	capsule.center = {0, -length * 0.5f, 0};
	auto& body = object.AddComponent<eng::RigidBody>();
	body.mass = mass;
	return body;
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

eng::SceneObject& PhysicsTestContext::CreateFigure(eng::Vec3 at)
{
	eng::SceneObject& container = GetScene().CreateObject("Player_Container");
	container.SetPosition(at);
	auto& anchor = container.AddComponent<eng::RigidBody>();
	anchor.isKinematic = true;
	struct Part
	{
		int parent;
		eng::Vec3 pivot;
		eng::Vec3 tip;
		float mass;
		float spring;
		float damper;
	};
	// Pivot and tip are offsets from the figure's origin, not from the parent part. The parent is
	// a row index in this table, with -1 for the container, and must name an earlier row, because
	// the loop looks it up among bodies already built. The masses add up to 57.
	const Part parts[12] = {
	    {-1, {0, 1.0f, 0}, {0, 1.15f, 0}, 10, 60000, 1000},       // root
	    {0, {0, 1.15f, 0}, {0, 1.35f, 0}, 8, 15000, 1000},        // bodyLower
	    {1, {0, 1.35f, 0}, {0, 1.6f, 0}, 8, 10000, 1000},         // bodyUpper
	    {2, {0, 1.6f, 0}, {0, 1.8f, 0}, 4, 500, 100},             // head
	    {2, {-0.2f, 1.55f, 0}, {-0.45f, 1.55f, 0}, 2, 5000, 500}, // armLeft
	    {2, {0.2f, 1.55f, 0}, {0.45f, 1.55f, 0}, 2, 5000, 500},   // armRight
	    {4, {-0.45f, 1.55f, 0}, {-0.7f, 1.55f, 0}, 1.5f, 5000, 500},
	    {5, {0.45f, 1.55f, 0}, {0.7f, 1.55f, 0}, 1.5f, 5000, 500},
	    {0, {-0.1f, 1.0f, 0}, {-0.1f, 0.55f, 0}, 6, 30000, 1000}, // legLeft
	    {0, {0.1f, 1.0f, 0}, {0.1f, 0.55f, 0}, 6, 30000, 1000},
	    {8, {-0.1f, 0.55f, 0}, {-0.1f, 0.1f, 0}, 4, 30000, 1000}, // footLeft
	    {9, {0.1f, 0.55f, 0}, {0.1f, 0.1f, 0}, 4, 30000, 1000},
	};
	std::vector<eng::RigidBody*> bodies;
	for (const Part& part : parts)
	{
		eng::SceneObject& object = GetScene().CreateObject(
		    "Part", part.parent < 0 ? &container : &bodies[static_cast<size_t>(part.parent)]->GetSceneObject());
		object.SetPosition(at + part.pivot);
		const eng::Vec3 along = part.tip - part.pivot;
		// Here local +y runs from pivot to tip, the reverse of CreateLimbPart, so the capsule
		// centre below is at plus half the length.
		object.SetRotation(eng::Quat::FromToRotation(eng::Vec3::Up(), along));
		auto& capsule = object.AddComponent<eng::CapsuleCollider>();
		capsule.radius = 0.06f;
		capsule.height = along.Length();
		capsule.center = {0, along.Length() * 0.5f, 0};
		auto& body = object.AddComponent<eng::RigidBody>();
		body.mass = part.mass;
		auto& joint = object.AddComponent<eng::ConfigurableJoint>();
		joint.connectedBody = part.parent < 0 ? &anchor : bodies[static_cast<size_t>(part.parent)];
		joint.slerpDrive = {part.spring, part.damper, std::numeric_limits<float>::infinity()};
		// Pushed in table order, so bodies[i] belongs to parts[i].
		bodies.push_back(&body);
	}
	return container;
}

void PhysicsTestContext::Step(int steps)
{
	for (int i = 0; i < steps; ++i)
		m_engine.RunFrame(cStepSeconds);
}

// Rounds to the nearest step, since the float quotient can land just under a whole number and a
// plain cast would drop a step; 1 s is 50 steps.
void PhysicsTestContext::Simulate(float seconds) { Step(static_cast<int>(std::lround(seconds / cStepSeconds))); }

} // namespace support
