// A fighter model dressed from the profile at its first frame: the costume
// (skin, five armour slots, shield) and the appearance (skin colour, the
// clothing palette, hair, facial hair, helmet), each from its stored key. A
// stored index outside its list stands for the first entry.

#include "GameRegistry.h"

#include "eng/MeshRenderer.h"
#include "eng/PreferencesStore.h"
#include "eng/SceneObject.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using Look = std::map<std::string, std::string>;

const char* const cObjects[] = {"Shoulder1L", "Shoulder2L", "Shoulder1R", "Shoulder2R", "Knee1L",  "Knee2L",  "Knee1R",
                                "Knee2R",     "Head1",      "Head2",      "Shield0",    "Shield1", "Shield2", "Helmet",
                                "Hair0",      "Hair1",      "Hair2",      "Beard1",     "Beard2"};
const char* const cMeshes[] = {"Body", "Face", "Glove", "Top", "Pant", "Trunk1", "Trunk2", "Trunk3", "Shoe1", "Shoe2"};

/// The model: hair 0 and 1 as the model data gives them, the rest hidden.
std::string Model(bool isMale)
{
	std::string children;
	for (const char* name : cObjects)
		children += std::string(R"({"name": ")") + name + R"(", "active": )" +
		            (std::string(name) == "Hair0" || std::string(name) == "Hair1" ? "true" : "false") + "}, ";
	for (const char* name : cMeshes)
		children += std::string(R"({"name": ")") + name + R"(", "components": [{"type": "MeshRenderer"}]}, )";
	children.resize(children.size() - 2);
	return R"({"objects": [{"name": "Model", "children": [)" + children + R"(], "components": [
		{"type": "CharacterSaver"},
		{"type": "LoadPlayerCostum", "skinMesh": ["Model/Body"],
		 "skinMaterial": [{"name": "Skin0"}, {"name": "Skin1"}, {"name": "Skin2"}],
		 "leftShoulder": [null, "Model/Shoulder1L", "Model/Shoulder2L"], "rightShoulder": [null, "Model/Shoulder1R", "Model/Shoulder2R"],
		 "leftKnee": [null, "Model/Knee1L", "Model/Knee2L"], "rightKnee": [null, "Model/Knee1R", "Model/Knee2R"],
		 "headArmor": [null, "Model/Head1", "Model/Head2"], "shields": ["Model/Shield0", "Model/Shield1", "Model/Shield2"]},
		{"type": "CharacterAppearance", "isMale": )" +
	       (isMale ? "true" : "false") + R"(,
		 "skinColorMesh": ["Model/Face"], "skinColorMaterial": [{"name": "Tone0"}, {"name": "Tone1"}],
		 "gloveMesh": ["Model/Glove"], "topClothMesh": ["Model/Top"], "pantClothMesh": ["Model/Pant"],
		 "lowerClothMesh": ["Model/Trunk1", "Model/Trunk2", "Model/Trunk3"], "shoesMesh": ["Model/Shoe1", "Model/Shoe2"],
		 "gloveMaterial": [{"name": "Cloth0"}, {"name": "Cloth1"}, {"name": "Cloth2"}, {"name": "Cloth3"}],
		 "helmetGo": "Model/Helmet",
		 "hairCollection": ["Model/Hair0", "Model/Hair1", "Model/Hair2"], "facialHair": [null, "Model/Beard1", "Model/Beard2"]}
	]}]})";
}

class Appearance : public ::testing::Test
{
protected:
	/// The model over the profile as it stands, its first frame run: "on" or
	/// "off" for every object, the material of every mesh.
	Look Dress(bool isMale = true)
	{
		support::SceneFixture fixture(gametest::GameRegistry(), RK_DATA_DIR);
		EXPECT_TRUE(fixture.LoadSceneText(Model(isMale))) << fixture.GetError();
		fixture.Step();
		Look look;
		for (const char* name : cObjects)
			look[name] = fixture.Find(std::string("Model/") + name)->IsActiveSelf() ? "on" : "off";
		for (const char* name : cMeshes)
		{
			const eng::MaterialRef& material = fixture.Get<eng::MeshRenderer>(std::string("Model/") + name)->material;
			look[name] = material != nullptr ? material->name : "";
		}
		return look;
	}

	eng::PreferencesStore store;
};

TEST_F(Appearance, AFreshProfileWearsSkinZeroNoArmourShieldZeroAndTheFirstColours)
{
	const Look look = Dress();
	EXPECT_EQ(look.at("Body"), "Skin0");
	for (const char* piece : {"Shoulder1L", "Shoulder2R", "Knee1L", "Knee2R", "Head1", "Head2", "Shield1", "Shield2"})
		EXPECT_EQ(look.at(piece), "off") << piece;
	EXPECT_EQ(look.at("Shield0"), "on");
	EXPECT_EQ(look.at("Face"), "Tone0");
	for (const char* mesh : {"Glove", "Top", "Pant", "Trunk1", "Shoe2"})
		EXPECT_EQ(look.at(mesh), "Cloth0") << mesh;
	EXPECT_EQ(look.at("Helmet"), "off");
	EXPECT_EQ(look.at("Hair0"), "on") << "entry 0 is never touched";
	EXPECT_EQ(look.at("Hair1"), "off");
	EXPECT_EQ(look.at("Beard1"), "off");
}

