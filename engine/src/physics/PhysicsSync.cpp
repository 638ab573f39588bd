// Taking the scene's physics components into the Bullet world before each
// step (and before queries): new and changed components, code moves,
// layers, and the joints' settings.

#include "physics/BulletMath.h"
#include "physics/ColliderShapes.h"
#include "physics/PhysicsWorldImpl.h"

#include "eng/ConfigurableJoint.h"
#include "eng/PhysicsLayers.h"
#include "eng/Scene.h"

#include <algorithm>
#include <cmath>

namespace eng
{

using namespace physics;

namespace
{

btTransform ObjectPose(const SceneObject& object) { return ToBt(object.GetPosition(), object.GetRotation()); }

/// World pose of a collider's shape: its object's pose moved to its centre.
btTransform ShapePose(const Collider& collider)
{
	const SceneObject& object = collider.GetSceneObject();
	return ToBt(object.TransformPoint(collider.center), object.GetRotation());
}

/// A pose within an ancestor's frame, with the scale that frame has.
struct FrameInAncestor
{
	Vec3 position;
	Quat rotation = Quat::Identity();
	Vec3 scale = Vec3::One();
};

/// The pose of object in ancestor's unscaled frame, composed down the tree
/// from ancestor the way the scene composes world poses from the root.
FrameInAncestor FrameIn(const SceneObject& object, const SceneObject& ancestor)
{
	if (&object == &ancestor || object.GetParent() == nullptr)
		return {Vec3{}, Quat::Identity(), ancestor.GetLossyScale()};
	const FrameInAncestor parent = FrameIn(*object.GetParent(), ancestor);
	return {parent.position + parent.rotation * object.GetLocalPosition().Scaled(parent.scale),
	        parent.rotation * object.GetLocalRotation(), parent.scale.Scaled(object.GetLocalScale())};
}

/// Pose of a solid collider's shape in its body's object frame. Taken from
/// the local poses, not from the two world poses: those carry round-off that
/// grows with the distance from the origin (about 1e-6 m at 10 m), which made
/// the gloves' and shoes' shapes look moved every other step, and every
/// re-placing threw away their body's contacts.
btTransform ShapePoseInBody(const Collider& collider, const SceneObject& bodyObject)
{
	const FrameInAncestor frame = FrameIn(collider.GetSceneObject(), bodyObject);
	return ToBt(frame.position + frame.rotation * collider.center.Scaled(frame.scale), frame.rotation);
}

/// Per-second decay rate to Bullet's per-second damping fraction.
btScalar Damping(float rate)
{
	return std::clamp(btScalar(1) - std::exp(-std::max(0.0f, rate)), btScalar(0), btScalar(0.999));
}

float SafeMass(float mass) { return std::isfinite(mass) && mass > 1e-3f ? mass : 1e-3f; }

/// Joint frame: x along axis, y along the secondary axis made orthogonal.
btQuaternion JointFrame(Vec3 axis, Vec3 secondary)
{
	btVector3 x = ToBt(axis);
	if (x.length2() < 1e-10f)
		x = {1, 0, 0};
	x.normalize();
	btVector3 y = ToBt(secondary);
	y -= x * x.dot(y);
	if (y.length2() < 1e-10f)
	{
		btVector3 unused;
		btPlaneSpace1(x, y, unused);
	}
	y.normalize();
	const btVector3 z = x.cross(y);
	const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
	btQuaternion q;
	basis.getRotation(q);
	return q;
}

} // namespace

void PhysicsWorld::Impl::SyncAll()
{
	DropReleasedRecords();
	SyncLayerMatrix();
	for (auto& record : colliders)
		SyncCollider(*record);
	for (auto& record : bodies)
		SyncBody(*record);
	for (auto& record : colliders)
		if (record->object && record->inWorld &&
		    record->collider->GetSceneObject().GetTransformVersion() != record->seenVersion)
			PlaceOwnObject(*record);
	for (auto& record : joints)
		SyncJoint(*record);
	retiredCompounds.clear();
	retiredShapes.clear();
	retiredMeshes.clear();
	structureDirty = false;
	syncedMoves = scene.GetWatchedMoveEpoch();
	syncedSwitches = EnabledFlag::GetSwitchCount();
}

void PhysicsWorld::Impl::SyncLayerMatrix()
{
	bool changed = false;
	for (int layer = 0; layer < cLayerCount; ++layer)
	{
		const uint32_t mask = PhysicsLayers::GetCollisionMask(layer).bits;
		changed |= layerMatrix[static_cast<size_t>(layer)] != mask;
		layerMatrix[static_cast<size_t>(layer)] = mask;
	}
	if (!changed)
		return;
	for (auto& record : bodies)
	{
		UpdateBodyLayers(*record);
		if (record->inWorld)
			RefilterPairs(*record->rigidBody);
	}
	for (auto& record : colliders)
		if (record->object && record->inWorld)
			RefilterPairs(*record->object);
}

void PhysicsWorld::Impl::SyncCollider(ColliderRecord& record)
{
	Collider& collider = *record.collider;
	SceneObject& object = collider.GetSceneObject();
	RigidBody* ownerBody = object.GetComponentInParent<RigidBody>();
	BodyRecord* body = ownerBody != nullptr ? PhysicsWorldAccess::Record(*ownerBody) : nullptr;
	const bool active = collider.IsActiveAndEnabled() && (ownerBody == nullptr || ownerBody->IsActiveAndEnabled());
	record.enabledSeen = collider.enabled;
	const bool solidOnBody = body != nullptr && !collider.isTrigger;
	const Vec3 scale = AbsScale(object.GetLossyScale());
	std::vector<float> signature = ShapeSignature(collider, scale);
	signature.push_back(solidOnBody ? 1.0f : 0.0f);

	const bool changed = active != record.active || body != record.body || collider.isTrigger != record.isTrigger ||
	                     signature != record.signature;
	if (changed)
	{
		DetachCollider(record);
		record.active = active;
		record.isTrigger = collider.isTrigger;
		SetColliderBody(record, body);
		record.layer = object.layer;
		if (signature != record.signature || !record.shape)
		{
			if (record.shape)
				retiredShapes.push_back(std::move(record.shape));
			if (record.meshData)
				retiredMeshes.push_back(std::move(record.meshData));
			BuildShape(record, scale, solidOnBody);
			record.signature = std::move(signature);
		}
		if (active && record.shape)
		{
			if (solidOnBody)
				body->shapeDirty = true;
			else
			{
				if (!record.object)
				{
					record.object = std::make_unique<btCollisionObject>();
					record.object->setUserPointer(&record);
					record.object->setUserIndex(static_cast<int>(EOwnerKind::Collider));
					object.Watch();
				}
				record.object->setCollisionShape(record.shape.get());
				int flags = record.object->getCollisionFlags() &
				            ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT |
				              btCollisionObject::CF_KINEMATIC_OBJECT);
				flags |= record.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
				flags |= body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
				record.object->setCollisionFlags(flags);
				record.object->setFriction(collider.friction);
				record.object->setRestitution(collider.bounciness);
				record.object->forceActivationState(DISABLE_DEACTIVATION);
				PlaceOwnObject(record);
				world.addCollisionObject(record.object.get());
				record.inWorld = true;
			}
		}
	}
	if (!record.active)
		return;

