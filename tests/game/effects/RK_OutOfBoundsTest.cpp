// Falling off the arena: a living fighter is brought back to the reset point,
// a dead enemy is switched off, and loose objects are put back.

#include "effects/RK_OutOfBounds.h"

#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RK_Camera.h"
#include "core/CointainerManager.h"
#include "damage/RK_Dismemberment.h"
#include "effects/RK_Sound.h"

#include "eng/Camera.h"
#include "eng/Input.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "game/body/FighterWorld.h"
#include "game/control/AttackWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace
{

constexpr int cStepsPerSecond = 50;

/// A 4 m floor around the reset point at the origin, a camera, and one
/// fighter placed 6 m off the floor's edge so that it falls; with a partner,
/// a second fighter falls beside it, 0.6 m away, whose snapshot nothing writes.
struct Ledge
{
	explicit Ledge(bool isPlayer, const std::string& fighterOverrides = "", bool withPartner = false)
	{
		char fighter[768];
		std::snprintf(fighter, sizeof fighter,
		              R"({"template": "fighters/Fighter.json", "name": "Faller", "tag": "%s", "position": [8, 0, 0],
		                  "overrides": {"": {"RK_Inputs": {"simpleAI": %s, "isMobileMode": true},
		                                     "RK_Health": {"isEnemy": false}, "RK_Camera": {"enabled": %s}%s}}})",
		              isPlayer ? "Player" : "", isPlayer ? "false" : "true", isPlayer ? "true" : "false",
		              fighterOverrides.c_str());
		const std::string partner = withPartner ? ",\n" + gametest::FighterAt("Partner", 8.0f, 0.6f) : "";
		world.LoadText(std::string(R"({"objects": [
			{"name": "Main Camera", "tag": "MainCamera", "position": [8, 2.5, -3], "components": [{"type": "Camera"}]},
			{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
			 "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
			{"name": "Containers", "components": [{"type": "CointainerManager", "particleContainer": "Containers/Particles",
				"dismemberContainer": "Containers/Dismembered", "deathCanvas": "Containers/DeathScreen",
				"resetPos": "Containers/ResetPos", "particlePoint": "Containers/ResetParticlePoint"}],
			 "children": [{"name": "Particles"}, {"name": "Dismembered"}, {"name": "DeathScreen", "active": false},
				{"name": "ResetPos"}, {"name": "ResetParticlePoint", "position": [0, 1, 0]}]},
			)") + fighter +
		               partner + "]}");
		world.Steps(1);
	}
	Rukkus::RK_Dependencies& Faller() { return world.Fighter("Faller"); }
	eng::Vec3 Hips() { return Faller().player->rootPhysics->GetPosition(); }
	int ResetEffects()
	{
		int count = 0;
		for (const eng::SceneObject* child : world.GetScene().FindByPath("Containers/Particles")->GetChildren())
			count += child->name == "ResetEffect" ? 1 : 0;
		return count;
	}
	/// Steps until the hips come back above the reset height or time runs out;
	/// `beforeReset` gets the camera's offset from the hips in the last step of the fall.
	bool FallUntilReset(eng::Vec3& beforeReset)
	{
		const eng::SceneObject& camera = eng::Camera::GetMain(world.GetScene())->GetSceneObject();
		bool fell = false;
		for (int step = 0; step < 4 * cStepsPerSecond; ++step)
		{
			const eng::Vec3 offset = camera.GetPosition() - Hips();
			world.Steps(1);
			fell = fell || Hips().y < -15.0f;
			if (fell && Hips().y > 0.0f)
				return true;
			beforeReset = offset;
		}
		return false;
	}

	gametest::FighterWorld world;
};

