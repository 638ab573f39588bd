/*
 * Loads scenes and templates from JSON text through a scene fixture and looks at the objects that
 * result. The tests follow a load from start to end: objects and transforms are built, fields are
 * filled by kind, references written as paths are resolved, and then the components' create step
 * runs. Templates take the same path, either copied inside a scene with overrides or instantiated
 * from code. The second half feeds in faulty data and checks that the load stops with one line
 * naming the file, object, component and field, and that the scene before it survives.
 */
#include "DataTestComponents.h"

#include "eng/Scene.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using datatest::Probe;

namespace
{

// Compares with a tolerance, because positions and directions that went through a rotation are
// seldom exact.
void ExpectNear(eng::Vec3 a, eng::Vec3 b)
{
	EXPECT_NEAR(a.x, b.x, 1e-4f);
	EXPECT_NEAR(a.y, b.y, 1e-4f);
	EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneLoaderTest : public ::testing::Test
{
protected:
	// Layer names are shared by the whole process, so they are reset for the tests that follow.
	void TearDown() override { eng::Layers::Reset(); }
	support::SceneFixture m_fixture{datatest::DataTestRegistry(), RK_TEST_DATA_DIR};
};

TEST_F(SceneLoaderTest, BuildsObjectsTransformsAndEveryFieldKind)
{
	// Rotations appear in two forms, as three Euler angles in degrees and as a quaternion with
	// named parts. References appear as a plain path, as a path with a component name, and as
	// null.
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [
		{"name": "Arena", "tag": "Level", "layer": "Ground", "position": [1, 2, 3], "rotation": [90, 0, 0],
		 "scale": [2, 2, 2],
		 "children": [
			{"name": "Hidden", "active": false, "position": [0, 0, 1]},
			{"name": "Spot", "rotation": {"x": 0, "y": 0.70710678, "z": 0, "w": 0.70710678},
			 "components": [{"type": "Marker", "id": 5}, {"type": "Probe", "label": "second"}]}
		 ]},
		{"name": "Brain", "components": [{"type": "Probe",
			"speed": 2.5, "count": -4, "small": 255, "flag": true, "label": "hi", "mode": 1,
			"v2": [1, 2], "v3": [1, 2, 3], "rotation": [0, 90, 0], "color": [0.5, 0.25, 0],
			"mask": ["Rukkus", "Objects"], "target": "Arena/Hidden", "other": "Arena/Spot",
			"any": {"path": "Arena/Spot", "component": "Marker"}, "effect": "templates/Effect.json",
			"targets": ["Arena", null, "Arena/Spot"], "weights": [0.5, 1], "enabled": false}]}
	]})"))
	    << m_fixture.GetError();

	eng::SceneObject* arena = m_fixture.Find("Arena");
	ASSERT_NE(arena, nullptr);
	EXPECT_EQ(arena->tag, "Level");
	EXPECT_EQ(arena->layer, *eng::Layers::NameToLayer("Ground"));
	ExpectNear(arena->GetPosition(), {1, 2, 3});
	// Euler(90, 0, 0) turns forward into down; the child's local (0, 0, 1) is scaled by 2.
	eng::SceneObject* hidden = m_fixture.Find("Arena/Hidden");
	ASSERT_NE(hidden, nullptr);
	// The parent stands at (1, 2, 3). The local (0, 0, 1) is scaled to (0, 0, 2), turned into (0,
	// -2, 0) and added, which gives (1, 0, 3).
	ExpectNear(hidden->GetPosition(), {1, 0, 3});
	EXPECT_FALSE(hidden->IsActiveSelf());
	// Equal y and w parts are a turn of 90 degrees about y, which takes forward to (1, 0, 0). The
	// local rotation is read so that the parent's tilt does not enter.
	ExpectNear(m_fixture.Find("Arena/Spot")->GetLocalRotation() * eng::Vec3::Forward(), {1, 0, 0});

