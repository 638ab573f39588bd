#pragma once

#include "eng/Collision.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <LinearMath/btVector3.h>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class btDispatcher;
class btManifoldPoint;
class btPersistentManifold;
template <typename T> class btAlignedObjectArray;

namespace eng::physics
{

struct ColliderRecord;

/// Touching collider pairs across steps, turned into begin, stay and end
/// events (collisions and triggers) that are delivered after the step.
///
/// The solver substeps are scanned one by one so that a contact that begins
/// in a substep records the bodies' velocities from just before it: the
/// impact speed, not the speed left after the solver stopped the bodies.
/// Fast bodies under continuous detection are slowed one substep earlier, by
/// Bullet's predictive contacts, so that they land exactly on the surface;
/// for them the speed from before that substep counts.
class ContactTracker
{
public:
	/// Call before each substep's scan.
	void BeginSubstep() { ++m_substep; }
	/// Reads every manifold after a solver substep: the dispatcher's and the
	/// predictive ones of that substep.
	void Scan(btDispatcher& dispatcher, const btAlignedObjectArray<btPersistentManifold*>& predictive);
	/// A collider left the simulation (disabled, destroyed, changed): its
	/// pairs end at the next dispatch. Costs the collider's own pairs.
	void Forget(const ColliderRecord& record);
	/// Delivers this step's events to the components, then forgets pairs
	/// that ended. Handlers may destroy anything.
	void Dispatch();
	void Clear()
	{
		m_pairs.clear();
		m_pairsOf.clear();
	}

private:
	struct Side
	{
		Ref<Collider> collider;
		ColliderRecord* record = nullptr; ///< nullptr once forgotten
	};
	struct Pair
	{
		Side a;
		Side b;
		bool trigger = false;
		bool touching = false;    ///< touched during this step
		bool wasTouching = false; ///< touched during the previous step
		uint64_t substep = 0;     ///< last substep the contacts were read in
		btVector3 enterVelocityA{0, 0, 0};
		btVector3 enterVelocityB{0, 0, 0};
		/// Last substep a predictive contact held the pair, and the bodies'
		/// velocities from before the first of that run of substeps.
		uint64_t approachSubstep = 0;
		btVector3 approachVelocityA{0, 0, 0};
		btVector3 approachVelocityB{0, 0, 0};
		std::vector<ContactPoint> contacts; ///< seen from a
		Vec3 impulse;                       ///< on a
		/// Where the pair sits in the pair lists of a's and of b's serial.
		size_t slotA = 0;
		size_t slotB = 0;
	};
	using Key = std::pair<uint64_t, uint64_t>;
	using Pairs = std::map<Key, Pair>;

	/// The two colliders of a manifold point, older first.
	struct Sides
	{
		ColliderRecord* a = nullptr;
		ColliderRecord* b = nullptr;
		bool swapped = false; ///< the manifold's second body is a
	};
	/// The pair of a manifold point's two colliders; nullptr when they are not
	/// two live colliders.
	Pair* PairOf(const btPersistentManifold& manifold, const btManifoldPoint& point, Sides& out);
	/// Lists a new pair under both its colliders' serials, and takes it off them.
	void List(Pairs::value_type& entry);
	void Unlist(Pairs::value_type& entry);
	/// Takes the pair out of the list of serial, where it sits at slot.
	void UnlistFrom(uint64_t serial, size_t slot);
	void Deliver(Pair& pair, int phase);
	static void DeliverSide(const Pair& pair, bool sideA, int phase);

	Pairs m_pairs;
	/// Each collider's pairs by its serial: a collider that goes forgets
	/// its own pairs, not every pair of the world. A pair's node in m_pairs
	/// stays where it is for as long as the pair lives.
	std::unordered_map<uint64_t, std::vector<Pairs::value_type*>> m_pairsOf;
	uint64_t m_substep = 0;
};

} // namespace eng::physics