	if (object.layer != record.layer)
	{
		record.layer = object.layer;
		if (record.object && record.inWorld)
			RefilterPairs(*record.object);
		else if (solidOnBody)
		{
			UpdateBodyLayers(*body);
			if (body->inWorld)
				RefilterPairs(*body->rigidBody);
		}
	}

	// Material and, for a part of a body below its object, a move relative to it.
	btCollisionObject* material =
	    record.object ? record.object.get() : (body != nullptr ? body->rigidBody.get() : nullptr);
	if (record.object)
	{
		record.object->setFriction(collider.friction);
		record.object->setRestitution(collider.bounciness);
	}
	else if (material != nullptr && body->solids.size() == 1)
	{
		material->setFriction(collider.friction);
		material->setRestitution(collider.bounciness);
	}
	if (solidOnBody && !body->shapeDirty && &object != &ownerBody->GetSceneObject())
	{
		const btTransform relative = ShapePoseInBody(collider, ownerBody->GetSceneObject());
		if (!(relative.getOrigin() - record.relative.getOrigin()).fuzzyZero() ||
		    std::fabs(std::fabs(relative.getRotation().dot(record.relative.getRotation())) - 1) > btScalar(1e-6))
			body->shapeDirty = true;
	}
}

void PhysicsWorld::Impl::DetachCollider(ColliderRecord& record)
{
	contacts.Forget(record);
	if (record.object && record.inWorld)
	{
		world.removeCollisionObject(record.object.get());
		record.inWorld = false;
	}
	if (record.body != nullptr && record.active && !record.isTrigger)
		record.body->shapeDirty = true;
}

