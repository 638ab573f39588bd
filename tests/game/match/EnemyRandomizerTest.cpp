// Enemies dress at random at their first frame: matching pairs of armour or
// none, one colour per mesh group, and exactly one of their shields.

#include "GameRegistry.h"

#include "eng/MeshRenderer.h"
#include "eng/SceneObject.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// Every armour piece and shield starts inactive, so one found active after a step was switched on
// by the two randomizers. The pieces' names end in their index, which Shown relies on.
constexpr const char* cEnemy = R"({"objects": [{"name": "Enemy",
	"components": [
		{"type": "EnemyRandomizer",
		 "leftShoulderArmor": ["Enemy/ShoulderL0", "Enemy/ShoulderL1"],
		 "rightShoulderArmor": ["Enemy/ShoulderR0", "Enemy/ShoulderR1"],
		 "headArmor": ["Enemy/Head0", "Enemy/Head1", "Enemy/Head2"],
		 "kneeCapRight": ["Enemy/KneeR0", "Enemy/KneeR1"], "kneeCapLeft": ["Enemy/KneeL0", "Enemy/KneeL1"],
		 "meshRenderers": ["Enemy/Face", "Enemy/Arm"], "meshPant": ["Enemy/Leg"], "meshEyebrow": ["Enemy/Brow"],
		 "skinMaterial": [{"name": "Pale"}, {"name": "Tan"}, {"name": "Dark"}],
		 "pantMaterial": [{"name": "Denim"}, {"name": "Khaki"}], "eyebrowMaterial": [{"name": "Black"}]},
		{"type": "EnemyShieldRandomizer", "shields": ["Enemy/Shield0", "Enemy/Shield1", "Enemy/Shield2"]}],
	"children": [
		{"name": "ShoulderL0", "active": false}, {"name": "ShoulderL1", "active": false},
		{"name": "ShoulderR0", "active": false}, {"name": "ShoulderR1", "active": false},
		{"name": "Head0", "active": false}, {"name": "Head1", "active": false}, {"name": "Head2", "active": false},
		{"name": "KneeR0", "active": false}, {"name": "KneeR1", "active": false},
		{"name": "KneeL0", "active": false}, {"name": "KneeL1", "active": false},
		{"name": "Shield0", "active": false}, {"name": "Shield1", "active": false}, {"name": "Shield2", "active": false},
		{"name": "Face", "components": [{"type": "MeshRenderer"}]}, {"name": "Arm", "components": [{"type": "MeshRenderer"}]},
		{"name": "Leg", "components": [{"type": "MeshRenderer"}]}, {"name": "Brow", "components": [{"type": "MeshRenderer"}]}
	]}]})";

class EnemyRandomizer : public ::testing::Test
{
protected:
	// Seeds before the load and the step, so that the draws of either follow from the seed and a
	// failing one can be replayed from its trace. A failed ASSERT in here returns from Dress only;
	// the calling test runs on.
	void Dress(uint64_t seed)
	{
		fixture.GetEngine().GetRandom().Seed(seed);
		ASSERT_TRUE(fixture.LoadSceneText(cEnemy)) << fixture.GetError();
		fixture.Step();
	}
	/// The index of the one piece shown out of count named prefix0.., -1 for
	/// none, -2 for more than one.
	int Shown(const std::string& prefix, int count)
	{
		int shown = -1;
		// The first active piece stores its index, and a further one turns it into -2. That value
		// sticks, because it is no longer -1: with pieces 0, 1 and 2 all active, shown goes 0, -2,
		// -2.
		for (int i = 0; i < count; ++i)
			if (fixture.Find("Enemy/" + prefix + std::to_string(i))->IsActiveSelf())
				shown = shown == -1 ? i : -2;
		return shown;
	}
	std::string Material(const char* part) { return fixture.Get<eng::MeshRenderer>(part)->material->name; }

	support::SceneFixture fixture{gametest::GameRegistry()};
};

TEST_F(EnemyRandomizer, PiecesComeInMatchingPairsOrNotAtAllAndColoursByGroup)
{
	constexpr int cEnemies = 600;
	std::map<int, int> shoulders, heads, knees, shields;
	std::map<std::string, int> skins;
	for (int seed = 1; seed <= cEnemies; ++seed)
	{
		SCOPED_TRACE(seed);
		Dress(static_cast<uint64_t>(seed));
		const int left = Shown("ShoulderL", 2);
		ASSERT_EQ(left, Shown("ShoulderR", 2)) << "left and right by the same draw";
		// Equal sides alone would also pass with two pieces shown on each, as both would then give
		// -2.
		ASSERT_NE(left, -2);
		++shoulders[left];
		const int rightKnee = Shown("KneeR", 2);
		ASSERT_EQ(rightKnee, Shown("KneeL", 2));
		++knees[rightKnee];
		++heads[Shown("Head", 3)];
		const int shield = Shown("Shield", 3);
		// Rules out both -1, no shield, and -2, several shields, in one check.
		ASSERT_GE(shield, 0) << "exactly one shield";
		++shields[shield];

		// Materials are compared by name, so the check holds whether or not the two meshes share
		// one material object.
		ASSERT_EQ(Material("Enemy/Face"), Material("Enemy/Arm")) << "one skin for every skin mesh";
		++skins[Material("Enemy/Face")];
		EXPECT_EQ(Material("Enemy/Brow"), "Black");
	}
	// Two pieces are worn in 2 of 12 draws, three in 3 of 13 (about 100 and
	// 138 of 600, give or take 9 and 10).
	EXPECT_NEAR(shoulders[-1], cEnemies * 10 / 12, 40);
	// Multiplying before dividing keeps the integer arithmetic exact here: 600 * 10 / 12 is 500,
	// so 460 to 540 bare enemies pass. The margin of 40 is about four times the expected spread.
	EXPECT_NEAR(knees[-1], cEnemies * 10 / 12, 40);
	// 6000 / 13 truncates to 461, so 421 to 501 pass.
	EXPECT_NEAR(heads[-1], cEnemies * 10 / 13, 40);
	EXPECT_EQ(shoulders.size(), 3u) << "none, pair 0 and pair 1 all come up";
	// The keys are -1, 0, 1 and 2; if two head pieces were ever shown together, -2 would add a
	// fifth.
	EXPECT_EQ(heads.size(), 4u);
	EXPECT_EQ(shields.size(), 3u);
	EXPECT_EQ(skins.size(), 3u);
}

} // namespace
