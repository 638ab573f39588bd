/*
 * Decides which Bullet objects may pair and which may touch, and holds the layer tables those
 * decisions read. Each collision object is first reduced to a Side, so that bodies and lone
 * colliders go through one test. The broadphase asks the coarser MayPair; the dispatcher asks
 * MayTouch, which adds the rule for layers kept apart within one object tree; ShapesMayTouch
 * judges two single colliders by their own layers. The tables are statics shared by the whole
 * process, and a change to them only affects questions asked afterwards.
 */
#include "physics/PhysicsWorldImpl.h"

#include "eng/PhysicsLayers.h"
#include "eng/SceneObject.h"

#include <algorithm>

namespace eng::physics
{

namespace
{

/// How one side of a candidate pair looks to the filter.
struct Side
{
	const BodyRecord* body = nullptr;    ///< the body it is, or the body a trigger follows
	const SceneObject* object = nullptr; ///< the body's object, or the collider's
	bool dynamic = false;
	bool trigger = false;
	uint32_t layers = 0;
	uint32_t collides = 0;
};

// An object owned by neither kind keeps zero layer bits, so the mask test in MayPair refuses it.
Side Describe(const btCollisionObject& object)
{
	Side side;
	if (object.getUserIndex() == static_cast<int>(EOwnerKind::Body))
	{
		const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
		side.body = body;
		side.object = &body->body->GetSceneObject();
		// A kinematic body counts as scenery against other scenery, yet its body pointer still
		// lets triggers notice it.
		side.dynamic = !body->kinematic;
		side.layers = body->layerBits;
		side.collides = body->collideBits;
	}
	else if (object.getUserIndex() == static_cast<int>(EOwnerKind::Collider))
	{
		const auto* collider = static_cast<const ColliderRecord*>(object.getUserPointer());
		side.body = collider->body;
		side.object = &collider->collider->GetSceneObject();
		side.trigger = collider->isTrigger;
		// Shifting by a negative or too large count is undefined, so an odd layer is filtered as
		// the nearest valid one: -3 becomes 0.
		const int layer = std::clamp(collider->layer, 0, cLayerCount - 1);
		side.layers = 1u << layer;
		side.collides = PhysicsLayers::GetCollisionMask(layer).bits;
	}
	return side;
}

bool MayPair(const Side& sa, const Side& sb)
{
	// This also covers a trigger and the body it follows.
	if (sa.body != nullptr && sa.body == sb.body)
		return false;
	// Scenery never meets scenery; a trigger needs a body on one side.
	if (!sa.dynamic && !sb.dynamic)
	{
		// A trigger meets a kinematic body, but not bare scenery, nor another trigger when neither
		// follows a body.
		const bool triggerWithBody = (sa.trigger || sb.trigger) && (sa.body != nullptr || sb.body != nullptr);
		if (!triggerWithBody)
			return false;
	}
	// Both sides must agree. A body's bits are a union over its colliders, so passing here does
	// not yet mean that some pair of its colliders may touch.
	return (sa.layers & sb.collides) != 0 && (sb.layers & sa.collides) != 0;
}

/// Both sides on layers that keep a tree apart, under one top-level object.
bool KeptApartInTree(const Side& sa, const Side& sb)
{
	const uint32_t apart = PhysicsLayers::GetIgnoreWithinObject().bits;
	return (sa.layers & apart) != 0 && (sb.layers & apart) != 0 && sa.object != nullptr && sb.object != nullptr &&
	       &sa.object->GetRoot() == &sb.object->GetRoot();
}

} // namespace

bool MayPair(const btCollisionObject& a, const btCollisionObject& b) { return MayPair(Describe(a), Describe(b)); }

bool MayTouch(const btCollisionObject& a, const btCollisionObject& b)
{
	const Side sa = Describe(a);
	const Side sb = Describe(b);
	return MayPair(sa, sb) && !KeptApartInTree(sa, sb);
}

// Shapes without a record carry no layer to judge and are let through. The same-body refusal holds
// for two solids only.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b)
{
	const auto* ra = static_cast<const ColliderRecord*>(a->getUserPointer());
	const auto* rb = static_cast<const ColliderRecord*>(b->getUserPointer());
	if (ra == nullptr || rb == nullptr)
		return true;
	if (ra->body != nullptr && ra->body == rb->body && !ra->isTrigger && !rb->isTrigger)
		return false;
	return PhysicsLayers::GetCollision(ra->layer, rb->layer);
}

// The child number indexes solids directly, so that list must stay in compound child order.
// Without a usable child, only a body with a single solid is unambiguous: child -1 on a body of
// three solids gives null.
ColliderRecord* ResolveCollider(const btCollisionObject& object, int child)
{
	if (object.getUserIndex() == static_cast<int>(EOwnerKind::Collider))
		return static_cast<ColliderRecord*>(object.getUserPointer());
	if (object.getUserIndex() != static_cast<int>(EOwnerKind::Body))
		return nullptr;
	const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
	if (child >= 0 && static_cast<size_t>(child) < body->solids.size())
		return body->solids[static_cast<size_t>(child)];
	return body->solids.size() == 1 ? body->solids[0] : nullptr;
}

// The base class is asked first, so its refusals stand and the layer rules can only narrow them.
bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b)
{
	return btCollisionDispatcher::needsCollision(a, b) && MayTouch(*a, *b);
}