	Probe* probe = m_fixture.Get<Probe>("Brain");
	ASSERT_NE(probe, nullptr);
	EXPECT_EQ(probe->speed, 2.5f);
	EXPECT_EQ(probe->count, -4);
	// 255 is the largest value this field takes. The bad-data table tries 256.
	EXPECT_EQ(probe->small, 255);
	EXPECT_TRUE(probe->flag);
	EXPECT_EQ(probe->label, "hi");
	EXPECT_EQ(probe->mode, datatest::EMode::Chase);
	EXPECT_EQ(probe->v2, eng::Vec2(1, 2));
	EXPECT_EQ(probe->v3, eng::Vec3(1, 2, 3));
	ExpectNear(probe->rotation * eng::Vec3::Forward(), {1, 0, 0});
	// The scene gives three numbers, and the missing alpha becomes 1.
	EXPECT_EQ(probe->color, (eng::Color{0.5f, 0.25f, 0.0f, 1.0f}));
	EXPECT_TRUE(probe->mask.Contains(*eng::Layers::NameToLayer("Rukkus")));
	EXPECT_TRUE(probe->mask.Contains(*eng::Layers::NameToLayer("Objects")));
	// A mask holds the named layers and nothing else, so layer 0 stays out.
	EXPECT_FALSE(probe->mask.Contains(0));
	EXPECT_EQ(probe->target.Get(), hidden);
	// A bare path finds the component by the field's type. Spot has a Marker in front of its
	// Probe, so taking the first component would be wrong.
	EXPECT_EQ(probe->other.Get(), m_fixture.Get<Probe>("Arena/Spot"));
	// This field is given a component name, which is what selects the Marker over the Probe on the
	// same object.
	EXPECT_EQ(probe->any.Get(), m_fixture.Get<datatest::Marker>("Arena/Spot"));
	ASSERT_TRUE(probe->effect);
	EXPECT_EQ(probe->effect->GetName(), "Effect");
	// The null keeps its place in the list, so the entries after it do not move up.
	ASSERT_EQ(probe->targets.size(), 3u);
	EXPECT_EQ(probe->targets[0].Get(), arena);
	EXPECT_TRUE(probe->targets[1] == nullptr);
	EXPECT_EQ(probe->weights, (std::vector<float>{0.5f, 1.0f}));
	EXPECT_FALSE(probe->enabled);
	EXPECT_EQ(m_fixture.Get<datatest::Marker>("Arena/Spot")->id, 5);
}

TEST_F(SceneLoaderTest, OnCreateRunsOnceTheWholeSceneIsFilled)
{
	// The reference points forward, at an object built after the component.
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [
		{"name": "First", "components": [{"type": "Probe", "speed": 4, "target": "Later/Deep"}]},
		{"name": "Later", "children": [{"name": "Deep"}]}
	]})"))
	    << m_fixture.GetError();
	Probe* probe = m_fixture.Get<Probe>("First");
	// The component copies these values when it is created. Had that happened before the fields
	// were filled, the speed would not be 4 here and the target would still be unresolved.
	EXPECT_EQ(probe->speedAtCreate, 4.0f);
	EXPECT_EQ(probe->targetNameAtCreate, "Deep");
}

TEST_F(SceneLoaderTest, DerivedTypesReuseTheirBaseFields)
{
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [{"name": "H", "components": [
		{"type": "Hunter", "speed": 9, "range": 4}]}]})"))
	    << m_fixture.GetError();
	auto* hunter = m_fixture.Get<datatest::Hunter>("H");
	ASSERT_NE(hunter, nullptr);
	// The field speed is described for Probe and range for Hunter, and one JSON entry may set
	// both.
	EXPECT_EQ(hunter->speed, 9.0f);
	EXPECT_EQ(hunter->range, 4.0f);
	// A reference typed for the base finds the derived component.
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [{"name": "H", "components": [{"type": "Hunter"}]},
		{"name": "P", "components": [{"type": "Probe", "other": "H"}]}]})"))
	    << m_fixture.GetError();
	// H is looked up again, since the pointer taken above belongs to the scene loaded before this
	// one.
	EXPECT_EQ(m_fixture.Get<Probe>("P")->other.Get(), m_fixture.Get<datatest::Hunter>("H"));
}

TEST_F(SceneLoaderTest, ModulesTeachTheLoaderTheirOwnFieldTypes)
{
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [{"name": "Wall", "components": [
		{"type": "Painter", "paint": "#ff8001", "clip": "templates/Effect.json"}]}]})"))
	    << m_fixture.GetError();
	// The colour is read as pairs of hexadecimal digits: ff is 255, 80 is 128 and 01 is 1.
	auto* painter = m_fixture.Get<datatest::Painter>("Wall");
	EXPECT_EQ(painter->paint.r, 255);
	EXPECT_EQ(painter->paint.g, 128);
	EXPECT_EQ(painter->paint.b, 1);
	// A file field is written relative to the data folder and arrives as a full path.
	EXPECT_EQ(painter->clip.path, std::string(RK_TEST_DATA_DIR) + "/templates/Effect.json");
}

