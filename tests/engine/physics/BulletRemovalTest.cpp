// The physics world's own removals from Bullet (bodies, constraints, pairs)
// find what they remove through indexes; each must leave Bullet's lists in
// exactly the order Bullet's own searching removals leave them, since the
// solver follows those orders.

#include "physics/PairIndex.h"
#include "physics/PhysicsWorldImpl.h"
#include "physics/ProxyPairCache.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

using namespace eng::physics;

namespace
{

using PairList = std::vector<std::pair<int, int>>;

PairList Pairs(btOverlappingPairCache& cache)
{
	PairList pairs;
	for (int i = 0; i < cache.getNumOverlappingPairs(); ++i)
	{
		const btBroadphasePair& pair = cache.getOverlappingPairArray()[i];
		pairs.emplace_back(pair.m_pProxy0->m_uniqueId, pair.m_pProxy1->m_uniqueId);
	}
	return pairs;
}

/// A world of either kind with its own broadphase and solver.
template <class World, class Broadphase> struct Rig
{
	btDefaultCollisionConfiguration configuration;
	btCollisionDispatcher dispatcher{&configuration};
	Broadphase broadphase;
	btSequentialImpulseConstraintSolver solver;
	World world{&dispatcher, &broadphase.get(), &solver, &configuration};
	btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
	std::vector<std::unique_ptr<btRigidBody>> bodies;
	std::vector<std::unique_ptr<btPoint2PointConstraint>> joints;

	/// Bodies on a grid of overlapping boxes (many pairs each), every few a
	/// static one, and a joint between each body and the next.
	explicit Rig(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			const btScalar mass = i % 5 == 0 ? 0 : 1;
			btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, btVector3(1, 1, 1));
			info.m_startWorldTransform.setOrigin(btVector3(btScalar(i % 4) * 0.6f, 0, btScalar(i / 4) * 0.6f));
			bodies.push_back(std::make_unique<btRigidBody>(info));
			world.addRigidBody(bodies.back().get());
		}
		for (int i = 0; i + 1 < count; ++i)
		{
			joints.push_back(std::make_unique<btPoint2PointConstraint>(*bodies[i], *bodies[i + 1],
			                                                           btVector3(0.3f, 0, 0), btVector3(-0.3f, 0, 0)));
			world.addConstraint(joints.back().get(), i % 2 == 0);
		}
		world.performDiscreteCollisionDetection();
	}

	/// Where each body, moving body, joint and pair stands, by index.
	std::vector<std::vector<int>> Orders()
	{
		std::vector<int> objects, moving, constraints, pairs;
		const auto indexOf = [this](const btCollisionObject* object)
		{
			for (size_t i = 0; i < bodies.size(); ++i)
				if (bodies[i].get() == object)
					return static_cast<int>(i);
			return -1;
		};
		for (int i = 0; i < world.getNumCollisionObjects(); ++i)
			objects.push_back(indexOf(world.getCollisionObjectArray()[i]));
		for (int i = 0; i < world.getNonStaticRigidBodies().size(); ++i)
			moving.push_back(indexOf(world.getNonStaticRigidBodies()[i]));
		for (int i = 0; i < world.getNumConstraints(); ++i)
			constraints.push_back(indexOf(&world.getConstraint(i)->getRigidBodyA()));
		for (const auto& [a, b] : Pairs(*broadphase.get().getOverlappingPairCache()))
		{
			pairs.push_back(a);
			pairs.push_back(b);
		}
		return {objects, moving, constraints, pairs};
	}
};

struct PlainBroadphase
{
	btDbvtBroadphase broadphase;
	btDbvtBroadphase& get() { return broadphase; }
};

struct IndexedBroadphase
{
	PairIndex index;
	ProxyPairCache cache{index};
	btDbvtBroadphase broadphase{&cache};
	IndexedBroadphase() { broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&index); }
	btDbvtBroadphase& get() { return broadphase; }
};

} // namespace

TEST(BulletRemoval, PairsOfAProxyGoInBulletsOrder)
{
	// Proxy 0 pairs with everything (a floor); the rest pair at random.
	constexpr int cProxies = 40;
	std::vector<std::unique_ptr<btBroadphaseProxy>> proxies;
	for (int i = 0; i < cProxies; ++i)
	{
		proxies.push_back(std::make_unique<btBroadphaseProxy>(btVector3(0, 0, 0), btVector3(1, 1, 1), nullptr, 1, -1));
		proxies.back()->m_uniqueId = i + 1;
	}
	btHashedOverlappingPairCache plain;
	PairIndex index;
	ProxyPairCache indexed(index);
	static_cast<btOverlappingPairCache&>(indexed).setInternalGhostPairCallback(&index);
	std::mt19937 random(7);
	for (int i = 1; i < cProxies; ++i)
		for (btOverlappingPairCache* cache :
		     {static_cast<btOverlappingPairCache*>(&plain), static_cast<btOverlappingPairCache*>(&indexed)})
			cache->addOverlappingPair(proxies[0].get(), proxies[static_cast<size_t>(i)].get());
	for (int n = 0; n < 300; ++n)
	{
		const auto a = static_cast<size_t>(random() % cProxies);
		const auto b = static_cast<size_t>(random() % cProxies);
		if (a == b)
			continue;
		plain.addOverlappingPair(proxies[a].get(), proxies[b].get());
		indexed.addOverlappingPair(proxies[a].get(), proxies[b].get());
	}
	ASSERT_EQ(Pairs(plain), Pairs(indexed));
	for (size_t gone : {size_t{5}, size_t{0}, size_t{17}, size_t{39}, size_t{5}})
	{
		plain.removeOverlappingPairsContainingProxy(proxies[gone].get(), nullptr);
		indexed.removeOverlappingPairsContainingProxy(proxies[gone].get(), nullptr);
		ASSERT_EQ(Pairs(plain), Pairs(indexed)) << "after the pairs of proxy " << gone;
		EXPECT_TRUE(index.PairsInArrayOrder(proxies[gone].get(), indexed).empty());
	}
}

TEST(BulletRemoval, BodiesAndJointsLeaveTheWorldInBulletsOrder)
{
	// The same removals from a plain Bullet world and from the game's: one
	// body or joint at a time, in a scattered order, and in the end all.
	constexpr int cBodies = 24;
	Rig<btDiscreteDynamicsWorld, PlainBroadphase> plain(cBodies);
	Rig<SteppedWorld, IndexedBroadphase> game(cBodies);
	ASSERT_EQ(plain.Orders(), game.Orders());
	ASSERT_GT(plain.broadphase.get().getOverlappingPairCache()->getNumOverlappingPairs(), 2 * cBodies);
	std::vector<int> order(cBodies);
	for (int i = 0; i < cBodies; ++i)
		order[static_cast<size_t>(i)] = (i * 7) % cBodies;
	for (int i : order)
	{
		const auto at = static_cast<size_t>(i);
		if (at < plain.joints.size())
		{
			plain.world.removeConstraint(plain.joints[at].get());
			game.world.removeConstraint(game.joints[at].get());
		}
		plain.world.removeRigidBody(plain.bodies[at].get());
		game.world.removeRigidBody(game.bodies[at].get());
		ASSERT_EQ(plain.Orders(), game.Orders()) << "after body " << i;
		plain.world.performDiscreteCollisionDetection();
		game.world.performDiscreteCollisionDetection();
		ASSERT_EQ(plain.Orders(), game.Orders()) << "after the collision pass that followed body " << i;
	}
	EXPECT_EQ(game.world.getNumCollisionObjects(), 0);
	EXPECT_EQ(game.world.getNumConstraints(), 0);
}
