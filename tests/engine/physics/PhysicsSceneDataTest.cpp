// Physics components built from scene data, and their bad values.

#include "eng/ConfigurableJoint.h"
#include "eng/PhysicsWorld.h"
#include "eng/RigidBody.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

// Feeds JSON scene text through the physics component registry and checks both ends of the load:
// good data becomes a working driven joint, and bad data is refused with an error that names the
// field. Each test gets a fresh instance with its own engine, and physics is installed in it
// before any scene is loaded. Within one test the loads share that engine and one error text, so
// the error has to be read before the next load replaces it.
struct PhysicsSceneData : testing::Test
{
	// Must stay declared above fixture: members are initialised in declaration order, and fixture
	// is constructed from this registry.
	ComponentRegistry registry = []
	{
		ComponentRegistry r;
		RegisterPhysicsComponents(r);
		return r;
	}();
	support::SceneFixture fixture{registry};

	PhysicsSceneData() { InstallPhysics(fixture.GetEngine()); }
};

} // namespace

TEST_F(PhysicsSceneData, ALimbFromSceneDataIsDrivenToItsTarget)
{
	// Mixes the accepted spellings on purpose: a limit as a bare number (-120) and as an object
	// ({"limit": 120}), a motion as a name and as the number 0, which must read as Locked. The hip
	// is kinematic, so the drive turns the thigh and not its parent, and the 100° target lies
	// inside the ±120° twist limit.
	ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [
		{"name": "Hip", "position": [0, 1, 0], "components": [
			{"type": "RigidBody", "mass": 8, "isKinematic": true},
			{"type": "CapsuleCollider", "radius": 0.06, "height": 0.3, "center": [0, 0.15, 0]}],
		 "children": [{"name": "Thigh", "components": [
			{"type": "RigidBody", "mass": 4, "collisionDetection": "Continuous"},
			{"type": "CapsuleCollider", "radius": 0.06, "height": 0.4, "center": [0, -0.2, 0]},
			{"type": "ConfigurableJoint", "connectedBody": "Hip", "axis": [1, 0, 0], "secondaryAxis": [0, 1, 0],
			 "angularXMotion": "Limited", "lowAngularXLimit": -120, "highAngularXLimit": {"limit": 120},
			 "angularYMotion": "Locked", "angularZMotion": 0, "targetRotation": [100, 0, 0],
			 "slerpDrive": {"positionSpring": 30000, "positionDamper": 1000}}]}]}
	]})"))
	    << fixture.GetError();

	auto* joint = fixture.Get<ConfigurableJoint>("Hip/Thigh");
	ASSERT_NE(joint, nullptr);
	EXPECT_EQ(joint->angularXMotion, EJointMotion::Limited);
	EXPECT_EQ(joint->angularZMotion, EJointMotion::Locked);
	EXPECT_EQ(joint->highAngularXLimit.limit, 120.0f);
	EXPECT_EQ(joint->slerpDrive.positionSpring, 30000.0f);
	// The scene text gives no maximumForce, so this checks that an omitted key leaves the drive's
	// force unlimited.
	EXPECT_EQ(joint->slerpDrive.maximumForce, std::numeric_limits<float>::infinity());
	EXPECT_EQ(joint->connectedBody.Get(), fixture.Get<RigidBody>("Hip"));

	fixture.GetTestEngine().Simulate(1.5f);
	// A thigh swung forward by an angle a from hanging points at z = sin a. The 100° target gives
	// about 0.98, and the 0.95 bound accepts roughly 72° to 108°.
	const Vec3 thigh = fixture.Find("Hip/Thigh")->GetRotation() * Vec3::Down();
	EXPECT_GT(thigh.z, 0.95f) << "raised forward";
}

TEST_F(PhysicsSceneData, BadPhysicsValuesNameTheField)
{
	EXPECT_FALSE(fixture.LoadSceneText(R"({"objects": [{"name": "Limb", "components": [
		{"type": "ConfigurableJoint", "xMotion": "Sideways"}]}]})"));
	EXPECT_NE(fixture.GetError().find("xMotion"), std::string::npos) << fixture.GetError();
	EXPECT_FALSE(fixture.LoadSceneText(R"({"objects": [{"name": "Limb", "components": [
		{"type": "ConfigurableJoint", "slerpDrive": {"positionSpring": -5}}]}]})"));
	// The faulty key is positionSpring inside the drive, but the check asks only for the outer
	// field's name.
	EXPECT_NE(fixture.GetError().find("slerpDrive"), std::string::npos) << fixture.GetError();
}