struct Stored
{
	const char* key;
	int value;
	/// What differs from the fresh look.
	Look changes;
};

// Each stored key changes exactly its own part of the look; an index outside
// its list changes nothing.
TEST_F(Appearance, EveryStoredKeyDressesItsOwnPart)
{
	const Look fresh = Dress();
	const std::vector<Stored> cases = {
	    {"CHOOSENSKIN", 2, {{"Body", "Skin2"}}},
	    {"CHOOSENLEFTSHOULDER", 2, {{"Shoulder2L", "on"}}},
	    {"CHOOSENRIGHTSHOULDER", 1, {{"Shoulder1R", "on"}}},
	    {"CHOOSENLEFTKNEE", 2, {{"Knee2L", "on"}}},
	    {"CHOOSENRIGHTKNEE", 1, {{"Knee1R", "on"}}},
	    {"CHOOSENHEADARMOR", 2, {{"Head2", "on"}}},
	    {"CHOOSENSHIELD", 2, {{"Shield0", "off"}, {"Shield2", "on"}}},
	    {"CHOOSENCOLORKEY", 1, {{"Face", "Tone1"}}},
	    {"CHOOSENGLOVECOLORKEY", 3, {{"Glove", "Cloth3"}}},
	    {"CHOOSETOPCOLORKEY", 1, {{"Top", "Cloth1"}}},
	    {"CHOOSENPANTCOLORKEY", 2, {{"Pant", "Cloth2"}}},
	    {"CHOOSENTRUNKCOLORKEY", 1, {{"Trunk1", "Cloth1"}, {"Trunk2", "Cloth1"}, {"Trunk3", "Cloth1"}}},
	    {"CHOOSENSHOECOLORKEY", 3, {{"Shoe1", "Cloth3"}, {"Shoe2", "Cloth3"}}},
	    {"CHOOSENHAIRKEY", 2, {{"Hair1", "off"}, {"Hair2", "on"}}},
	    {"CHOOSENFACIALHAIRKEY", 1, {{"Beard1", "on"}}},
	    {"CHOOSENHAT", 0, {{"Helmet", "on"}}},
	    // Outside their lists: the first entry.
	    {"CHOOSENSKIN", 9, {}},
	    {"CHOOSENHEADARMOR", -1, {}},
	    {"CHOOSENSHIELD", 3, {}},
	    {"CHOOSENGLOVECOLORKEY", 99, {}},
	    {"CHOOSENCOLORKEY", -4, {}},
	    {"CHOOSENHAIRKEY", 3, {{"Hair1", "off"}}},
	};
	for (const Stored& stored : cases)
	{
		SCOPED_TRACE(std::string(stored.key) + " " + std::to_string(stored.value));
		store.DeleteAll();
		store.SetInt(stored.key, stored.value);
		Look expected = fresh;
		for (const auto& [part, state] : stored.changes)
			expected[part] = state;
		EXPECT_EQ(Dress(), expected);
	}
}

struct HatCase
{
	bool isMale;
	int hat;
	const char* helmet;
	const char* hair1;
	const char* hair2;
	const char* beard;
};

// The helmet shows only with the hat switch at 0. A female model under it
// keeps the hair its data gives it and has no facial hair; a male model
// shows the stored hair and facial hair under the helmet too.
TEST_F(Appearance, TheHelmetAndTheHairUnderIt)
{
	const HatCase cases[] = {
	    {false, 1, "off", "off", "on", "off"},
	    {false, 0, "on", "on", "off", "off"},
	    {true, 1, "off", "off", "on", "on"},
	    {true, 0, "on", "off", "on", "on"},
	};
	for (const HatCase& c : cases)
	{
		SCOPED_TRACE(std::string(c.isMale ? "male" : "female") + ", hat " + std::to_string(c.hat));
		store.DeleteAll();
		store.SetInt("CHOOSENHAT", c.hat);
		store.SetInt("CHOOSENHAIRKEY", 2);
		store.SetInt("CHOOSENFACIALHAIRKEY", 1);
		const Look look = Dress(c.isMale);
		EXPECT_EQ(look.at("Helmet"), c.helmet);
		EXPECT_EQ(look.at("Hair0"), "on");
		EXPECT_EQ(look.at("Hair1"), c.hair1);
		EXPECT_EQ(look.at("Hair2"), c.hair2);
		EXPECT_EQ(look.at("Beard1"), c.beard);
	}
}

} // namespace
