// Ray and sphere casts: closest and all hits, masks, triggers and limits.

#include "eng/ParticleSystem.h"
#include "support/PhysicsTestContext.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

struct CastScene
{
	support::PhysicsTestContext context;
	int ground = *Layers::NameToLayer("Ground");
	int objects = *Layers::NameToLayer("Objects");
	BoxCollider* floor = &context.CreateFloor(0, ground);
	RigidBody* crate = &context.CreateBox({0, 2, 0}, {1, 1, 1}, 5, objects);
	BoxCollider* zone = &context.CreateStaticBox({0, 4, 0}, {2, 1, 2});

	CastScene() { zone->isTrigger = true; }
};

} // namespace

TEST(Query, RaycastFindsTheClosestHitInTheMaskAndIgnoresTriggers)
{
	CastScene s;
	RaycastHit hit;
	ASSERT_TRUE(s.context.GetWorld().Raycast({0, 10, 0}, Vec3::Down(), hit));
	EXPECT_EQ(hit.collider, s.crate->GetComponent<Collider>()) << "the trigger above is skipped";
	EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
	EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
	EXPECT_GT(hit.normal.y, 0.999f);
	EXPECT_EQ(hit.rigidBody, s.crate);

	ASSERT_TRUE(s.context.GetWorld().Raycast({0, 10, 0}, Vec3::Down(), hit, 100, LayerMask::Of(s.ground)));
	EXPECT_EQ(hit.collider, s.floor);
	EXPECT_FALSE(s.context.GetWorld().Raycast({0, 10, 0}, Vec3::Down(), hit, 7.0f)) << "beyond the limit";
	EXPECT_FALSE(s.context.GetWorld().Raycast({0, 10, 0}, Vec3::Up(), hit));
}

TEST(Query, RaycastAllListsEveryHitNearestFirst)
{
	CastScene s;
	const std::vector<RaycastHit> hits = s.context.GetWorld().RaycastAll({0, 10, 0}, Vec3::Down());
	ASSERT_EQ(hits.size(), 2u);
	EXPECT_EQ(hits[0].rigidBody, s.crate);
	EXPECT_EQ(hits[1].collider, s.floor);
	EXPECT_TRUE(s.context.GetWorld().RaycastAll({0, 10, 0}, Vec3::Down(), 100, LayerMask{}).empty());
}

TEST(Query, SphereCastProbesTheGroundBelowRespectingTheMask)
{
	CastScene s;
	RaycastHit hit;
	// The ground probe from the hips: radius 0.2, 1.8 m down, ground only.
	const LayerMask ground = LayerMask::Of(s.ground);
	ASSERT_TRUE(s.context.GetWorld().SphereCast({3, 1.5f, 0}, 0.2f, Vec3::Down(), hit, 1.8f, ground));
	EXPECT_EQ(hit.collider, s.floor);
	EXPECT_NEAR(hit.distance, 1.3f, 0.01f);
	EXPECT_FALSE(s.context.GetWorld().SphereCast({3, 2.5f, 0}, 0.2f, Vec3::Down(), hit, 1.8f, ground)) << "too high";
	// Over the crate, only the ground counts.
	ASSERT_TRUE(s.context.GetWorld().SphereCast({0, 3.5f, 0}, 0.2f, Vec3::Down(), hit, 5, ground));
	EXPECT_EQ(hit.collider, s.floor);
	ASSERT_TRUE(s.context.GetWorld().SphereCast({0, 3.5f, 0}, 0.2f, Vec3::Down(), hit, 5));
	EXPECT_EQ(hit.rigidBody, s.crate);
}

// Between steps a query skips its sync unless something it sees changed:
// every change game code can make there still reaches the next cast.
TEST(Query, CastsBetweenStepsSeeEveryChangeMadeByCode)
{
	CastScene s;
	SceneObject& holder = s.context.GetScene().CreateObject("Holder");
	s.crate->GetSceneObject().SetParent(&holder);
	BoxCollider& wall = s.context.CreateStaticBox({-5, 1, 0}, {1, 2, 1}, s.objects);
	s.context.Step();
	RaycastHit hit;
	const auto hitAt = [&](Vec3 from)
	{ return s.context.GetWorld().Raycast(from, Vec3::Down(), hit) ? hit.collider : nullptr; };
	Collider* crate = s.crate->GetComponent<Collider>();

	s.crate->GetSceneObject().SetPosition({5, 2, 0});
	EXPECT_EQ(hitAt({5, 10, 0}), crate) << "a body moved";
	s.context.GetScene().CreateObject("Aim").SetPosition({9, 9, 9});
	holder.SetPosition({0, 0, 20});
	EXPECT_EQ(hitAt({5, 10, 20}), crate) << "a body moved with its parent, after a move of something else";
	wall.GetSceneObject().SetPosition({-5, 1, 30});
	EXPECT_EQ(hitAt({-5, 10, 30}), &wall) << "scenery moved";

	s.context.Step();
	crate->enabled = false;
	EXPECT_EQ(hitAt({5, 10, 20}), s.floor) << "a collider switched off";
	s.context.Step();
	crate->enabled = true;
	EXPECT_EQ(hitAt({5, 10, 20}), crate) << "and on again";
	BoxCollider& sign = s.context.GetScene().CreateObject("Sign").AddComponent<BoxCollider>();
	EXPECT_EQ(hitAt({0, 10, 0}), &sign) << "a collider added";
}

// Colliding particles ask the physics world what their path crosses.
TEST(Query, CollidingParticlesLandOnColliders)
{
	CastScene s;
	SceneObject& spray = s.context.GetScene().CreateObject("Spray");
	spray.SetPosition({3, 1, 0});
	auto& effect = spray.AddComponent<ParticleSystem>();
	effect.direction = Vec3::Down();
	effect.spreadDegrees = 5.0f;
	effect.burstCount = 5;
	effect.collide = true;
	std::vector<ParticleCollisionEvent> events;
	for (int i = 0; i < 100 && events.empty(); ++i)
	{
		s.context.Step();
		effect.GetCollisionEvents(s.floor->GetSceneObject(), events);
	}
	ASSERT_FALSE(events.empty());
	// Casts against a 200 m floor box land within a few centimetres of its top.
	EXPECT_NEAR(events[0].intersection.y, 0.0f, 0.05f);
	EXPECT_GT(events[0].normal.y, 0.99f);
}

// A fighter lying flat has its hips closer to the ground than the probe's
// radius: ground the probe already touches at its start counts as a hit.
TEST(Query, SphereCastHitsWhatItOverlapsAtItsStart)
{
	CastScene s;
	RaycastHit hit;
	const LayerMask ground = LayerMask::Of(s.ground);
	ASSERT_TRUE(s.context.GetWorld().SphereCast({3, 0.0f, 0}, 0.2f, Vec3::Down(), hit, 1.8f, ground));
	EXPECT_EQ(hit.collider, s.floor);
	EXPECT_FLOAT_EQ(hit.distance, 0.0f);
	EXPECT_FALSE(s.context.GetWorld().SphereCast({3, 0.1f, 0}, 0.2f, Vec3::Down(), hit, 1.8f, LayerMask::Of(s.objects)))
	    << "the mask still applies";
}
