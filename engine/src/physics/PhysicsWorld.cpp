#include "eng/PhysicsWorld.h"

#include "physics/BulletMath.h"
#include "physics/PhysicsWorldImpl.h"

#include "eng/Engine.h"
#include "eng/ParticleSystem.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace eng
{

using namespace physics;

namespace
{

bool IsFinite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

/// A joint's anchor on one of its bodies: how fast it moves, and how an
/// impulse there turns the body (the anchor's share of the inverse inertia).
struct Anchor
{
	btVector3 velocity{0, 0, 0};
	btMatrix3x3 turning{0, 0, 0, 0, 0, 0, 0, 0, 0};
	btScalar inverseMass = 0;
};

/// The anchor at frame (in the body's centre-of-mass frame); a pushed body
/// moves at its estimate so far. Nothing, for the world.
Anchor AnchorOf(const BodyRecord* record, bool pushed, const btTransform& frame)
{
	Anchor anchor;
	if (record == nullptr)
		return anchor;
	const btRigidBody& body = *record->rigidBody;
	const btVector3 arm = body.getCenterOfMassTransform().getBasis() * frame.getOrigin();
	const btMatrix3x3 cross(0, -arm.z(), arm.y(), arm.z(), 0, -arm.x(), -arm.y(), arm.x(), 0);
	anchor.velocity =
	    (pushed ? record->velocityBeforeSubstep : body.getLinearVelocity()) + body.getAngularVelocity().cross(arm);
	anchor.turning = cross * body.getInvInertiaTensorWorld() * cross.transpose();
	anchor.inverseMass = body.getInvMass();
	return anchor;
}

bool IsSaneMotion(const btRigidBody& body)
{
	const btScalar most = PhysicsWorld::cMostBodySpeed;
	return IsFinite(body.getLinearVelocity()) && IsFinite(body.getAngularVelocity()) &&
	       body.getLinearVelocity().length2() <= most * most;
}

/// A new record for a component that is in no world yet, handed to it and
/// appended to list (a list's order is the order its components joined);
/// nullptr when the component is in a world already.
template <class Record, class T>
Record* Enlist(T& component, T* Record::*owner, std::vector<std::unique_ptr<Record>>& list, uint64_t& nextSerial,
               PhysicsWorld& world)
{
	if (PhysicsWorldAccess::World(component) != nullptr)
		return nullptr;
	auto record = std::make_unique<Record>();
	(*record).*owner = &component;
	record->ref = Ref<T>(component);
	record->serial = nextSerial++;
	PhysicsWorldAccess::Handle(component) = record.get();
	PhysicsWorldAccess::World(component) = &world;
	list.push_back(std::move(record));
	return list.back().get();
}

} // namespace

bool physics::IsSanePose(const btTransform& pose)
{
	const btVector3& origin = pose.getOrigin();
	const btMatrix3x3& basis = pose.getBasis();
	return IsFinite(origin) && IsFinite(basis[0]) && IsFinite(basis[1]) && IsFinite(basis[2]) &&
	       std::max({std::fabs(origin.x()), std::fabs(origin.y()), std::fabs(origin.z())}) <=
	           PhysicsWorld::cMostBodyDistance;
}

PhysicsWorld::Impl::Impl(PhysicsWorld& inOwner, Scene& inScene) : owner(inOwner), scene(inScene)
{
	// Compound children are filtered by layer one by one; the callbacks are
	// process-wide but read only the shapes, so every world can share them.
	gCompoundChildShapePairCallback = &ShapesMayTouch;
	gCompoundCompoundChildShapePairCallback = &ShapesMayTouch;
	gContactAddedCallback = &CombineColliderMaterials;
	world.getPairCache()->setOverlapFilterCallback(&filter);
	world.getPairCache()->setInternalGhostPairCallback(&pairIndex);
	world.setGravity(ToBt(inOwner.m_settings.gravity));
	world.setForceUpdateAllAabbs(true);
	btContactSolverInfo& info = world.getSolverInfo();
	info.m_numIterations = std::max(1, inOwner.m_settings.solverIterations);
	layerMatrix.fill(0);
}

PhysicsWorld::Impl::~Impl()
{
	DropReleasedRecords();
	for (auto& joint : joints)
		RemoveJointFromWorld(*joint);
	for (auto& body : bodies)
		if (body->inWorld)
			world.removeRigidBody(body->rigidBody.get());
	for (auto& collider : colliders)
		if (collider->object && collider->inWorld)
			world.removeCollisionObject(collider->object.get());
	// Components that outlive the world must not call back into it, nor
	// their objects count moves for it.
	auto release = [](auto* component, bool watched)
	{
		if (component == nullptr)
			return;
		PhysicsWorldAccess::Handle(*component) = nullptr;
		PhysicsWorldAccess::World(*component) = nullptr;
		if (watched)
			component->GetSceneObject().Unwatch();
	};
	for (auto& body : bodies)
		release(body->ref.Get(), true);
	for (auto& collider : colliders)
		release(collider->ref.Get(), collider->object != nullptr);
	for (auto& joint : joints)
		release(joint->ref.Get(), false);
}

void PhysicsWorld::Impl::ApplyPushes(BodyRecord& record)
{
	btRigidBody& body = *record.rigidBody;
	if (!record.kinematic)
	{
		body.applyCentralForce(record.force);
		body.applyTorque(record.torque);
		body.applyCentralImpulse(record.impulse);
		body.applyTorqueImpulse(record.angularImpulse);
		body.setLinearVelocity(body.getLinearVelocity() + record.velocityChange);
		body.setAngularVelocity(body.getAngularVelocity() + record.angularVelocityChange);
	}
	record.pushedAtOnce = !record.kinematic && (!record.impulse.fuzzyZero() || !record.velocityChange.fuzzyZero());
	record.force = record.torque = record.impulse = record.angularImpulse = {0, 0, 0};
	record.velocityChange = record.angularVelocityChange = {0, 0, 0};
}

void PhysicsWorld::Impl::Step(float stepSeconds)
{
	SyncAll();
	if (!(stepSeconds > 0.0f))
		return;
	const int substeps = std::max(1, owner.m_settings.substeps);
	const btScalar h = stepSeconds / static_cast<btScalar>(substeps);
	world.getSolverInfo().m_numIterations = std::max(1, owner.m_settings.solverIterations);

	for (auto& record : bodies)
	{
		if (!record->inWorld)
			continue;
		record->previousPosition = record->currentPosition;
		record->previousRotation = record->currentRotation;
		ApplyPushes(*record);
	}

	world.BeginStep(stepSeconds);
	for (int s = 0; s < substeps; ++s)
	{
		contacts.BeginSubstep();
		for (auto& record : bodies)
			if (record->inWorld)
				record->velocityBeforeSubstep = record->rigidBody->getLinearVelocity();
		if (s == 0)
			ShareOutPushesForContacts();
		world.Substep(h);
		contacts.Scan(dispatcher, world.GetPredictiveManifolds());
		for (auto& record : bodies)
		{
			if (!record->inWorld || record->kinematic)
				continue;
			btRigidBody& body = *record->rigidBody;
			const btScalar cap = std::max(0.0f, record->body->maxAngularVelocity);
			const btScalar speed = body.getAngularVelocity().length();
			if (speed > cap && speed > 0)
				body.setAngularVelocity(body.getAngularVelocity() * (cap / speed));
		}
	}
	world.clearForces();

	RecoverLostBodies();
	WriteBackPoses();
	syncedMoves = scene.GetWatchedMoveEpoch();
	CheckJointBreaks();
	contacts.Dispatch();
}

void PhysicsWorld::Impl::ShareOutPushesForContacts()
{
	// A push given at once (a punch's impulse on a hand) is in the body's
	// velocity before the first substep, but its joints have not shared it
	// out yet, and the body never moves with that raw figure: the solver acts
	// first. A full punch of 1,400 N s leaves a 1.5 kg hand at 933 m/s raw,
	// about 460 m/s once its arm has taken a share, and contacts that took the
	// raw figure cut hands off at a sever speed (600) that fists otherwise
	// never reach. So the velocity such a body brings into the contacts of
	// that substep is the one its joints leave it: each joint that holds it
	// cancels the relative velocity of its two anchors, as the solver's pass
	// over the joint does, with the bodies on the far side as they are. Only
	// what contacts measure changes; the solver still shares the push itself.
	for (auto& joint : joints)
	{
		BodyRecord* a = joint->bodyA;
		BodyRecord* b = joint->bodyB;
		const bool pushedA = a != nullptr && a->pushedAtOnce;
		const bool pushedB = b != nullptr && b->pushedAtOnce;
		if (!joint->inWorld || !joint->constraint || (!pushedA && !pushedB))
			continue;
		const JointSettings& settings = joint->constraint->settings;
		if (std::any_of(settings.linear.begin(), settings.linear.end(),
		                [](EJointMotion motion) { return motion != EJointMotion::Locked; }))
			continue;
		const Anchor onA = AnchorOf(a, pushedA, settings.frameA);
		const Anchor onB = AnchorOf(b, pushedB, settings.frameB);
		const btScalar inverse = onA.inverseMass + onB.inverseMass;
		const btMatrix3x3 softness =
		    btMatrix3x3(inverse, 0, 0, 0, inverse, 0, 0, 0, inverse) + onA.turning + onB.turning;
		if (std::fabs(softness.determinant()) < btScalar(1e-9))
			continue;
		// The impulse on B that makes both anchors move alike; A takes the opposite.
		const btVector3 impulse = softness.inverse() * (onA.velocity - onB.velocity);
		if (pushedA)
			a->velocityBeforeSubstep -= impulse * onA.inverseMass;
		if (pushedB)
			b->velocityBeforeSubstep += impulse * onB.inverseMass;
	}
}

void PhysicsWorld::Impl::RecoverLostBodies()
{
	for (auto& record : bodies)
	{
		if (!record->inWorld)
			continue;
		btRigidBody& body = *record->rigidBody;
		const bool lost = body.getActivationState() == DISABLE_SIMULATION || !IsSanePose(body.getWorldTransform()) ||
		                  !IsSaneMotion(body);
		if (!lost)
		{
			record->lastGood = body.getWorldTransform();
			continue;
		}
		// Bullet drops a body whose bounds overflow and says so only on the
		// console, and a body that explodes more slowly (too light a part at
		// the end of a stiff joint) flies off towards infinity first: put it
		// back where it last was sane, at rest.
		body.setWorldTransform(record->lastGood);
		body.setInterpolationWorldTransform(record->lastGood);
		body.setLinearVelocity({0, 0, 0});
		body.setAngularVelocity({0, 0, 0});
		body.forceActivationState(DISABLE_DEACTIVATION);
		for (JointRecord* joint : record->joints)
			if (joint->constraint)
				joint->constraint->ResetWarmStart();
		world.updateSingleAabb(&body);
		++recoveredBodies;
	}
}

void PhysicsWorld::Impl::WriteBackPoses()
{
	bodyOrder.clear();
	for (auto& record : bodies)
		if (record->inWorld)
			bodyOrder.push_back(record.get());
	std::stable_sort(bodyOrder.begin(), bodyOrder.end(),
	                 [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
	for (BodyRecord* record : bodyOrder)
	{
		SceneObject& object = record->body->GetSceneObject();
		if (!record->kinematic)
		{
			const btTransform pose = record->rigidBody->getWorldTransform() * record->comLocal.inverse();
			object.SetPose(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
		}
		record->currentPosition = object.GetPosition();
		record->currentRotation = object.GetRotation();
	}
	for (BodyRecord* record : bodyOrder)
		record->seenVersion = record->body->GetSceneObject().GetTransformVersion();
	for (auto& collider : colliders)
		if (collider->object && collider->inWorld &&
		    collider->collider->GetSceneObject().GetTransformVersion() != collider->seenVersion)
			PlaceOwnObject(*collider);
}

void PhysicsWorld::Impl::CheckJointBreaks()
{
	for (auto& record : joints)
	{
		if (!record->inWorld || record->broken)
			continue;
		const Joint& joint = *record->joint;
		if (record->constraint->GetForce().length() > joint.breakForce ||
		    record->constraint->GetTorque().length() > joint.breakTorque)
			BreakJoint(*record);
	}
}

void PhysicsWorld::Impl::RemoveBody(RigidBody& component)
{
	BodyRecord* record = PhysicsWorldAccess::Record(component);
	if (record == nullptr)
		return;
	if (record->inWorld)
		RemoveBodyFromWorld(*record);
	// Copies: taking a joint or a collider off the body edits its list.
	for (JointRecord* joint : std::vector<JointRecord*>(record->joints))
	{
		RemoveJointFromWorld(*joint);
		joint->constraint.reset();
		SetJointBodies(*joint, nullptr, nullptr);
	}
	for (ColliderRecord* collider : std::vector<ColliderRecord*>(record->attached))
	{
		// Its colliders become scenery or join another body at the next sync.
		DetachCollider(*collider);
		SetColliderBody(*collider, nullptr);
		collider->active = false;
	}
	component.GetSceneObject().Unwatch();
	PhysicsWorldAccess::Handle(component) = nullptr;
	PhysicsWorldAccess::World(component) = nullptr;
	record->body = nullptr;
	record->ref = {};
	hasReleasedRecords = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& component)
{
	ColliderRecord* record = PhysicsWorldAccess::Record(component);
	if (record == nullptr)
		return;
	DetachCollider(*record);
	BodyRecord* body = record->body;
	record->active = false;
	SetColliderBody(*record, nullptr);
	// The body's compound must stop pointing at this shape before it goes.
	if (body != nullptr && body->rigidBody)
		RebuildBodyShape(*body);
	if (record->object)
		component.GetSceneObject().Unwatch();
	PhysicsWorldAccess::Handle(component) = nullptr;
	PhysicsWorldAccess::World(component) = nullptr;
	record->collider = nullptr;
	record->ref = {};
	hasReleasedRecords = true;
}

void PhysicsWorld::Impl::RemoveJoint(Joint& component)
{
	JointRecord* record = PhysicsWorldAccess::Record(component);
	if (record == nullptr)
		return;
	RemoveJointFromWorld(*record);
	SetJointBodies(*record, nullptr, nullptr);
	PhysicsWorldAccess::Handle(component) = nullptr;
	PhysicsWorldAccess::World(component) = nullptr;
	record->joint = nullptr;
	record->ref = {};
	// Nothing syncs it again before it is dropped.
	record->broken = true;
	hasReleasedRecords = true;
}

PhysicsWorld::Impl::EComponentKind PhysicsWorld::Impl::KindOf(Component& component)
{
	// Keyed by the type's own record: a type with two records (one per
	// shared library) is merely cast twice.
	const auto [found, added] = componentKinds.try_emplace(&typeid(component), EComponentKind::Other);
	if (added)
		found->second = dynamic_cast<RigidBody*>(&component) != nullptr  ? EComponentKind::Body
		                : dynamic_cast<Collider*>(&component) != nullptr ? EComponentKind::Collider
		                : dynamic_cast<Joint*>(&component) != nullptr    ? EComponentKind::Joint
		                                                                 : EComponentKind::Other;
	return found->second;
}

void PhysicsWorld::Impl::DropReleasedRecords()
{
	if (!hasReleasedRecords)
		return;
	std::erase_if(bodies, [](const auto& record) { return record->body == nullptr; });
	std::erase_if(colliders, [](const auto& record) { return record->collider == nullptr; });
	std::erase_if(joints, [](const auto& record) { return record->joint == nullptr; });
	hasReleasedRecords = false;
}

void PhysicsWorld::Impl::SetJointBodies(JointRecord& record, BodyRecord* a, BodyRecord* b)
{
	const std::array<BodyRecord*, 2> before{record.bodyA, record.bodyB};
	record.bodyA = a;
	record.bodyB = b;
	for (BodyRecord* body : before)
		if (body != nullptr && body != a && body != b)
			std::erase(body->joints, &record);
	for (BodyRecord* body : {a, b})
	{
		if (body == nullptr || std::find(body->joints.begin(), body->joints.end(), &record) != body->joints.end())
			continue;
		// Creation order, which is the order of the world's joint list.
		const auto at =
		    std::upper_bound(body->joints.begin(), body->joints.end(), record.serial,
		                     [](uint64_t serial, const JointRecord* other) { return serial < other->serial; });
		body->joints.insert(at, &record);
	}
}

// --- PhysicsWorld --------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene, PhysicsSettings settings)
    : m_settings(settings), m_impl(std::make_unique<Impl>(*this, scene))
{
	// Components that exist before the world joins it now.
	for (RigidBody* body : scene.FindComponents<RigidBody>(true))
		Add(*body);
	for (Collider* collider : scene.FindComponents<Collider>(true))
		Add(*collider);
	for (Joint* joint : scene.FindComponents<Joint>(true))
		Add(*joint);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) { return scene.GetSystem<PhysicsWorld>(); }

void PhysicsWorld::Add(RigidBody& body)
{
	BodyRecord* record = Enlist(body, &BodyRecord::body, m_impl->bodies, m_impl->nextSerial, *this);
	if (record == nullptr)
		return;
	body.GetSceneObject().Watch();
	record->currentPosition = record->previousPosition = body.GetSceneObject().GetPosition();
	record->currentRotation = record->previousRotation = body.GetSceneObject().GetRotation();
	m_impl->structureDirty = true;
}

void PhysicsWorld::Add(Collider& collider)
{
	if (Enlist(collider, &ColliderRecord::collider, m_impl->colliders, m_impl->nextSerial, *this) != nullptr)
		m_impl->structureDirty = true;
}

void PhysicsWorld::Add(Joint& joint)
{
	if (Enlist(joint, &JointRecord::joint, m_impl->joints, m_impl->nextSerial, *this) != nullptr)
		m_impl->structureDirty = true;
}

void PhysicsWorld::OnComponentDestroyed(Component& component)
{
	m_impl->structureDirty = true;
	switch (m_impl->KindOf(component))
	{
	case Impl::EComponentKind::Body:
		m_impl->RemoveBody(static_cast<RigidBody&>(component));
		break;
	case Impl::EComponentKind::Collider:
		m_impl->RemoveCollider(static_cast<Collider&>(component));
		break;
	case Impl::EComponentKind::Joint:
		m_impl->RemoveJoint(static_cast<Joint&>(component));
		break;
	case Impl::EComponentKind::Other:
		break;
	}
}

void PhysicsWorld::PhysicsStep(float stepSeconds) { m_impl->Step(stepSeconds); }

void PhysicsWorld::AfterPhysics(float interpolationAlpha) { m_impl->interpolationAlpha = Clamp01(interpolationAlpha); }

int PhysicsWorld::GetRecoveredBodyCount() const { return m_impl->recoveredBodies; }

float PhysicsWorld::GetInterpolationAlpha() const { return m_impl->interpolationAlpha; }

void InstallPhysics(Engine& engine, PhysicsSettings settings)
{
	// Particles that collide (blood that stains, sparks that bounce) ask the
	// physics world what their path crosses.
	ParticleSystem::SetCollisionQuery(
	    [](Scene& scene, Vec3 from, Vec3 to, LayerMask layers) -> std::optional<ParticleRayHit>
	    {
		    PhysicsWorld* world = PhysicsWorld::Find(scene);
		    const Vec3 path = to - from;
		    RaycastHit hit;
		    if (world == nullptr || path.IsZero() || !world->Raycast(from, path, hit, path.Length(), layers))
			    return std::nullopt;
		    return ParticleRayHit{hit.point, hit.normal, hit.sceneObject};
	    });
	engine.AddSystemSetup(
	    [settings](Scene& scene)
	    {
		    if (PhysicsWorld::Find(scene) == nullptr)
			    scene.AddSystem<PhysicsWorld>(scene, settings);
	    });
}

} // namespace eng