// Values that load but blow the simulation up, or make no physical sense,
// stop the load with one line naming the file, the object and the field.
TEST_F(PhysicsSceneData, ValuesOutsidePhysicalRangesNameTheField)
{
	struct Case
	{
		// Pasted straight after the name, so a non-empty fragment has to begin with its own comma.
		const char* object;     ///< the object's keys after its name
		// Written without a leading comma; the loop adds one only when there is something to
		// append, as a trailing comma would not be valid JSON.
		const char* components; ///< added to a body with a capsule
		// Matched as a substring, so a row may leave out the component name or the offending
		// value.
		const char* expected;
	};
	const Case cases[] = {
	    {"", R"({"type": "RigidBody", "mass": 0})",
	     "component 'RigidBody', field 'mass': must be 0.01 to 10000 kg, not 0"},
	    {"", R"({"type": "RigidBody", "mass": -1})", "field 'mass': must be 0.01 to 10000 kg, not -1"},
	    {"", R"({"type": "RigidBody", "mass": 1e-6})", "field 'mass': must be 0.01 to 10000 kg, not 1e-06"},
	    {"", R"({"type": "RigidBody", "mass": 1e9})", "field 'mass': must be 0.01 to 10000 kg, not 1e+09"},
	    {"", R"({"type": "BoxCollider", "size": [1, 0, 1]})",
	     "component 'BoxCollider', field 'size': each of x, y, z must be 0.001 to 1000 m, not y = 0"},
	    {"", R"({"type": "BoxCollider", "size": [-1, 1, 1]})", "field 'size': each of x, y, z must be 0.001 to 1000 m"},
	    {"", R"({"type": "BoxCollider", "size": [1e6, 1, 1]})",
	     "field 'size': each of x, y, z must be 0.001 to 1000 m"},
	    {"", R"({"type": "SphereCollider", "radius": 0})", "field 'radius': must be 0.001 to 1000 m, not 0"},
	    {"", R"({"type": "CapsuleCollider", "radius": 1e6})", "field 'radius': must be 0.001 to 1000 m"},
	    {"", R"({"type": "CapsuleCollider", "height": -0.5})", "field 'height': must be 0 to 1000 m, not -0.5"},
	    {"", R"({"type": "SphereCollider", "center": [3.4e38, 0, 0]})",
	     "field 'center': each of x, y, z must be -1000 to 1000 m, not x = 3.4e+38"},
	    {"", R"({"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1e6]], "indices": [0, 1, 2]})",
	     "field 'vertices': point 2: each of x, y, z must be -1000 to 1000 m"},
	    {"", R"({"type": "ConfigurableJoint", "anchor": [1e6, 0, 0]})", "field 'anchor': each of x, y, z"},
	    {"", R"({"type": "FixedJoint", "connectedAnchor": [0, -2e3, 0]})", "field 'connectedAnchor': each of x, y, z"},
	    {"", R"({"type": "ConfigurableJoint", "connectedBody": "Part"})",
	     "component 'ConfigurableJoint', field 'connectedBody': a joint cannot connect its own body to itself"},
	    {R"(, "scale": [0, 1, 1])", "",
	     "object 'Part': \"scale\": the size of each of x, y, z must be 0.001 to 1000, not x = 0"},
	    {R"(, "position": [0, 1e6, 0])", "", "object 'Part': \"position\": each of x, y, z must be -10000 to 10000 m"},
	};
	for (const Case& c : cases)
	{
		// All rows share the same assertions, so the trace is what tells which row failed.
		SCOPED_TRACE(c.expected);
		const std::string scene = std::string(R"({"objects": [{"name": "Part")") + c.object + R"(, "components": [
			{"type": "RigidBody"}, {"type": "CapsuleCollider", "radius": 0.1, "height": 0.5})" +
		                          (*c.components != '\0' ? std::string(", ") + c.components : "") + "]}]}";
		EXPECT_FALSE(fixture.LoadSceneText(scene, "scenes/Bad.json"));
		const std::string& error = fixture.GetError();
		// rfind from position 0 can match only at the very start, so the message must open with
		// the file and the object.
		EXPECT_EQ(error.rfind("scenes/Bad.json: object 'Part'", 0), 0u) << error;
		EXPECT_NE(error.find(c.expected), std::string::npos) << error;
		EXPECT_EQ(error.find('\n'), std::string::npos);
	}
	// A joint on another object may connect this one's body.
	EXPECT_TRUE(fixture.LoadSceneText(R"({"objects": [
		{"name": "Part", "components": [{"type": "RigidBody", "mass": 0.01}, {"type": "SphereCollider", "radius": 0.001}]},
		{"name": "Other", "components": [{"type": "RigidBody", "mass": 10000},
			{"type": "ConfigurableJoint", "connectedBody": "Part", "anchor": [1000, 0, -1000]}]}]})"))
	    << fixture.GetError();
}
