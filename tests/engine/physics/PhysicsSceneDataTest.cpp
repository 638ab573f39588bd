// Physics components built from scene data, and their bad values.

#include "eng/ConfigurableJoint.h"
#include "eng/PhysicsWorld.h"
#include "eng/RigidBody.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

struct PhysicsSceneData : testing::Test
{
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
	EXPECT_EQ(joint->slerpDrive.maximumForce, std::numeric_limits<float>::infinity());
	EXPECT_EQ(joint->connectedBody.Get(), fixture.Get<RigidBody>("Hip"));

	fixture.GetTestEngine().Simulate(1.5f);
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
	EXPECT_NE(fixture.GetError().find("slerpDrive"), std::string::npos) << fixture.GetError();
}
