/*
 * Collects touching collider pairs while the solver runs and reports them to components
 * afterwards. For a substep the caller runs BeginSubstep, then Scan, which marks pairs in m_pairs;
 * after the last substep Dispatch compares the touching flag with that of the previous step and
 * sends enter, stay or exit. m_pairsOf lists the same map nodes by collider serial and must change
 * together with m_pairs. Forget only clears fields, so the node stays until Dispatch has ended the
 * pair.
 */
#include "physics/ContactTracker.h"

#include "physics/BulletMath.h"
#include "physics/PhysicsRecords.h"
#include "physics/PhysicsWorldImpl.h"

#include "eng/Collider.h"
#include "eng/Component.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace eng::physics
{

namespace
{

/// Points farther apart than this are kept by Bullet for later but are not
/// touching yet.
constexpr btScalar cTouchDistance = btScalar(0.005);

enum EPhase
{
	cEnter,
	cStay,
	cExit
};

// Zero for a collider without a body. The velocity from before the substep comes from the body's
// record, since the solver has already changed the live one when Scan runs.
btVector3 BodyVelocity(const ColliderRecord* record, bool beforeSubstep)
{
	if (record == nullptr || record->body == nullptr || !record->body->rigidBody)
		return {0, 0, 0};
	return beforeSubstep ? record->body->velocityBeforeSubstep : record->body->rigidBody->getLinearVelocity();
}

/// Components that hear about a collider's contacts: those on its object,
/// then those on its body's object.
std::vector<Ref<Component>> Listeners(Collider& collider)
{
	// Kept as Refs because handlers can destroy components during the loop; the caller checks each
	// one again before its call. A body on the collider's own object adds nothing, so no component
	// is told twice.
	std::vector<Ref<Component>> result;
	SceneObject& object = collider.GetSceneObject();
	for (const auto& component : object.GetAllComponents())
		result.emplace_back(component.get());
	if (RigidBody* body = collider.GetAttachedRigidBody(); body != nullptr && &body->GetSceneObject() != &object)
		for (const auto& component : body->GetSceneObject().GetAllComponents())
			result.emplace_back(component.get());
	return result;
}

} // namespace

ContactTracker::Pair* ContactTracker::PairOf(const btPersistentManifold& manifold, const btManifoldPoint& point,
                                             Sides& out)
{
	ColliderRecord* a = ResolveCollider(*manifold.getBody0(), point.m_index0);
	ColliderRecord* b = ResolveCollider(*manifold.getBody1(), point.m_index1);
	if (a == nullptr || b == nullptr || a == b || !a->active || !b->active)
		return nullptr;
	// Pairs are keyed and seen from the older collider.
	out.swapped = a->serial > b->serial;
	if (out.swapped)
		std::swap(a, b);
	out.a = a;
	out.b = b;
	const auto [entry, added] = m_pairs.try_emplace(Key{a->serial, b->serial});
	Pair& pair = entry->second;
	if (added)
		List(*entry);
	// A new pair has no records yet and gets its sides here. One whose a was forgotten while
	// wasTouching is set is left as it is, so that Dispatch ends it before the pair can begin
	// again.
	if (pair.a.record == nullptr && !pair.touching && !pair.wasTouching)
	{
		pair.a = {Ref<Collider>(a->collider), a};
		pair.b = {Ref<Collider>(b->collider), b};
	}
	pair.trigger = a->isTrigger || b->isTrigger;
	return &pair;
}

void ContactTracker::Scan(btDispatcher& dispatcher, const btAlignedObjectArray<btPersistentManifold*>& predictive)
{
	// Predictive contacts come first, so that the pass below already knows whether a pair touching
	// now was being slowed.
	for (int m = 0; m < predictive.size(); ++m)
	{
		const btPersistentManifold& manifold = *predictive[m];
		for (int p = 0; p < manifold.getNumContacts(); ++p)
		{
			Sides sides;
			Pair* pair = PairOf(manifold, manifold.getContactPoint(p), sides);
			if (pair == nullptr || pair->touching || pair->wasTouching || pair->approachSubstep == m_substep)
				continue;
			if (pair->approachSubstep + 1 != m_substep)
			{
				pair->approachVelocityA = BodyVelocity(sides.a, true);
				pair->approachVelocityB = BodyVelocity(sides.b, true);
			}
			pair->approachSubstep = m_substep;
		}
	}

	const int manifolds = dispatcher.getNumManifolds();
	for (int m = 0; m < manifolds; ++m)
	{
		btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
		for (int p = 0; p < manifold->getNumContacts(); ++p)
		{
			const btManifoldPoint& point = manifold->getContactPoint(p);
			if (point.getDistance() > cTouchDistance)
				continue;
			Sides sides;
			Pair* found = PairOf(*manifold, point, sides);
			if (found == nullptr)
				continue;
			Pair& pair = *found;
			// Bullet's normal points from its second body towards its first. When the sides are
			// swapped, a is the second body, so the normal is turned round to point towards a.
			const btVector3 normalOnA = sides.swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
			const btScalar impulseOnA = point.getAppliedImpulse();
			// The first point of a pair in a substep discards those of earlier substeps: contacts
			// and impulse describe the last substep in which the pair touched, not a sum over the
			// step.
			if (pair.substep != m_substep)
			{
				if (!pair.touching && !pair.wasTouching)
				{
					// Held by a predictive contact up to the last substep: the
					// speed from before it slowed the bodies is the impact speed.
					const bool approached = pair.approachSubstep != 0 && pair.approachSubstep + 1 >= m_substep;
					// A pair held in substeps 7 and 8 that touches in 9 takes the speeds from
					// before 7; one that first touches in 10 takes those from before 10.
					pair.enterVelocityA = approached ? pair.approachVelocityA : BodyVelocity(sides.a, true);
					pair.enterVelocityB = approached ? pair.approachVelocityB : BodyVelocity(sides.b, true);
				}
				pair.touching = true;
				pair.substep = m_substep;
				pair.contacts.clear();
				pair.impulse = {};
			}
			const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5);
			pair.contacts.push_back({FromBt(middle), FromBt(normalOnA), sides.a->collider, sides.b->collider});
			pair.impulse += FromBt(normalOnA * impulseOnA);
		}
	}
}