TEST_F(SceneLoaderTest, SceneObjectsCanBeTemplateCopiesWithOverrides)
{
	// Overrides are keyed by an object's path inside the copy, then by component and field, and
	// the empty path means the copy's top object. The second entry is a plain copy of the same
	// template, there to show that the first one's overrides do not leak into it.
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [
		{"template": "templates/Effect.json", "name": "Boom", "tag": "Fx", "position": [5, 0, 0],
		 "overrides": {"": {"Probe": {"label": "boom", "target": "Boom"}}, "Spark": {"Probe": {"speed": 8}}},
		 "children": [{"name": "Extra"}]},
		{"template": "templates/Effect.json"}
	]})"))
	    << m_fixture.GetError();

	eng::SceneObject* boom = m_fixture.Find("Boom");
	ASSERT_NE(boom, nullptr);
	EXPECT_EQ(boom->tag, "Fx");
	// The override position moves the copy's top object to x = 5, and Spark follows with the
	// offset of one up that it has in the template.
	ExpectNear(m_fixture.Find("Boom/Spark")->GetPosition(), {5, 1, 0});
	EXPECT_NE(m_fixture.Find("Boom/Extra"), nullptr);
	EXPECT_EQ(m_fixture.Get<Probe>("Boom")->label, "boom");
	// An override's reference is a path of the file it is written in.
	EXPECT_EQ(m_fixture.Get<Probe>("Boom")->target.Get(), boom);
	EXPECT_EQ(m_fixture.Get<Probe>("Boom/Spark")->speed, 8.0f);

	// The plain copy keeps the template's own values, its references inside itself.
	Probe* plain = m_fixture.Get<Probe>("Effect");
	ASSERT_NE(plain, nullptr);
	EXPECT_EQ(plain->label, "effect");
	// Both copies hold a Spark, so this also shows that the reference does not end up in the first
	// copy.
	EXPECT_EQ(plain->other.Get(), m_fixture.Get<Probe>("Effect/Spark"));
	// "" names the template's top object.
	EXPECT_EQ(m_fixture.Get<Probe>("Effect/Spark")->target.Get(), m_fixture.Find("Effect"));
	// Still the template's 3, although the copy before it was given 8. Overrides apply to the copy
	// and not to the shared template.
	EXPECT_EQ(m_fixture.Get<Probe>("Effect/Spark")->speed, 3.0f);
}

// A template may be a copy of another, dressed by overrides that add
// components and children deep inside it; their paths are the file's own.
TEST_F(SceneLoaderTest, ATemplateCopyCanAddToObjectsInsideTheCopy)
{
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [{"template": "templates/Variant.json"}]})"))
	    << m_fixture.GetError();
	// Variant is a copy of Effect under a new name, so Spark is reached through the new top
	// object.
	Probe* spark = m_fixture.Get<Probe>("Variant/Spark");
	ASSERT_NE(spark, nullptr);
	EXPECT_EQ(spark->speed, 5.0f);
	EXPECT_EQ(spark->target.Get(), m_fixture.Find("Variant")) << "the copied template's own reference";
	ASSERT_NE(m_fixture.Get<datatest::Marker>("Variant/Spark"), nullptr);
	EXPECT_EQ(m_fixture.Get<datatest::Marker>("Variant/Spark")->id, 4);
	Probe* glow = m_fixture.Get<Probe>("Variant/Spark/Glow");
	ASSERT_NE(glow, nullptr);
	// Glow was added by the override, and its reference is resolved against the finished copy,
	// where Spark already exists under the new name.
	EXPECT_EQ(glow->target.Get(), m_fixture.Find("Variant/Spark"));
	// Values that the variant does not override come through from the template it copies.
	EXPECT_EQ(m_fixture.Get<Probe>("Variant")->label, "effect");
}

