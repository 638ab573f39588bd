// Marks the fights leave: dust where running feet strike, and stains where
// the droplets of a hit land, which lie a while and shrink away.

#include "effects/RK_Stain.h"

#include "eng/FieldCodec.h"
#include "eng/Input.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/Template.h"
#include "game/motion/MovementWorld.h"

#include <gtest/gtest.h>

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

} // namespace