void PhysicsWorld::Impl::SetColliderBody(ColliderRecord& record, BodyRecord* body)
{
	if (record.body == body)
		return;
	if (record.body != nullptr)
		std::erase(record.body->attached, &record);
	record.body = body;
	if (body == nullptr)
		return;
	// Creation order, which is the order of the world's collider list.
	const auto at =
	    std::upper_bound(body->attached.begin(), body->attached.end(), record.serial,
	                     [](uint64_t serial, const ColliderRecord* other) { return serial < other->serial; });
	body->attached.insert(at, &record);
}

void PhysicsWorld::Impl::PlaceOwnObject(ColliderRecord& record)
{
	record.object->setWorldTransform(ShapePose(*record.collider));
	record.object->setInterpolationWorldTransform(record.object->getWorldTransform());
	if (record.inWorld)
		world.updateSingleAabb(record.object.get());
	record.seenVersion = record.collider->GetSceneObject().GetTransformVersion();
}

void PhysicsWorld::Impl::RefilterPairs(btCollisionObject& object)
{
	if (object.getBroadphaseHandle() != nullptr)
		pairIndex.CleanPairsOf(object.getBroadphaseHandle(), *broadphase.getOverlappingPairCache(), &dispatcher);
}

void PhysicsWorld::Impl::ForgetContactsBetween(btCollisionObject& a, btCollisionObject& b)
{
	btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
	if (a.getBroadphaseHandle() == nullptr || b.getBroadphaseHandle() == nullptr)
		return;
	if (btBroadphasePair* pair = cache.findPair(a.getBroadphaseHandle(), b.getBroadphaseHandle()))
		cache.cleanOverlappingPair(*pair, &dispatcher);
}

void PhysicsWorld::Impl::UpdateBodyLayers(BodyRecord& record)
{
	uint32_t bits = 0;
	uint32_t collide = 0;
	for (const ColliderRecord* solid : record.solids)
	{
		const int layer = std::clamp(solid->layer, 0, cLayerCount - 1);
		bits |= 1u << layer;
		collide |= PhysicsLayers::GetCollisionMask(layer).bits;
	}
	if (bits == 0)
	{
		const int layer = std::clamp(record.body->GetSceneObject().layer, 0, cLayerCount - 1);
		bits = 1u << layer;
		collide = PhysicsLayers::GetCollisionMask(layer).bits;
	}
	record.layerBits = bits;
	record.collideBits = collide;
}

