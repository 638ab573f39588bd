#include "PassiveRagdollBench.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>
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
		return std::make_unique<btBoxShape>(ToBt(shape.size * 0.5f));
	case EKind::Sphere:
		return std::make_unique<btSphereShape>(shape.size.x);
	case EKind::Capsule:
		break;
	}
	const float radius = shape.size.x;
	const float cylinder = std::fmax(shape.size.y - 2.0f * radius, 0.0f);
	if (shape.direction == 0)
		return std::make_unique<btCapsuleShapeX>(radius, cylinder);
	if (shape.direction == 2)
		return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
	return std::make_unique<btCapsuleShape>(radius, cylinder);
}

/// A Bullet world that owns everything put into it.
struct PlainWorld
{
	btDefaultCollisionConfiguration configuration;
	btCollisionDispatcher dispatcher{&configuration};
	btDbvtBroadphase broadphase;
	btSequentialImpulseConstraintSolver solver;
	btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
	std::vector<std::unique_ptr<btCollisionShape>> shapes;
	std::vector<std::unique_ptr<btMotionState>> states;
	std::vector<std::unique_ptr<btRigidBody>> bodies;
	std::vector<std::unique_ptr<btTypedConstraint>> joints;

	~PlainWorld()
	{
		for (auto& joint : joints)
			world.removeConstraint(joint.get());
		for (auto& body : bodies)
			world.removeRigidBody(body.get());
	}

	btRigidBody* AddBody(btCollisionShape* shape, float mass, const btTransform& pose, float friction)
	{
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
};

void AddRagdoll(PlainWorld& plain, const Rukkus::RagdollDescription& ragdoll, btVector3 offset)
{
	std::vector<btRigidBody*> bodies;
	for (const auto& body : ragdoll.bodies)
	{
		auto compound = std::make_unique<btCompoundShape>();
		float friction = 0.6f;
		for (const auto& shape : body.shapes)
		{
			plain.shapes.push_back(MakeShape(shape));
			compound->addChildShape(btTransform(ToBt(shape.rotation), ToBt(shape.position)), plain.shapes.back().get());
			friction = std::fmax(friction, shape.friction);
		}
		btCollisionShape* used = compound.get();
		plain.shapes.push_back(std::move(compound));
		const btTransform pose(ToBt(body.rotation), ToBt(body.position) + offset);
		btRigidBody* added = plain.AddBody(used, body.mass, pose, friction);
		added->setActivationState(DISABLE_DEACTIVATION);
		bodies.push_back(added);
	}
	for (const auto& link : ragdoll.links)
	{
		if (link.connected < 0)
			continue;
		btRigidBody* a = bodies[static_cast<size_t>(link.body)];
		btRigidBody* b = bodies[static_cast<size_t>(link.connected)];
		const btVector3 anchor = ToBt(link.anchor) + offset;
		const btVector3 inA = a->getCenterOfMassTransform().inverse() * anchor;
		const btVector3 inB = b->getCenterOfMassTransform().inverse() * anchor;
		plain.joints.push_back(std::make_unique<btPoint2PointConstraint>(*a, *b, inA, inB));
		plain.world.addConstraint(plain.joints.back().get(), true);
	}
}

} // namespace

double BenchPassiveRagdolls(const Rukkus::RagdollDescription& ragdoll, int count, float spacing, int steps,
                            float stepSeconds, int substeps, int solverIterations)
{
	PlainWorld plain;
	plain.world.setGravity(btVector3(0, -9.81f, 0));
	plain.world.getSolverInfo().m_numIterations = solverIterations;
	plain.shapes.push_back(std::make_unique<btBoxShape>(btVector3(500, 0.5f, 500)));
	plain.AddBody(plain.shapes.back().get(), 0.0f, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)),
	              0.6f);

	const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
	for (int i = 0; i < count; ++i)
		AddRagdoll(plain, ragdoll,
		           btVector3(static_cast<float>(i % side) * spacing, 0, static_cast<float>(i / side) * spacing));

	const float substep = stepSeconds / static_cast<float>(substeps);
	const auto start = std::chrono::steady_clock::now();
	for (int i = 0; i < steps; ++i)
		plain.world.stepSimulation(stepSeconds, substeps, substep);
	const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
	return spent.count() / steps;
}