void ContactTracker::Forget(const ColliderRecord& record)
{
	const auto found = m_pairsOf.find(record.serial);
	if (found == m_pairsOf.end())
		return;
	for (Pairs::value_type* entry : found->second)
	{
		Pair& pair = entry->second;
		if (pair.a.record == &record)
			pair.a.record = nullptr;
		else if (pair.b.record == &record)
			pair.b.record = nullptr;
		else
			continue;
		// A pair that touched in the previous step now ends with an exit at the next Dispatch; one
		// that had only begun in this step sends nothing.
		pair.touching = false;
	}
}

void ContactTracker::List(Pairs::value_type& entry)
{
	std::vector<Pairs::value_type*>& ofA = m_pairsOf[entry.first.first];
	entry.second.slotA = ofA.size();
	ofA.push_back(&entry);
	std::vector<Pairs::value_type*>& ofB = m_pairsOf[entry.first.second];
	entry.second.slotB = ofB.size();
	ofB.push_back(&entry);
}

void ContactTracker::Unlist(Pairs::value_type& entry)
{
	UnlistFrom(entry.first.first, entry.second.slotA);
	UnlistFrom(entry.first.second, entry.second.slotB);
}

// Fills the hole with the last entry, then corrects that entry's slot: removing slot 0 from P, Q,
// R leaves R, Q, and R's slot for this serial becomes 0. The pair must still be listed under
// serial.
void ContactTracker::UnlistFrom(uint64_t serial, size_t slot)
{
	const auto found = m_pairsOf.find(serial);
	std::vector<Pairs::value_type*>& list = found->second;
	Pairs::value_type* moved = list.back();
	list[slot] = moved;
	list.pop_back();
	if (slot < list.size())
		(moved->first.first == serial ? moved->second.slotA : moved->second.slotB) = slot;
	if (list.empty())
		m_pairsOf.erase(found);
}

