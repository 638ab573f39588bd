/*
 * Builds a plain Bullet world with a ground slab and a grid of ragdoll copies, then steps it. For
 * each copy the constructor turns every described body into a compound shape on a rigid body, and
 * links between two bodies into ball joints. World holds all of these, since Bullet itself keeps
 * only plain pointers to them.
 */
#include "PassiveRagdollBench.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

btVector3 ToBt(eng::Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(eng::Quat q) { return {q.x, q.y, q.z, q.w}; }

std::unique_ptr<btCollisionShape> MakeShape(const Rukkus::RagdollDescription::Shape& shape)
{
	using EKind = Rukkus::RagdollDescription::Shape::EKind;
	switch (shape.kind)
	{
	case EKind::Box:
		// Bullet's box takes half extents.
		return std::make_unique<btBoxShape>(ToBt(shape.size * 0.5f));
	case EKind::Sphere:
		return std::make_unique<btSphereShape>(shape.size.x);
	case EKind::Capsule:
		break;
	}
	const float radius = shape.size.x;
	// Bullet wants the length between the two caps: a height of 1.0 with radius 0.2 leaves 0.6. A
	// height below two radii gives 0, which is a sphere.
	const float cylinder = std::fmax(shape.size.y - 2.0f * radius, 0.0f);
	if (shape.direction == 0)
		return std::make_unique<btCapsuleShapeX>(radius, cylinder);
	if (shape.direction == 2)
		return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
	return std::make_unique<btCapsuleShape>(radius, cylinder);
}

} // namespace

/// A Bullet world that owns everything put into it.
struct PassiveRagdolls::World
{
	// The order matters: each member points to ones above it, and destruction runs in reverse, so
	// joints go before bodies, and bodies before their states and shapes.
	btDefaultCollisionConfiguration configuration;
	btCollisionDispatcher dispatcher{&configuration};
	btDbvtBroadphase broadphase;
	btSequentialImpulseConstraintSolver solver;
	btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
	std::vector<std::unique_ptr<btCollisionShape>> shapes;
	std::vector<std::unique_ptr<btMotionState>> states;
	std::vector<std::unique_ptr<btRigidBody>> bodies;
	std::vector<std::unique_ptr<btTypedConstraint>> joints;

	~World()
	{
		// Joints and bodies are destroyed before the world, so they are taken out of it first.
		// Joints lead because they refer to the bodies.
		for (auto& joint : joints)
			world.removeConstraint(joint.get());
		for (auto& body : bodies)
			world.removeRigidBody(body.get());
	}

	btRigidBody* AddBody(btCollisionShape* shape, float mass, const btTransform& pose, float friction)
	{
		// Mass 0 makes a static body in Bullet, with no inertia; the ground is added that way.
		btVector3 inertia(0, 0, 0);
		if (mass > 0.0f)
			shape->calculateLocalInertia(mass, inertia);
		states.push_back(std::make_unique<btDefaultMotionState>(pose));
		btRigidBody::btRigidBodyConstructionInfo info(mass, states.back().get(), shape, inertia);
		info.m_friction = friction;
		bodies.push_back(std::make_unique<btRigidBody>(info));
		world.addRigidBody(bodies.back().get());
		return bodies.back().get();
	}

	void AddRagdoll(const Rukkus::RagdollDescription& ragdoll, btVector3 offset);
};

void PassiveRagdolls::World::AddRagdoll(const Rukkus::RagdollDescription& ragdoll, btVector3 offset)
{
	std::vector<btRigidBody*> parts;
	for (const auto& body : ragdoll.bodies)
	{
		auto compound = std::make_unique<btCompoundShape>();
		// The highest friction of the shapes wins, with 0.6 as the floor: 0.3 and 0.8 give 0.8,
		// 0.3 alone gives 0.6.
		float friction = 0.6f;
		for (const auto& shape : body.shapes)
		{
			shapes.push_back(MakeShape(shape));
			compound->addChildShape(btTransform(ToBt(shape.rotation), ToBt(shape.position)), shapes.back().get());
			friction = std::fmax(friction, shape.friction);
		}
		// Taken before the move, which leaves compound null.
		btCollisionShape* used = compound.get();
		shapes.push_back(std::move(compound));
		const btTransform pose(ToBt(body.rotation), ToBt(body.position) + offset);
		btRigidBody* added = AddBody(used, body.mass, pose, friction);
		// A ragdoll lying still would otherwise fall asleep and cost almost nothing, spoiling the
		// timing.
		added->setActivationState(DISABLE_DEACTIVATION);
		// Keeps the order of ragdoll.bodies, as the links refer to bodies by index.
		parts.push_back(added);
	}
	for (const auto& link : ragdoll.links)
	{
		if (link.connected < 0)
			continue;
		btRigidBody* a = parts[static_cast<size_t>(link.body)];
		btRigidBody* b = parts[static_cast<size_t>(link.connected)];
		// The anchor moves with the copy, then goes into each body's own frame, as the constraint
		// expects.
		const btVector3 anchor = ToBt(link.anchor) + offset;
		const btVector3 inA = a->getCenterOfMassTransform().inverse() * anchor;
		const btVector3 inB = b->getCenterOfMassTransform().inverse() * anchor;
		joints.push_back(std::make_unique<btPoint2PointConstraint>(*a, *b, inA, inB));
		// The true turns off collision between the two linked bodies.
		world.addConstraint(joints.back().get(), true);
	}
}

PassiveRagdolls::PassiveRagdolls(const Rukkus::RagdollDescription& ragdoll, int count, float spacing, float stepSeconds,
                                 int substeps, int solverIterations)
    : m_world(std::make_unique<World>()), m_stepSeconds(stepSeconds), m_substeps(substeps)
{
	World& plain = *m_world;
	plain.world.setGravity(btVector3(0, -9.81f, 0));
	plain.world.getSolverInfo().m_numIterations = solverIterations;
	// Half extents again: the slab is 1 m thick and centred at -0.5, so its top lies at y = 0.
	plain.shapes.push_back(std::make_unique<btBoxShape>(btVector3(500, 0.5f, 500)));
	plain.AddBody(plain.shapes.back().get(), 0.0f, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)),
	              0.6f);
	// The smallest square that holds them all: 5 copies give side 3, and copy 4 stands in column
	// 1, row 1.
	const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
	for (int i = 0; i < count; ++i)
		plain.AddRagdoll(ragdoll,
		                 btVector3(static_cast<float>(i % side) * spacing, 0, static_cast<float>(i / side) * spacing));
}

// Defined here because unique_ptr needs the complete World to delete it.
PassiveRagdolls::~PassiveRagdolls() = default;

void PassiveRagdolls::Step(int steps)
{
	const float substep = m_stepSeconds / static_cast<float>(m_substeps);
	for (int i = 0; i < steps; ++i)
		m_world->world.stepSimulation(m_stepSeconds, m_substeps, substep);
}
