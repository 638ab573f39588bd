// The sandbox as it starts, with the pistol (or the rifle) chosen in the
// shop: the aiming cross lies on the dummy ahead, so holding the right mouse
// button fires at it through the same devices a player uses.

#include "body/RK_State.h"
#include "damage/RK_Health.h"
#include "motion/JointPose.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"

#include "eng/Camera.h"
#include "eng/Input.h"
#include "eng/PreferencesStore.h"
#include "eng/Screen.h"
#include "eng/UiElement.h"
#include "eng/UiSystem.h"
#include "game/body/FighterWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr int cStepsPerSecond = 50;
constexpr int cPistol = 6;
constexpr int cRifle = 7;

/// The sandbox with the profile's weapon in the player's right hand, settled.
class ArmedSandbox
{
public:
	explicit ArmedSandbox(int chosenWeapon)
	{
		m_profile.SetInt("CHOOSENWEAPON", chosenWeapon);
		world.LoadFile("scenes/Sandbox.json");
		world.Steps(cStepsPerSecond);
	}
	void HoldFire(bool held)
	{
		support::TestEngine& devices = world.Fixture().GetTestEngine();
		held ? devices.Press(eng::EKey::MouseRight) : devices.Release(eng::EKey::MouseRight);
	}
	Rukkus::RK_Dependencies& Dummy() { return world.Fighter("EnemyAhead"); }
	float DummyHealth() { return Dummy().health->playerHealth; }
	int CutOffParts()
	{
		int count = 0;
		for (size_t k = 1; k < Rukkus::cBodyPartCount; ++k)
			count += Rukkus::JointPose::IsConnected(Dummy().player->playerJoints[k]) ? 0 : 1;
		return count;
	}

	gametest::FighterWorld world;

private:
	eng::PreferencesStore m_profile;
};

// Every pistol shot at the dummy's chest lowers its health by the trunk's 30
// (by another region's damage once the hits have shoved it about) until it
// dies. The cross, left hidden by the pistol the fighter starts with, shows
// as it aims.
TEST(SandboxGuns, HeldFireWithThePistolShootsTheDummyAheadDead)
{
	ArmedSandbox sandbox(cPistol);
	const Rukkus::RK_WeaponAttributes* pistol = sandbox.world.Fighter("Player").weapons->HeldWeapon(false);
	ASSERT_NE(pistol, nullptr);
	ASSERT_EQ(pistol->GetSceneObject().name, "Pistol");
	EXPECT_FALSE(sandbox.world.Fixture().Find("HUD/AimCross")->IsActiveSelf());

	sandbox.HoldFire(true);
	std::vector<float> drops;
	float health = sandbox.DummyHealth();
	for (int frame = 0; frame < 3 * cStepsPerSecond && sandbox.Dummy().state->isAlive; ++frame)
	{
		sandbox.world.Steps(1);
		if (sandbox.DummyHealth() != health)
			drops.push_back(health - sandbox.DummyHealth());
		health = sandbox.DummyHealth();
	}
	ASSERT_FALSE(drops.empty());
	EXPECT_FLOAT_EQ(drops.front(), 30.0f) << "the first shot strikes the chest under the cross";
	for (const float drop : drops)
		EXPECT_TRUE(drop == 30.0f || drop == 10.0f || drop == 100.0f) << drop;
	EXPECT_LE(health, 0.0f);
	EXPECT_FALSE(sandbox.Dummy().state->isAlive);
	EXPECT_GE(drops.size(), 2u);
	EXPECT_TRUE(sandbox.world.Fixture().Find("HUD/AimCross")->IsActiveSelf());
}

// With the cross moved up onto the dummy's head, the first shot kills it at
// full health.
TEST(SandboxGuns, APistolShotInTheHeadKillsTheDummyAtFullHealth)
{
	ArmedSandbox sandbox(cPistol);
	sandbox.world.Fixture().Find("HUD/AimCross")->GetComponent<eng::UiElement>()->position = {-93.5f, 69.5f};
	sandbox.HoldFire(true);
	sandbox.world.Steps(1);
	EXPECT_FLOAT_EQ(sandbox.DummyHealth(), 0.0f);
	sandbox.world.Steps(2);
	EXPECT_FALSE(sandbox.Dummy().state->isAlive);
}

