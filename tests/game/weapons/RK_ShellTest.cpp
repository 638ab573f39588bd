// A spent casing: thrown out, it clinks when it lands but at most once in
// any second (and never while it lies still), lies at full size for its
// lying time, then shrinks away.

#include "eng/Presentation.h"
#include "eng/SoundEmitter.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

namespace
{

constexpr int cStepsPerSecond = 50;

TEST(RK_Shell, ItClinksAtMostOnceASecondAndShrinksAwayAfterLying)
{
	gametest::FighterWorld world;
	eng::InstallPresentationSystems(world.Fixture().GetEngine()); // clips end in game time
	world.LoadText(R"({"objects": [
		{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
		 "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
		{"template": "effects/PistolCasing.json", "name": "Casing", "position": [0, 0.3, 0]}]})");
	eng::SceneObject* casing = world.Fixture().Find("Casing");
	ASSERT_NE(casing, nullptr);
	const eng::SoundEmitter& emitter = *casing->GetComponent<eng::SoundEmitter>();

	// Thrown up at once, it lands within a second; dropped again at 2 s (its
	// quiet time over) it clinks again; dropped once more at 2.5 s, it lands
	// within the second after that clink and stays quiet.
	int clinks = 0;
	bool playing = false;
	float liftedTo = 0.0f;
	for (int frame = 1; frame <= 3 * cStepsPerSecond; ++frame)
	{
		if (frame == 2 * cStepsPerSecond || frame == 5 * cStepsPerSecond / 2)
		{
			liftedTo = 0.4f;
			casing->SetPosition({0, liftedTo, 0});
		}
		world.Steps(1);
		clinks += emitter.IsPlaying() && !playing ? 1 : 0;
		playing = emitter.IsPlaying();
		if (frame == cStepsPerSecond)
		{
			EXPECT_EQ(clinks, 1) << "the first landing, bounces and all";
		}
		if (frame == 2 * cStepsPerSecond - 1)
		{
			EXPECT_EQ(clinks, 1) << "lying still for a second";
		}
	}
	EXPECT_GT(liftedTo, 0.0f);
	EXPECT_EQ(clinks, 2);
	EXPECT_LT(casing->GetPosition().y, 0.05f) << "lying on the ground";

	// 3 s at full size, then 0.2 a second off its size: gone after 8 s.
	EXPECT_FLOAT_EQ(casing->GetLocalScale().x, 1.0f);
	world.Steps(cStepsPerSecond);
	EXPECT_NEAR(casing->GetLocalScale().x, 0.8f, 0.02f);
	EXPECT_NEAR(casing->GetLocalScale().y, 0.9f, 0.02f) << "half as fast in height";
	world.Steps(37 * cStepsPerSecond / 10);
	ASSERT_NE(world.Fixture().Find("Casing"), nullptr);
	world.Steps(cStepsPerSecond / 2);
	EXPECT_EQ(world.Fixture().Find("Casing"), nullptr);
}

} // namespace