TEST_F(SceneLoaderTest, InstantiateCopiesATemplateAtAPoseUnderAParent)
{
	std::string error;
	// The loader hands back a template that can be instantiated many times. On failure the result
	// is empty and error says why.
	const auto holder = m_fixture.GetLoader().LoadTemplate("templates/Holder.json", error);
	ASSERT_TRUE(holder) << error;
	eng::Scene& scene = m_fixture.GetScene();
	eng::SceneObject& parent = scene.CreateObject("Parent");
	parent.SetPosition({10, 0, 0});

	// The pose is in world space. The parent stands at x = 10, yet the copy must end up at (0, 0,
	// 5) and not at (10, 0, 5).
	eng::SceneObject& a = scene.Instantiate(*holder, {0, 0, 5}, eng::Quat::Euler(0, 90, 0), &parent);
	// Without a parent the copy goes to the top of the scene.
	eng::SceneObject& b = scene.Instantiate(*holder, {0, 0, -5}, eng::Quat::Identity());
	EXPECT_EQ(a.GetParent(), &parent);
	ExpectNear(a.GetPosition(), {0, 0, 5});
	ExpectNear(a.Forward(), {1, 0, 0});
	EXPECT_EQ(b.GetParent(), nullptr);

	// Each copy's references point into that copy; nested copies keep their overrides.
	Probe* innerA = a.Find("Inner")->GetComponent<Probe>();
	Probe* innerB = b.Find("Inner")->GetComponent<Probe>();
	// Two copies are alive at once, so a reference stored as a pointer into the template or into
	// the first copy would show up here.
	EXPECT_EQ(innerA->other.Get(), a.Find("Inner/Spark")->GetComponent<Probe>());
	EXPECT_EQ(innerB->other.Get(), b.Find("Inner/Spark")->GetComponent<Probe>());
	EXPECT_EQ(a.Find("Inner/Spark")->GetComponent<Probe>()->speed, 7.0f);
	// Create sees resolved references after Instantiate too, just as it does after a scene load.
	EXPECT_EQ(innerA->targetNameAtCreate, "Spark");
	// The template a field names is loaded with it, ready to copy again.
	Probe* top = a.GetComponent<Probe>();
	ASSERT_TRUE(top->effect);
	eng::SceneObject& spawned = scene.Instantiate(*top->effect, {}, eng::Quat::Identity(), &a);
	// The copy takes its name from the template and its place from the parent passed in.
	EXPECT_EQ(spawned.GetPath(), "Parent/Holder/Effect");
}

// One faulty scene and the pieces its message must contain. Pieces are used instead of the whole
// text, so parts that depend on the machine, such as the data folder, can be left out.
struct BadCase
{
	// Ends up in the test's name, so it must be unique and hold letters, digits and underscores
	// alone.
	const char* label;
	const char* scene;
	std::vector<const char*> expected; ///< pieces the one message must hold
};

class SceneLoaderBadData : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase>
{
};

TEST_P(SceneLoaderBadData, StopsTheLoadWithOneClearMessage)
{
	const BadCase& bad = GetParam();
	// The scene before stays as it was.
	ASSERT_TRUE(m_fixture.LoadSceneText(R"({"objects": [{"name": "Before"}]})"));
	// The second argument is just the name that messages use, since the scene's text is passed in
	// directly.
	EXPECT_FALSE(m_fixture.LoadSceneText(bad.scene, "scenes/Bad.json"));
	const std::string& message = m_fixture.GetError();
	for (const char* piece : bad.expected)
		EXPECT_NE(message.find(piece), std::string::npos) << "missing '" << piece << "' in: " << message;
	// A message may quote parts of the data, some of which spans several lines here, but must
	// still be a single line.
	EXPECT_EQ(message.find('\n'), std::string::npos) << message;
	// A failed load must not take down the running scene, so the object from the first load is
	// still there.
	EXPECT_NE(m_fixture.Find("Before"), nullptr);
}

const std::string cBadScene = "scenes/Bad.json: ";