bool LayerDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b)
{
	return btCollisionDispatcher::needsResponse(a, b) && MayTouch(*a, *b);
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
	return MayPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
	               *static_cast<const btCollisionObject*>(b->m_clientObject));
}

} // namespace eng::physics

namespace eng
{

namespace
{

// Built on first call, so static initialisers elsewhere may use it. All bits start set: every
// layer collides with every other.
std::array<uint32_t, cLayerCount>& Matrix()
{
	static std::array<uint32_t, cLayerCount> matrix = []
	{
		std::array<uint32_t, cLayerCount> all{};
		all.fill(0xffffffffu);
		return all;
	}();
	return matrix;
}

uint32_t& IgnoredWithinObject()
{
	static uint32_t layers = 0;
	return layers;
}

bool InRange(int layer) { return layer >= 0 && layer < cLayerCount; }

} // namespace

bool PhysicsLayers::GetCollision(int a, int b)
{
	return InRange(a) && InRange(b) && ((Matrix()[static_cast<size_t>(a)] >> b) & 1u) != 0;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide)
{
	if (!InRange(a) || !InRange(b))
		return;
	// Both rows are written to keep the matrix symmetric, which lets GetCollision read just one.
	// Switching off 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
	auto& matrix = Matrix();
	if (collide)
	{
		matrix[static_cast<size_t>(a)] |= 1u << b;
		matrix[static_cast<size_t>(b)] |= 1u << a;
	}
	else
	{
		matrix[static_cast<size_t>(a)] &= ~(1u << b);
		matrix[static_cast<size_t>(b)] &= ~(1u << a);
	}
}

LayerMask PhysicsLayers::GetCollisionMask(int layer)
{
	return InRange(layer) ? LayerMask{Matrix()[static_cast<size_t>(layer)]} : LayerMask{};
}

void PhysicsLayers::SetIgnoreWithinObject(int layer, bool ignore)
{
	if (!InRange(layer))
		return;
	if (ignore)
		IgnoredWithinObject() |= 1u << layer;
	else
		IgnoredWithinObject() &= ~(1u << layer);
}

LayerMask PhysicsLayers::GetIgnoreWithinObject() { return LayerMask{IgnoredWithinObject()}; }

void PhysicsLayers::Reset()
{
	Matrix().fill(0xffffffffu);
	IgnoredWithinObject() = 0;
}

} // namespace eng