TEST(RK_OutOfBounds, AFallenFighterIsPutBackStandingOverTheResetPointWithItsCamera)
{
	Ledge ledge(true);
	const eng::SceneObject& camera = eng::Camera::GetMain(ledge.world.GetScene())->GetSceneObject();
	eng::Vec3 fallingOffset;
	ASSERT_TRUE(ledge.FallUntilReset(fallingOffset));
	EXPECT_LT(eng::Distance(ledge.Hips(), {0.0f, 1.05f, 0.0f}), 0.3f) << "hips at standing height over the point";
	// This camera keeps its height (it follows x and z only), so only its
	// horizontal offset from the hips carries over.
	const eng::Vec3 offset = camera.GetPosition() - ledge.Hips();
	EXPECT_NEAR(offset.x, fallingOffset.x, 0.5f) << "the camera came along";
	EXPECT_NEAR(offset.z, fallingOffset.z, 0.5f);
	EXPECT_LT(std::fabs(offset.y), 5.0f) << "at its own height, not 20 m above";
	EXPECT_EQ(ledge.ResetEffects(), 1);

	Rukkus::RK_Player& rig = *ledge.Faller().player;
	EXPECT_FALSE(rig.rootPhysics->isKinematic) << "let go again";
	EXPECT_TRUE(rig.playerContainer->isKinematic) << "the container keeps its own kind";
	ledge.world.Steps(2 * cStepsPerSecond);
	EXPECT_GT(ledge.Hips().y, 0.3f) << "it lies or stands on the floor instead of falling again";
}

// Two fighters that fall off together are put back a step or two apart in
// time: the second is placed clear of the first instead of inside it, and
// both stand.
TEST(RK_OutOfBounds, FightersThatFallTogetherComeBackApartAndStanding)
{
	Ledge ledge(true, "", true);
	const eng::RigidBody& partnerHips = *ledge.world.Fighter("Partner").player->rootPhysics;
	eng::Vec3 ignored;
	ASSERT_TRUE(ledge.FallUntilReset(ignored));
	for (int step = 0; step < 5 && partnerHips.GetPosition().y < 0.0f; ++step)
		ledge.world.Steps(1);
	ASSERT_GT(partnerHips.GetPosition().y, 0.0f) << "put back with it";
	EXPECT_EQ(ledge.ResetEffects(), 2);
	auto apart = [&]
	{
		const eng::Vec3 gap = partnerHips.GetPosition() - ledge.Hips();
		return std::hypot(gap.x, gap.z);
	};
	EXPECT_GT(apart(), 1.0f) << "placed apart";
	ledge.world.Steps(2 * cStepsPerSecond);
	EXPECT_GT(apart(), 0.9f) << "and still apart";
	for (const char* name : {"Faller", "Partner"})
	{
		const Rukkus::FighterReading reading = ledge.world.Read(name);
		EXPECT_TRUE(reading.balanced) << name;
		EXPECT_LT(reading.uprightDegrees, 15.0f) << name;
		EXPECT_NEAR(reading.Position(Rukkus::EBodyPart::Root).y, 1.05f, 0.15f) << name;
	}
}

TEST(RK_OutOfBounds, ADeadEnemyIsSwitchedOffAndADeadPlayerIsLeftFalling)
{
	for (const bool isPlayer : {false, true})
	{
		SCOPED_TRACE(isPlayer ? "player" : "enemy");
		Ledge ledge(isPlayer);
		ledge.Faller().state->isAlive = false;
		ledge.world.Steps(3 * cStepsPerSecond);
		const eng::SceneObject& top = ledge.Faller().GetSceneObject();
		EXPECT_EQ(top.IsActiveSelf(), isPlayer);
		EXPECT_EQ(ledge.ResetEffects(), 0);
	}
}