void PhysicsWorld::Impl::RebuildBodyShape(BodyRecord& record)
{
	record.shapeDirty = false;
	const SceneObject& object = record.body->GetSceneObject();
	const btTransform oldCom = record.comLocal;

	record.solids.clear();
	// The body's own list, not every collider of the world: fighters away
	// from the origin rebuild a few bodies a step each.
	for (ColliderRecord* collider : record.attached)
		if (collider->active && !collider->isTrigger && collider->shape)
			record.solids.push_back(collider);

	auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(record.solids.size()));
	std::vector<btScalar> masses;
	btScalar totalVolume = 0;
	for (ColliderRecord* solid : record.solids)
	{
		solid->relative = ShapePoseInBody(*solid->collider, object);
		compound->addChildShape(solid->relative, solid->shape.get());
		const Vec3 scale = AbsScale(solid->collider->GetSceneObject().GetLossyScale());
		masses.push_back(ShapeVolume(*solid->collider, scale));
		totalVolume += masses.back();
	}

	btCollisionShape* shape = &record.emptyShape;
	record.comLocal.setIdentity();
	record.inertiaPerKg = {0.1f, 0.1f, 0.1f};
	const bool single = record.solids.size() == 1 && record.solids[0]->shape->isConvex();
	if (single)
	{
		// One convex collider is the body's shape itself: cheaper than a
		// compound, and Bullet sweeps only convex shapes for CCD.
		shape = record.solids[0]->shape.get();
		record.comLocal = record.solids[0]->relative;
		shape->calculateLocalInertia(1, record.inertiaPerKg);
	}
	else if (!record.solids.empty())
	{
		// Mass follows volume; the body's frame is the principal frame of
		// the colliders about their common centre of mass.
		for (btScalar& mass : masses)
			mass /= totalVolume;
		btTransform principal;
		btVector3 inertia;
		compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
		for (int i = 0; i < compound->getNumChildShapes(); ++i)
			compound->updateChildTransform(i, principal.inverse() * compound->getChildTransform(i), false);
		compound->recalculateLocalAabb();
		record.comLocal = principal;
		const btScalar floor = btScalar(1e-6);
		record.inertiaPerKg = {std::max(inertia.x(), floor), std::max(inertia.y(), floor),
		                       std::max(inertia.z(), floor)};
		shape = compound.get();
	}

	btRigidBody& body = *record.rigidBody;
	if (record.inWorld)
		RefilterPairs(body);
	// Keep the object where it is: the body's frame moved within it.
	const btTransform objectNow = body.getWorldTransform() * oldCom.inverse();
	body.setCollisionShape(shape);
	body.setWorldTransform(objectNow * record.comLocal);
	body.setInterpolationWorldTransform(body.getWorldTransform());
	if (record.compound)
		retiredCompounds.push_back(std::move(record.compound));
	record.compound = record.solids.empty() || single ? nullptr : std::move(compound);
	record.builtMass = -1.0f;
	body.setFriction(record.solids.empty() ? 0.6f : record.solids[0]->collider->friction);
	body.setRestitution(record.solids.empty() ? 0.0f : record.solids[0]->collider->bounciness);
	// Several colliders: each contact takes the materials of its own collider.
	const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
	body.setCollisionFlags(flags | (record.solids.size() > 1 ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0));
	UpdateBodyLayers(record);
	if (record.inWorld)
		world.updateSingleAabb(&body);
}