void ContactTracker::Dispatch()
{
	// Handlers may add, remove or destroy colliders: walk a snapshot of keys.
	std::vector<Key> keys;
	keys.reserve(m_pairs.size());
	for (const auto& [key, pair] : m_pairs)
		keys.push_back(key);
	for (const Key& key : keys)
	{
		auto it = m_pairs.find(key);
		if (it == m_pairs.end())
			continue;
		Pair& pair = it->second;
		const bool touching = pair.touching && pair.a.record != nullptr && pair.b.record != nullptr;
		const int phase = touching ? (pair.wasTouching ? cStay : cEnter) : (pair.wasTouching ? cExit : -1);
		// Both flags are settled before the handlers run, so a Forget during a handler shows up as
		// an exit at the next Dispatch.
		pair.wasTouching = touching;
		pair.touching = false;
		// The iterator is used again after the handlers, so nothing they call may erase this
		// entry; Forget does not, Clear would.
		if (phase >= 0)
			Deliver(pair, phase);
		// A pair still approaching at the end of the step may touch in the
		// next step's first substep: keep what it approached with.
		if (!touching && pair.approachSubstep != m_substep)
		{
			// Unlist reads the key and slots stored in the entry, so it comes before the erase.
			Unlist(*it);
			m_pairs.erase(it);
		}
	}
}

void ContactTracker::Deliver(Pair& pair, int phase)
{
	DeliverSide(pair, true, phase);
	DeliverSide(pair, false, phase);
}

void ContactTracker::DeliverSide(const Pair& pair, bool sideA, int phase)
{
	const Side& self = sideA ? pair.a : pair.b;
	const Side& other = sideA ? pair.b : pair.a;
	Collider* selfCollider = self.collider.Get();
	Collider* otherCollider = other.collider.Get();
	// A side that was itself forgotten hears nothing, not even the exit.
	if (selfCollider == nullptr || self.record == nullptr)
		return;

	if (pair.trigger)
	{
		// Trigger handlers are given the other collider by dereference, so they are skipped once
		// it is gone; a collision exit below can still arrive with a null collider.
		if (otherCollider == nullptr)
			return;
		for (const Ref<Component>& listener : Listeners(*selfCollider))
		{
			Component* component = listener.Get();
			if (component == nullptr || !component->IsActiveAndEnabled() || other.collider.Get() == nullptr)
				continue;
			if (phase == cEnter)
				component->OnTriggerEnter(*otherCollider);
			else if (phase == cStay)
				component->OnTriggerStay(*otherCollider);
			else
				component->OnTriggerExit(*otherCollider);
		}
		return;
	}

	Collision collision;
	collision.thisCollider = selfCollider;
	collision.collider = otherCollider;
	if (otherCollider != nullptr)
	{
		collision.rigidBody = otherCollider->GetAttachedRigidBody();
		collision.sceneObject = &otherCollider->GetSceneObject();
		collision.layer = collision.sceneObject->layer;
	}
	const bool live = phase != cExit;
	// Enter uses the speeds kept by Scan, since the solver has changed the live ones; stay and
	// exit read the current ones. A body falling at (0, -5, 0) onto a collider without a body gets
	// a relative velocity of (0, 5, 0).
	const btVector3 velocitySelf =
	    phase == cEnter ? (sideA ? pair.enterVelocityA : pair.enterVelocityB) : BodyVelocity(self.record, false);
	const btVector3 velocityOther =
	    phase == cEnter ? (sideA ? pair.enterVelocityB : pair.enterVelocityA) : BodyVelocity(other.record, false);
	collision.relativeVelocity = FromBt(velocityOther - velocitySelf);
	if (live)
	{
		// Contacts and impulse are stored as seen from a, so b gets the impulse and normals
		// negated and the two colliders exchanged.
		collision.impulse = sideA ? pair.impulse : -pair.impulse;
		collision.contacts = pair.contacts;
		for (ContactPoint& contact : collision.contacts)
		{
			if (!sideA)
			{
				contact.normal = -contact.normal;
				std::swap(contact.thisCollider, contact.otherCollider);
			}
		}
	}

	for (const Ref<Component>& listener : Listeners(*selfCollider))
	{
		Component* component = listener.Get();
		if (component == nullptr || !component->IsActiveAndEnabled())
			continue;
		// An earlier handler may have destroyed the other side.
		if (collision.collider != nullptr && other.collider.Get() == nullptr)
		{
			collision.collider = nullptr;
			collision.rigidBody = nullptr;
			collision.sceneObject = nullptr;
			for (ContactPoint& contact : collision.contacts)
				contact.otherCollider = nullptr;
		}
		if (phase == cEnter)
			component->OnCollisionEnter(collision);
		else if (phase == cStay)
			component->OnCollisionStay(collision);
		else
			component->OnCollisionExit(collision);
	}
}

} // namespace eng::physics