/// What every fighter took from the scene at its first frame points into the
/// scene as it is now: the shared containers, the reset pieces, the camera.
void ExpectFightersWiredToTheLiveScene(gametest::FighterWorld& world)
{
	const Rukkus::CointainerManager* containers = Rukkus::CointainerManager::GetInstance();
	ASSERT_NE(containers, nullptr);
	ASSERT_NE(containers->resetPos, nullptr) << "the scene's containers, not a fresh empty instance";
	for (const char* name : {"Player", "EnemyAhead"})
	{
		SCOPED_TRACE(name);
		const Rukkus::RK_Dependencies& fighter = world.Fighter(name);
		EXPECT_EQ(fighter.outOfBound->resetPoint, containers->resetPos);
		EXPECT_EQ(fighter.outOfBound->particlePoint, containers->particlePoint);
		EXPECT_EQ(fighter.outOfBound->resetAudioSource, containers->resetAudio);
		EXPECT_EQ(fighter.state->particleContainer, containers->particleContainer);
		EXPECT_EQ(fighter.dismember->dismemberContainer, containers->dismemberContainer);
		EXPECT_EQ(fighter.sound->audioContainer, containers->audioContainer);
	}
	const Rukkus::RK_Dependencies& player = world.Fighter("Player");
	EXPECT_EQ(player.state->deathScreen, containers->deathCanvas);
	EXPECT_EQ(player.playerCamera->followCamera.Get(), eng::Camera::GetMain(world.GetScene()));
}

// A restart or a scene change replaces every object of the scene; what the
// fighters found at their first frame is found again, so walking off the
// edge after R still brings the player back upright at standing height
// before 3 s are out (the fall itself takes about 2.3 s), and it is fully
// balanced a moment later.
TEST(RK_OutOfBounds, AfterARestartTheFallenPlayerStillComesBackStanding)
{
	gametest::FighterWorld world;
	world.LoadListedScene("Arena");
	world.Steps(2);
	world.LoadListedScene("Sandbox");
	world.Steps(2);
	support::TestEngine& keys = world.Fixture().GetTestEngine();
	keys.Press(eng::EKey::R);
	world.Steps(1);
	keys.Release(eng::EKey::R);
	world.Steps(cStepsPerSecond / 2);
	ExpectFightersWiredToTheLiveScene(world);

	// Walk off the far edge, 20 m ahead of the reset point.
	Rukkus::RK_Dependencies& player = world.Fighter("Player");
	eng::SceneObject& top = player.GetSceneObject();
	top.SetPosition(top.GetPosition() + eng::Vec3{0.0f, 0.0f, 18.5f});
	world.Steps(cStepsPerSecond / 2);
	keys.Press(eng::EKey::W);
	const eng::RigidBody& hips = *player.player->rootPhysics;
	auto standing = [&]
	{
		const eng::Vec3 at = hips.GetPosition();
		return std::hypot(at.x, at.z) < 1.0f && std::fabs(at.y - 1.05f) < 0.15f &&
		       world.Read("Player").uprightDegrees < 15.0f;
	};
	int offTheEdge = -1;
	int back = -1;
	for (int step = 0; step < 6 * cStepsPerSecond && back < 0; ++step)
	{
		world.Steps(1);
		if (offTheEdge < 0 && hips.GetPosition().z > 20.0f)
		{
			offTheEdge = step;
			keys.Release(eng::EKey::W);
		}
		if (offTheEdge >= 0 && standing())
			back = step;
	}
	ASSERT_GE(offTheEdge, 0) << "walked off";
	ASSERT_GE(back, 0) << "never came back standing; hips at " << hips.GetPosition().y;
	EXPECT_LE(back - offTheEdge, 3 * cStepsPerSecond);
	world.Steps(2 * cStepsPerSecond);
	EXPECT_TRUE(standing());
	EXPECT_TRUE(world.Read("Player").balanced);
}

TEST(RK_ObjectOutOfBound, ALooseObjectIsPutBackOnlyWhenItHasAResetPoint)
{
	gametest::FighterWorld world;
	world.LoadText(R"({"objects": [
		{"name": "Home", "position": [0, 2, 0]},
		{"name": "Kept", "position": [0, -25, 0], "components": [{"type": "RK_ObjectOutOfBound", "objectResetPoint": "Home"}]},
		{"name": "Lost", "position": [0, -25, 0], "components": [{"type": "RK_ObjectOutOfBound"}]}]})");
	world.Steps(1);
	EXPECT_LT(eng::Distance(world.GetScene().FindByName("Kept")->GetPosition(), {0.0f, 2.0f, 0.0f}), 1e-4f);
	EXPECT_FLOAT_EQ(world.GetScene().FindByName("Lost")->GetPosition().y, -25.0f);
}

} // namespace