void PhysicsWorld::Impl::SyncBody(BodyRecord& record)
{
	RigidBody& component = *record.body;
	SceneObject& object = component.GetSceneObject();
	if (record.shapeDirty && record.rigidBody)
		RebuildBodyShape(record);
	if (!component.IsActiveAndEnabled())
	{
		if (record.inWorld)
			RemoveBodyFromWorld(record);
		return;
	}
	if (!record.rigidBody)
	{
		btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &record.emptyShape, btVector3(0.1f, 0.1f, 0.1f));
		record.rigidBody = std::make_unique<btRigidBody>(info);
		record.rigidBody->setUserPointer(&record);
		record.rigidBody->setUserIndex(static_cast<int>(EOwnerKind::Body));
		record.rigidBody->forceActivationState(DISABLE_DEACTIVATION);
		record.rigidBody->setFlags(record.rigidBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
		record.rigidBody->setWorldTransform(ObjectPose(object));
		record.seenVersion = 0;
	}
	if (record.hasPendingVelocity)
	{
		record.rigidBody->setLinearVelocity(record.pendingVelocity);
		record.rigidBody->setAngularVelocity(record.pendingAngularVelocity);
		record.hasPendingVelocity = false;
	}
	btRigidBody& body = *record.rigidBody;
	if (record.shapeDirty)
		RebuildBodyShape(record);

	// A kinematic switch changes Bullet's static and dynamic lists: re-add.
	if (component.isKinematic != record.kinematic)
	{
		if (record.inWorld)
			RemoveBodyFromWorld(record);
		record.kinematic = component.isKinematic;
		int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
		body.setCollisionFlags(flags | (record.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
		record.builtMass = -1.0f;
		if (record.kinematic)
		{
			body.setLinearVelocity({0, 0, 0});
			body.setAngularVelocity({0, 0, 0});
		}
	}
	const float mass = SafeMass(component.mass);
	if (mass != record.builtMass)
	{
		record.builtMass = mass;
		if (record.kinematic)
			body.setMassProps(0, {0, 0, 0});
		else
			body.setMassProps(mass, record.inertiaPerKg * mass);
		body.updateInertiaTensor();
	}
	body.setDamping(Damping(component.drag), Damping(component.angularDrag));
	body.setGravity(component.useGravity && !record.kinematic ? ToBt(owner.GetSettings().gravity) : btVector3(0, 0, 0));

	if (component.collisionDetection == ECollisionDetection::Continuous && !record.solids.empty())
	{
		btVector3 lo, hi;
		body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
		const btVector3 half = (hi - lo) * btScalar(0.5);
		const btScalar radius = std::max(btScalar(0.005), std::min({half.x(), half.y(), half.z()}));
		body.setCcdMotionThreshold(radius);
		body.setCcdSweptSphereRadius(radius * btScalar(0.8));
	}
	else
		body.setCcdMotionThreshold(0);
	record.swept = component.collisionDetection == ECollisionDetection::Swept;

	CarryCodeMove(record);

	int depth = 0;
	for (const SceneObject* node = object.GetParent(); node != nullptr; node = node->GetParent())
		++depth;
	record.depth = depth;

	if (!record.inWorld)
		AddBodyToWorld(record);
}

void PhysicsWorld::Impl::CarryCodeMove(BodyRecord& record)
{
	// Moved by code (itself or an ancestor) since the last step: carry the body.
	const SceneObject& object = record.body->GetSceneObject();
	const uint64_t version = object.GetTransformVersion();
	if (version == record.seenVersion)
		return;
	// A teleport, kinematic or not: no velocity from the jump.
	btRigidBody& body = *record.rigidBody;
	const btTransform pose = ObjectPose(object) * record.comLocal;
	body.setInterpolationWorldTransform(pose);
	body.setWorldTransform(pose);
	// Bullet turns the inertia into world axes only as it integrates: without
	// this the next substep would turn the body as if it still faced the old way.
	body.updateInertiaTensor();
	// A move by code out of bounds is not a pose to come back to.
	if (IsSanePose(pose))
		record.lastGood = pose;
	record.seenVersion = version;
	record.currentPosition = record.previousPosition = object.GetPosition();
	record.currentRotation = record.previousRotation = object.GetRotation();
	if (record.inWorld)
		world.updateSingleAabb(&body);
}

void PhysicsWorld::Impl::SyncForQuery()
{
	DropReleasedRecords();
	// Every fighter probes the ground several times a step, so a query costs
	// nothing unless something it sees changed since the step: a component
	// added or removed, a collider switched on or off, or a body or a
	// collider of its own moved by code. The scene and the enabled flags
	// count those; a move of anything else (a fighter's aim point) is none
	// of the queries' business.
	const uint64_t switches = EnabledFlag::GetSwitchCount();
	const bool colliderSwitched =
	    switches != syncedSwitches &&
	    std::any_of(colliders.begin(), colliders.end(),
	                [](const auto& record) { return record->collider->enabled != record->enabledSeen; });
	syncedSwitches = switches;
	if (structureDirty || colliderSwitched)
	{
		SyncAll();
		return;
	}
	if (scene.GetWatchedMoveEpoch() == syncedMoves)
		return;
	for (auto& record : bodies)
		if (record->inWorld)
			CarryCodeMove(*record);
	for (auto& record : colliders)
		if (record->object && record->inWorld &&
		    record->collider->GetSceneObject().GetTransformVersion() != record->seenVersion)
			PlaceOwnObject(*record);
	syncedMoves = scene.GetWatchedMoveEpoch();
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRecord& record)
{
	world.addRigidBody(record.rigidBody.get());
	record.rigidBody->forceActivationState(DISABLE_DEACTIVATION);
	record.inWorld = true;
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRecord& record)
{
	for (JointRecord* joint : record.joints)
		RemoveJointFromWorld(*joint);
	for (ColliderRecord* solid : record.solids)
		contacts.Forget(*solid);
	world.removeRigidBody(record.rigidBody.get());
	record.inWorld = false;
}

void PhysicsWorld::Impl::RemoveJointFromWorld(JointRecord& record)
{
	if (record.inWorld)
		world.removeConstraint(record.constraint.get());
	record.inWorld = false;
}

void PhysicsWorld::Impl::BreakJoint(JointRecord& record)
{
	RemoveJointFromWorld(record);
	record.broken = true;
	scene.Destroy(*record.joint);
}

void PhysicsWorld::Impl::SyncJoint(JointRecord& record)
{
	if (record.broken)
		return;
	Joint& joint = *record.joint;
	if (joint.breakForce <= 0.0f)
	{
		BreakJoint(record);
		return;
	}
	RigidBody* own = joint.GetSceneObject().GetComponent<RigidBody>();
	BodyRecord* a = own != nullptr ? PhysicsWorldAccess::Record(*own) : nullptr;
	const ObjectId connectedId = joint.connectedBody.GetId();
	RigidBody* connected = joint.connectedBody.Get();
	BodyRecord* b = connected != nullptr ? PhysicsWorldAccess::Record(*connected) : nullptr;
	// A connected body that was destroyed leaves the joint inert, not anchored to the world.
	const bool connectedLost = connectedId.generation != 0 && connected == nullptr;
	const bool usable = joint.IsActiveAndEnabled() && a != nullptr && a->inWorld && !connectedLost &&
	                    (connected == nullptr || (b != nullptr && b->inWorld && b != a));
	if (!usable)
	{
		RemoveJointFromWorld(record);
		return;
	}

	const btTransform comA = a->rigidBody->getWorldTransform();
	const btTransform comB = b != nullptr ? b->rigidBody->getWorldTransform() : btTransform::getIdentity();
	const SceneObject& objectA = joint.GetSceneObject();
	const auto* configurable = dynamic_cast<const ConfigurableJoint*>(&joint);
	const btQuaternion frame = configurable != nullptr ? JointFrame(configurable->axis, configurable->secondaryAxis)
	                                                   : btQuaternion::getIdentity();
	const btTransform worldFrameA(ToBt(objectA.GetRotation()) * frame, ToBt(objectA.TransformPoint(joint.anchor)));

	if (!record.constraint || record.bodyA != a || record.bodyB != b || record.connectedId != connectedId)
	{
		RemoveJointFromWorld(record);
		record.constraint = b != nullptr ? std::make_unique<JointConstraint>(*a->rigidBody, *b->rigidBody)
		                                 : std::make_unique<JointConstraint>(*a->rigidBody);
		SetJointBodies(record, a, b);
		record.connectedId = connectedId;
		// The start rotation: A's joint frame as seen from B now.
		record.frameRotationB = comB.getRotation().inverse() * worldFrameA.getRotation();
		if (joint.autoConfigureConnectedAnchor)
			joint.connectedAnchor =
			    connected != nullptr
			        ? connected->GetSceneObject().InverseTransformPoint(FromBt(worldFrameA.getOrigin()))
			        : FromBt(worldFrameA.getOrigin());
	}

	JointSettings& s = record.constraint->settings;
	s.frameA = comA.inverse() * worldFrameA;
	const btVector3 anchorB = connected != nullptr
	                              ? ToBt(connected->GetSceneObject().TransformPoint(joint.connectedAnchor))
	                              : ToBt(joint.connectedAnchor);
	s.frameB = btTransform(record.frameRotationB, comB.inverse() * anchorB);
	if (configurable != nullptr)
	{
		const ConfigurableJoint& c = *configurable;
		s.linear = {c.xMotion, c.yMotion, c.zMotion};
		s.angular = {c.angularXMotion, c.angularYMotion, c.angularZMotion};
		s.linearLimit = std::max(0.0f, c.linearLimit.limit);
		s.lowTwist = c.lowAngularXLimit.limit * cDegToRad;
		s.highTwist = c.highAngularXLimit.limit * cDegToRad;
		s.swingY = std::fabs(c.angularYLimit.limit) * cDegToRad;
		s.swingZ = std::fabs(c.angularZLimit.limit) * cDegToRad;
		const Quat target = c.targetRotation.Normalized();
		s.target = ToBt(target);
		s.drive = c.slerpDrive;
		if (!std::isfinite(s.drive.positionSpring) || s.drive.positionSpring < 0)
			s.drive.positionSpring = 0;
		if (!std::isfinite(s.drive.positionDamper) || s.drive.positionDamper < 0)
			s.drive.positionDamper = 0;
	}
	else
	{
		s.linear = {EJointMotion::Locked, EJointMotion::Locked, EJointMotion::Locked};
		s.angular = {EJointMotion::Locked, EJointMotion::Locked, EJointMotion::Locked};
		s.drive = {};
	}
	if (!record.inWorld)
	{
		world.addConstraint(record.constraint.get(), !joint.enableCollision);
		// Bullet only stops making contacts between bodies joined this way:
		// the ones they already had (a hand touching the crate it grabs)
		// would stay in the solver unrefreshed, pushing from where they were
		// as long as the joint holds.
		if (!joint.enableCollision && b != nullptr)
			ForgetContactsBetween(*a->rigidBody, *b->rigidBody);
		record.inWorld = true;
	}
}

} // namespace eng