// Where a fault is reported depends on where it was written. A wrong value in an override names
// scenes/Bad.json and the object's path in the scene, while a broken template names the template's
// own file. UnknownField also expects the word "speed", so the message has to mention the real
// field beside the mistyped one. OutOfRange uses 256, one more than the field holds. The function
// at the end makes the labels the test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderBadData,
    ::testing::Values(
        BadCase{"MalformedJson",
                "{\"objects\": [\n  {\"name\": \"A\",}\n]}",
                {"scenes/Bad.json: malformed JSON at line 2"}},
        BadCase{"UnknownComponent",
                R"({"objects": [{"name": "A", "children": [{"name": "B",
			"components": [{"type": "Nope"}]}]}]})",
                {"scenes/Bad.json: object 'A/B': unknown component 'Nope'"}},
        BadCase{"UnknownField",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "sped": 1}]}]})",
                {"scenes/Bad.json: object 'A', component 'Probe', field 'sped': unknown field", "speed"}},
        BadCase{"WrongType",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": "fast"}]}]})",
                {"scenes/Bad.json: object 'A', component 'Probe', field 'speed': expected a number"}},
        BadCase{"FractionForInteger",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
                {"field 'count': expected a whole number"}},
        BadCase{"OutOfRange",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "small": 256}]}]})",
                {"field 'small': number out of range [0, 255]"}},
        BadCase{"WrongListElement",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe",
			"weights": [1, true]}]}]})",
                {"object 'A', component 'Probe', field 'weights[1]': expected a number"}},
        BadCase{"DanglingObjectReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe",
			"target": "A/Missing"}]}]})",
                {"field 'target': no object 'A/Missing' at the top of the scene"}},
        BadCase{"ReferenceToAComponentOfAnotherType",
                R"({"objects": [{"name": "A", "components": [
			{"type": "Probe", "other": "B"}]}, {"name": "B", "components": [{"type": "Marker"}]}]})",
                {"field 'other': no fitting component on 'B'"}},
        BadCase{"NamedComponentOfAnotherType",
                R"({"objects": [{"name": "A", "components": [
			{"type": "Probe", "other": {"path": "B", "component": "Marker"}}]},
			{"name": "B", "components": [{"type": "Marker"}]}]})",
                {"field 'other': component 'Marker' on 'B' does not fit this field"}},
        BadCase{"UnknownLayerInMask",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe",
			"mask": ["Rukkus", "Nowhere"]}]}]})",
                {"field 'mask[1]': unknown layer 'Nowhere'"}},
        BadCase{"UnknownObjectLayer",
                R"({"objects": [{"name": "A", "layer": "Lava"}]})",
                {"object 'A': unknown layer 'Lava'"}},
        BadCase{"BadTransform",
                R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                {"object 'A': \"position\": expected [x, y, z]"}},
        BadCase{"UnknownObjectKey",
                R"({"objects": [{"name": "A", "postion": [1, 2, 3]}]})",
                {"object 'A': unknown key 'postion'"}},
        BadCase{"MissingTemplateFile",
                R"({"objects": [{"template": "templates/Gone.json", "name": "G"}]})",
                {"object 'G'", "templates/Gone.json: cannot open the file"}},
        BadCase{"BrokenTemplate",
                R"({"objects": [{"template": "templates/Broken.json"}]})",
                {"templates/Broken.json: malformed JSON at line 1"}},
        BadCase{"TemplateContainingItself",
                R"({"objects": [{"template": "templates/Loop.json"}]})",
                {"templates/Loop.json: the template contains itself"}},
        BadCase{"OverrideOfAMissingObject",
                R"({"objects": [{"template": "templates/Effect.json",
			"overrides": {"Spork": {"Probe": {"speed": 1}}}}]})",
                {"object 'Effect': override: no object 'Spork'"}},
        BadCase{"OverrideAddingAChildThatIsNoList",
                R"({"objects": [{"template": "templates/Effect.json",
			"overrides": {"Spark": {"children": {"name": "Glow"}}}}]})",
                {"scenes/Bad.json: object 'Effect/Spark': \"children\" must be a list"}},
        BadCase{"OverrideWithAWrongValue",
                R"({"objects": [{"template": "templates/Effect.json",
			"overrides": {"Spark": {"Probe": {"speed": [1]}}}}]})",
                {"scenes/Bad.json: object 'Effect/Spark', component 'Probe', field 'speed': expected a number"}},
        BadCase{"MissingDataFile",
                R"({"objects": [{"name": "W", "components": [{"type": "Painter",
			"clip": "sounds/none.wav"}]}]})",
                {"object 'W', component 'Painter', field 'clip': no file 'sounds/none.wav'"}},
        BadCase{"ModuleCodecRefusal",
                R"({"objects": [{"name": "W", "components": [{"type": "Painter",
			"paint": "red"}]}]})",
                {"field 'paint': expected a colour \"#rrggbb\""}},
        BadCase{"NotASceneFile", R"([1, 2])", {"scenes/Bad.json: a scene file holds an object"}}),
    [](const ::testing::TestParamInfo<BadCase>& param) { return param.param.label; });

TEST_F(SceneLoaderTest, AMissingSceneFileIsNamed)
{
	EXPECT_FALSE(m_fixture.LoadSceneFile("scenes/Nowhere.json"));
	// The message gives the full path that was tried, which tells a wrong data folder from a wrong
	// file name.
	EXPECT_EQ(m_fixture.GetError(), std::string(RK_TEST_DATA_DIR) + "/scenes/Nowhere.json: cannot open the file");
}

TEST_F(SceneLoaderTest, ABadTemplateNamesItsOwnFileAndPath)
{
	// No scene is involved: the template's text is loaded under a name of its own, and that name
	// must lead the message.
	const auto loaded = m_fixture.LoadTemplateText(R"({"name": "Gun", "children": [{"name": "Barrel",
		"components": [{"type": "Probe", "target": "Muzzle"}]}]})",
	                                               "weapons/Gun.json");
	EXPECT_FALSE(loaded);
	// Inside a template, paths are searched for under its top object, so the message says "under
	// 'Gun'" where a scene's message speaks of the top of the scene.
	EXPECT_EQ(m_fixture.GetError(), "weapons/Gun.json: object 'Gun/Barrel', component 'Probe', field 'target': "
	                                "no object 'Muzzle' under 'Gun'");
}

} // namespace
