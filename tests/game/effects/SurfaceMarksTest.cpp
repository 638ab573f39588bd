// Marks the fights leave: dust where running feet strike, and stains where
// the droplets of a hit land, which lie a while and shrink away.

#include "body/RK_State.h"

#include "eng/Input.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "game/motion/MovementWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

using eng::EKey;

int ChildrenNamed(const eng::SceneObject& parent, std::string_view name)
{
	int count = 0;
	for (const eng::SceneObject* child : parent.GetChildren())
		count += child->name == name ? 1 : 0;
	return count;
}

TEST(FootDust, RunningFeetRaiseDustAndWalkingFeetDoNot)
{
	struct Case
	{
		const char* name;
		bool run;
	};
	for (const Case& c : {Case{"running", true}, Case{"walking", false}})
	{
		SCOPED_TRACE(c.name);
		gametest::MovementWorld world(true, true);
		if (c.run)
			world.Press({EKey::LeftShift, EKey::W});
		else
			world.Press({EKey::W});
		world.RunSeconds(1.5f);
		const eng::SceneObject& particles = *world.World().GetScene().FindByPath("Containers/Particles");
		const int puffs = ChildrenNamed(particles, "DustEffect");
		if (c.run)
		{
			EXPECT_GT(puffs, 0);
		}
		else
		{
			EXPECT_EQ(puffs, 0);
		}
	}
}

// An impact 1 m above the ground throws droplets that leave stains on it, a
// little below the hit; each lies 6 s and is gone 0.2 s later.
TEST(Stain, ADropletsStainLiesSixSecondsThenShrinksAway)
{
	gametest::MovementWorld world(true, false);
	eng::Scene& scene = world.World().GetScene();
	scene.CreateObject("Stain_Container");
	std::string error;
	auto impact = world.World().Fixture().GetLoader().LoadTemplate("effects/Impact.json", error);
	ASSERT_TRUE(impact) << error;
	scene.Instantiate(*impact, {3.0f, 1.0f, 3.0f}, eng::Quat::Identity());

	const eng::SceneObject& container = *scene.FindByName("Stain_Container");
	std::vector<eng::Ref<eng::SceneObject>> stains;
	for (int step = 0; step < 100 && stains.empty(); ++step)
	{
		world.World().Steps(1);
		for (eng::SceneObject* stain : container.GetChildren())
			stains.emplace_back(stain);
	}
	ASSERT_FALSE(stains.empty()) << "a droplet landed";
	world.World().Steps(1);
	eng::SceneObject& first = *stains.front();
	EXPECT_NEAR(first.GetPosition().y, -0.05f, 0.02f) << "just below the ground's top";
	const eng::Vec3 size = first.GetLocalScale();
	EXPECT_GE(size.x, 0.11f - 1e-4f);
	EXPECT_LE(size.x, 0.22f + 1e-4f);
	EXPECT_FLOAT_EQ(size.y, 0.1f) << "twice as thick as it started";

	world.World().Steps(6 * 50 - 5);
	EXPECT_FALSE(stains.front() == nullptr) << "still there before 6 s";
	world.World().Steps(20);
	EXPECT_TRUE(stains.front() == nullptr) << "gone 0.2 s after the fade starts";
}

// A hit's droplets start where the two bodies touched and leave with the
// struck part's velocity, so their stains land along the part's way instead
// of behind it. A fist spun far faster by its own punch carries them no
// faster than a thrown body. The struck part floats clear of everything, so
// only this one hit leaves stains.
TEST(Stain, AHitsDropletsFlyOnWithTheStruckPart)
{
	struct Case
	{
		const char* name;
		float partSpeed;
		float leastMeanRun; ///< along the part's way, metres
		float mostRun;
	};
	for (const Case& c : {Case{"still", 0.0f, -0.6f, 1.6f}, Case{"thrown at 4 m/s", 4.0f, 1.2f, 4.0f},
	                      Case{"spun at 300 m/s", 300.0f, 1.2f, 4.5f}})
	{
		SCOPED_TRACE(c.name);
		gametest::FighterWorld world;
		world.LoadArenaWithFighter(false);
		world.Steps(1);
		eng::Scene& scene = world.GetScene();
		const eng::SceneObject& container = scene.CreateObject("Stain_Container");
		eng::SceneObject& part = scene.CreateObject("Part");
		part.SetPosition({4.0f, 1.5f, 0.0f});
		auto& body = part.AddComponent<eng::RigidBody>();
		body.useGravity = false;
		body.SetVelocity({c.partSpeed, 0.0f, 0.0f});
		world.Steps(1);
		Rukkus::RK_State& state = *world.Fighter("Fighter").state;
		const eng::Vec3 touched = part.GetPosition() + eng::Vec3{0.0f, 0.0f, 0.12f};
		state.impactedPart = &body;
		state.impactDir = {0.0f, 0.0f, -1.0f};
		state.impactForce = 0.0f;
		state.impactPoint = touched;
		state.Damaged();
		const eng::SceneObject* effect = state.particleContainer->GetChildren().back();
		EXPECT_LT(eng::Distance(effect->GetPosition(), touched), 1e-4f) << "the effect starts at the contact";

		world.Steps(2 * 50);
		ASSERT_GE(container.GetChildren().size(), 4u) << "most of the six droplets landed";
		EXPECT_LE(container.GetChildren().size(), 6u) << "one stain a droplet";
		float meanRun = 0.0f;
		float mostRun = 0.0f;
		for (const eng::SceneObject* stain : container.GetChildren())
		{
			const eng::Vec3 run = stain->GetPosition() - touched;
			meanRun += run.x / static_cast<float>(container.GetChildren().size());
			mostRun = std::max(mostRun, std::hypot(run.x, run.z));
		}
		EXPECT_GT(meanRun, c.leastMeanRun) << "carried along the part's way";
		EXPECT_LT(mostRun, c.mostRun);
	}
}

} // namespace