// The rifle fires bursts that cut off what they strike.
TEST(SandboxGuns, HeldFireWithTheRifleCutsPartsOffTheDummy)
{
	ArmedSandbox sandbox(cRifle);
	sandbox.HoldFire(true);
	sandbox.world.Steps(cStepsPerSecond);
	EXPECT_GE(sandbox.CutOffParts(), 1);
	EXPECT_LT(sandbox.DummyHealth(), 100.0f);
}

/// How far a point lies from a ray's line, metres.
float OffRay(const eng::Ray& ray, eng::Vec3 point)
{
	const eng::Vec3 along = point - ray.origin;
	return (along - ray.direction * eng::Dot(along, ray.direction)).Length();
}

// In the free camera (V), turned by the mouse to look on from the fighter's
// side, a shot goes where the cross on the screen points. The player holds
// fire and steers the cross onto the dummy's chest as the free camera shows
// it, as a player would with the mouse, and the shots hit the dummy. The
// point aimed at lies on the ray through the cross of the camera on the
// screen (within a millimetre: the same ray, cast again), metres from the
// hidden follow camera's ray through the same pixel. While the gun aims, the
// mouse moves the cross and the free camera holds still.
TEST(SandboxGuns, InTheFreeCameraAShotGoesWhereTheCrossOnTheScreenPoints)
{
	ArmedSandbox sandbox(cPistol);
	gametest::FighterWorld& world = sandbox.world;
	support::TestEngine& devices = world.Fixture().GetTestEngine();
	world.Hold(eng::EKey::V, 1);
	const eng::Camera* seen = eng::Camera::GetMain(world.GetScene());
	ASSERT_NE(seen, nullptr);
	ASSERT_EQ(seen->GetSceneObject().name, "Free Camera");
	for (int frame = 0; frame < 25; ++frame)
	{
		devices.MoveMouse({10, 3});
		world.Steps(1);
	}
	world.Steps(2 * cStepsPerSecond);
	const eng::RigidBody& chest = *world.Fighter("Player").player->bodyUpperPhysics;
	auto bearing = [&]
	{
		const eng::Vec3 from = seen->GetSceneObject().GetPosition() - chest.GetPosition();
		return std::atan2(from.x, from.z) * 57.2958f;
	};
	const float orbited = bearing();
	EXPECT_GT(std::fabs(std::remainder(orbited - 180.0f, 360.0f)), 30.0f) << "turned away from behind the fighter";

	sandbox.HoldFire(true);
	world.Steps(3);
	const eng::UiElement& cross = *world.Fixture().Find("HUD/AimCross")->GetComponent<eng::UiElement>();
	const eng::RigidBody& target = *sandbox.Dummy().player->bodyUpperPhysics;
	const eng::Vec2 screen = eng::Screen::GetSize();
	for (int frame = 0; frame < cStepsPerSecond && sandbox.DummyHealth() == 100.0f; ++frame)
	{
		const eng::Vec3 at = seen->WorldToScreenPoint(target.GetPosition(), screen);
		const eng::Vec2 gap = eng::Vec2{at.x, at.y} - eng::UiSystem::Locate(cross, screen).Center();
		devices.MoveMouse(gap.Length() > 15.0f ? gap.Normalized() * 15.0f : gap);
		world.Steps(1);
	}
	EXPECT_LT(sandbox.DummyHealth(), 100.0f) << "shot where the free camera shows it";
	EXPECT_NEAR(bearing(), orbited, 1.0f) << "held still while the mouse aimed";

	const eng::Vec2 pixel = eng::UiSystem::Locate(cross, screen).Center();
	const eng::Vec3 aimed = world.Fighter("Player").weapons->shootDir;
	EXPECT_LT(OffRay(seen->ScreenPointToRay(pixel, screen), aimed), 0.001f);
	const eng::Camera& follow = *world.Fixture().Find("Main Camera")->GetComponent<eng::Camera>();
	EXPECT_GT(OffRay(follow.ScreenPointToRay(pixel, screen), aimed), 1.0f);
}

} // namespace
