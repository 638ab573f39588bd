/*
 * Writes small JSON files to a temporary path, loads them with eng::LoadLayerSettings and reads
 * the outcome back through eng::Layers and eng::PhysicsLayers. Those two hold process-wide state,
 * so the fixture resets both after a test. The cases cover a file that is accepted, files that are
 * refused with a message and leave the layer names alone, and the project's own settings file.
 */
#include "eng/LayerSettings.h"

#include "eng/Layers.h"
#include "eng/PhysicsLayers.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

class LayerSettingsTest : public ::testing::Test
{
protected:
	// Without this reset, the names and collision pairs loaded by one test would still be in force
	// in the next.
	void TearDown() override
	{
		eng::Layers::Reset();
		eng::PhysicsLayers::Reset();
	}
	std::string Write(const std::string& text)
	{
		const std::string path = support::TempPath("layers.json");
		std::ofstream(path) << text;
		return path;
	}
};

TEST_F(LayerSettingsTest, NamesLayersAndSetsTheCollisionMatrix)
{
	std::string error;
	const std::string path = Write(R"j({"layers": ["Default", "Ground", "Rukkus", "Rukkus (Other)", "", "Props"],
		"ignoreCollisions": [["Rukkus", "Rukkus (Other)"], ["Props", "Props"]],
		"ignoreWithinObject": ["Rukkus", "Props"]})j");
	ASSERT_TRUE(eng::LoadLayerSettings(path, error)) << error;
	EXPECT_EQ(eng::Layers::NameToLayer("Props"), 5);
	EXPECT_EQ(eng::Layers::LayerToName(4), "");
	// The lookup returns an optional, so this tests whether the name is known. Layer 0 would still
	// count as found.
	EXPECT_FALSE(eng::Layers::NameToLayer("Objects"));
	EXPECT_FALSE(eng::PhysicsLayers::GetCollision(2, 3));
	EXPECT_FALSE(eng::PhysicsLayers::GetCollision(3, 2));
	EXPECT_FALSE(eng::PhysicsLayers::GetCollision(5, 5));
	// An ignored pair covers just the two layers it names: [2, 3] leaves 2 against itself
	// colliding, while Props had to be paired with itself to stop 5 against 5.
	EXPECT_TRUE(eng::PhysicsLayers::GetCollision(2, 2));
	EXPECT_TRUE(eng::PhysicsLayers::GetCollision(1, 5));
	EXPECT_EQ(eng::PhysicsLayers::GetIgnoreWithinObject(), eng::LayerMask::Of(2) | eng::LayerMask::Of(5));
}

TEST_F(LayerSettingsTest, ABadFileChangesNothingAndSaysWhy)
{
	struct Case
	{
		const char* text;
		const char* message;
	};
	const Case cases[] = {
	    {R"({"layers": ["Default", "A", "A"]})", "layer 2: the name 'A' is taken by layer 1"},
	    {R"({"layers": ["Default"], "ignoreCollisions": [["Default", "Lava"]]})",
	     "ignoreCollisions[0]: unknown layer \"Lava\""},
	    {R"({"layers": ["Default"], "ignoreCollisions": [["Default"]]})",
	     "ignoreCollisions[0]: expected [layer, layer]"},
	    {R"({"layers": ["Default"], "ignoreWithinObject": ["Lava"]})", "ignoreWithinObject[0]: unknown layer \"Lava\""},
	    {R"({"layers": ["Default"], "ignoreWithinObject": "Default"})",
	     "\"ignoreWithinObject\" must be a list of layers"},
	    {R"({"layers": []})", "\"layers\" must list 1 to 32 layer names"},
	    {R"({"layers": ["Default"], "matrix": 1})", "unknown key 'matrix'"},
	    {R"({"layers": ["Default", 3]})", "layer 1: expected a name"},
	};
	for (const Case& c : cases)
	{
		const std::string path = Write(c.text);
		std::string error;
		EXPECT_FALSE(eng::LoadLayerSettings(path, error));
		EXPECT_EQ(error.find(path + ": "), 0u) << error;
		EXPECT_NE(error.find(c.message), std::string::npos) << error;
		// No file in this test loads, so Rukkus must keep the index 2 it had before the first
		// case.
		EXPECT_EQ(eng::Layers::NameToLayer("Rukkus"), 2);
	}
}

TEST_F(LayerSettingsTest, TheProjectFileLoads)
{
	std::string error;
	EXPECT_TRUE(eng::LoadLayerSettings(std::string(RK_TEST_DATA_DIR) + "/../../data/layers.json", error)) << error;
	for (const char* name : {"Default", "Ground", "Rukkus", "Rukkus (Other)", "Objects"})
		EXPECT_TRUE(eng::Layers::NameToLayer(name)) << name;
}

} // namespace
