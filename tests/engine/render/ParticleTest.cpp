/*
 * Steps a headless engine and reads back particles, collision events and whether objects still
 * exist, to check ageing, removal of finished effects, the quality cap and collision reports. Each
 * test builds its own engine. The quality level and the collision query are set through static
 * calls instead, so the tests that change them set them again before they end.
 */
#include "eng/ParticleSystem.h"
#include "eng/Quality.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

/// Records OnParticleCollision calls on its object.
class HitLog : public Component
{
public:
	std::vector<std::string> hits;
	void OnParticleCollision(SceneObject& other) override { hits.push_back(other.name); }
};

} // namespace

TEST(ParticleSystem, BurstFallsFadesAndEndsHeadless)
{
	support::TestEngine t;
	SceneObject& object = t.GetScene().CreateObject("Burst");
	auto& effect = object.AddComponent<ParticleSystem>();
	effect.burstCount = 30;
	effect.minLifetime = effect.maxLifetime = 0.5f;
	// Spawning ends at 0.2 s and a particle lives 0.5 s, so the last is gone by 0.7 s, which the
	// two Simulate calls below add up to.
	effect.duration = 0.2f;
	effect.destroyWhenDone = true;
	// The Ref can be tested after the object is gone; the plain references object and effect must
	// not be used from then on.
	const Ref<SceneObject> ref(object);
	t.Step();
	ASSERT_EQ(effect.GetParticles().size(), 30u);
	const Color early = effect.ColorOf(effect.GetParticles()[0]);
	t.Simulate(0.3f);
	ASSERT_FALSE(effect.GetParticles().empty());
	EXPECT_LT(effect.ColorOf(effect.GetParticles()[0]).a, early.a);
	t.Simulate(0.4f);
	EXPECT_FALSE(ref) << "a finished effect with destroyWhenDone removes its object";
	EXPECT_EQ(ParticleSystem::GetTotalParticleCount(), 0);
}

// An effect whose own burst is over waits for a longer effect below it,
// which would otherwise go with its object in mid-flight.
TEST(ParticleSystem, AFinishedEffectWaitsForTheEffectsBelowIt)
{
	support::TestEngine t;
	SceneObject& sparks = t.GetScene().CreateObject("Sparks");
	auto& brief = sparks.AddComponent<ParticleSystem>();
	brief.minLifetime = brief.maxLifetime = 0.2f;
	brief.duration = 0.2f;
	brief.destroyWhenDone = true;
	auto& droplets = t.GetScene().CreateObject("Droplets", &sparks).AddComponent<ParticleSystem>();
	droplets.minLifetime = droplets.maxLifetime = 1.0f;
	droplets.duration = 0.2f;
	droplets.destroyWhenDone = true;
	const Ref<SceneObject> ref(sparks);
	// At 0.6 s the upper effect is past its 0.2 s of spawning plus 0.2 s of life, while droplets
	// live a full second. The second call reaches 1.2 s, the lower effect's 0.2 + 1.0.
	t.Simulate(0.6f);
	ASSERT_TRUE(ref) << "the droplets still fly";
	EXPECT_FALSE(droplets.GetParticles().empty());
	t.Simulate(0.6f);
	EXPECT_FALSE(ref) << "gone once the last one is";
}

TEST(ParticleSystem, QualityBudgetCapsLiveParticles)
{
	support::TestEngine t;
	Quality::SetLevel(0);
	auto& effect = t.GetScene().CreateObject("Fountain").AddComponent<ParticleSystem>();
	effect.burstCount = 100000;
	t.Step();
	EXPECT_EQ(static_cast<int>(effect.GetParticles().size()), Quality::GetPreset(0).particleBudget);
	Quality::SetLevel(1);
}

TEST(ParticleSystem, CollisionsReachBothObjectsWithEvents)
{
	support::TestEngine t;
	SceneObject& floor = t.GetScene().CreateObject("Floor");
	auto& floorLog = floor.AddComponent<HitLog>();
	ParticleSystem::SetCollisionQuery(
	    [&floor](Scene&, Vec3 from, Vec3 to, LayerMask) -> std::optional<ParticleRayHit>
	    {
		    // Only a move that starts at or above y = 0 and ends below it hits, so the divisor
		    // below is greater than zero. From y = 0.1 to y = -0.3, k is 0.1 / 0.4 = 0.25.
		    if (from.y < 0.0f || to.y >= 0.0f)
			    return std::nullopt;
		    const float k = from.y / (from.y - to.y);
		    return ParticleRayHit{Lerp(from, to, k), Vec3::Up(), &floor};
	    });
	SceneObject& object = t.GetScene().CreateObject("Blood");
	object.SetPosition({0, 0.5f, 0});
	auto& effectLog = object.AddComponent<HitLog>();
	auto& effect = object.AddComponent<ParticleSystem>();
	effect.direction = Vec3::Down();
	effect.spreadDegrees = 10.0f;
	effect.burstCount = 5;
	effect.collide = true;
	std::vector<ParticleCollisionEvent> events;
	for (int i = 0; i < 60 && events.empty(); ++i)
	{
		t.Step();
		effect.GetCollisionEvents(floor, events);
	}
	// The query holds a reference to floor, which dies with this test's engine. It is cleared
	// before the first ASSERT, since a failing one returns at once and would leave it installed.
	ParticleSystem::SetCollisionQuery({});
	ASSERT_FALSE(events.empty());
	EXPECT_NEAR(events[0].intersection.y, 0.0f, 1e-4f);
	EXPECT_EQ(events[0].normal, Vec3::Up());
	ASSERT_FALSE(effectLog.hits.empty());
	EXPECT_EQ(effectLog.hits[0], "Floor");
	ASSERT_FALSE(floorLog.hits.empty());
	EXPECT_EQ(floorLog.hits[0], "Blood");
}
