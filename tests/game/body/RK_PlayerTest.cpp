/*
 * Checks the joint drives that a fighter's RK_Player holds right after a scene load, before any
 * step has run. One test compares records, live joints and presets with fixed numbers; the other
 * overrides two values in the scene text and looks for changes in just the records they belong to.
 */
#include "body/RK_Player.h"

#include "FighterWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using Rukkus::DriveRecord;
using Rukkus::EBodyPart;
using Rukkus::RK_Player;

constexpr float cInf = std::numeric_limits<float>::infinity();

struct StandingDrive
{
	EBodyPart part;
	float spring;
	float damper;
};

TEST(RK_Player, CreationPutsEveryJointOnItsStandingDrive)
{
	gametest::FighterWorld world;
	world.LoadArenaWithFighter(true);
	RK_Player& player = *world.Fighter("Fighter").player;

	const StandingDrive expected[] = {
	    {EBodyPart::Root, 60000, 1000},     {EBodyPart::BodyLower, 15000, 1000}, {EBodyPart::BodyUpper, 10000, 1000},
	    {EBodyPart::Head, 500, 100},        {EBodyPart::ArmLeft, 5000, 500},     {EBodyPart::ArmRight, 5000, 500},
	    {EBodyPart::HandLeft, 5000, 500},   {EBodyPart::HandRight, 5000, 500},   {EBodyPart::LegLeft, 30000, 1000},
	    {EBodyPart::LegRight, 30000, 1000}, {EBodyPart::FootLeft, 30000, 1000},  {EBodyPart::FootRight, 30000, 1000},
	};
	for (const StandingDrive& drive : expected)
	{
		// The stored record and the joint's own drive are checked apart, since a correct record
		// could still have failed to reach its joint.
		const DriveRecord record{drive.spring, drive.damper, cInf};
		const auto name = RK_Player::Fields(drive.part).name;
		EXPECT_EQ(player.Drive(drive.part), record) << name;
		ASSERT_NE(player.Joint(drive.part), nullptr) << name;
		EXPECT_EQ(player.Joint(drive.part)->slerpDrive, record) << name;
	}

	EXPECT_EQ(player.noJointDrive, (DriveRecord{0, 0, cInf}));
	EXPECT_EQ(player.armsPoseJointDrive, (DriveRecord{30000, 1000, cInf}));
	EXPECT_EQ(player.armsRelaxJointDrive, (DriveRecord{500, 100, cInf}));
	EXPECT_EQ(player.bodyPoseJointDrive, (DriveRecord{30000, 1000, cInf}));
	EXPECT_EQ(player.grabJointDrive, (DriveRecord{1500, 250, cInf}));
	EXPECT_EQ(player.ragdollJointDrive, (DriveRecord{500, 50, cInf}));

	// The size is asserted first because entries up to 11 are read below. The list has to follow
	// the numbering of EBodyPart, with the root at 0 and the right foot at 11, as the loop turns
	// an index straight into a part.
	ASSERT_EQ(player.playerJoints.size(), 12u);
	for (size_t i = 0; i < player.playerJoints.size(); ++i)
		EXPECT_EQ(player.playerJoints[i].Get(), player.Joint(static_cast<EBodyPart>(i))) << i;
	EXPECT_EQ(player.playerJoints[0].Get(), player.rootJoint.Get());
	EXPECT_EQ(player.playerJoints[11].Get(), player.footRightJoint.Get());
}

TEST(RK_Player, SceneValuesChangeOnlyTheirOwnRecord)
{
	gametest::FighterWorld world;
	// Each override names one half of a drive: the lower body gets damper 300 and keeps spring
	// 15000, and the limp preset gets spring 7 and keeps damper 0.
	world.LoadText(R"({"objects": [{"template": "fighters/Fighter.json", "name": "Fighter",
		"overrides": {"": {"RK_Player": {"bodyLowerDamper": 300, "noSpring": 7}}}}]})");
	RK_Player& player = *world.Fighter("Fighter").player;

	EXPECT_EQ(player.bodyLowerJoint->slerpDrive, (DriveRecord{15000, 300, cInf}));
	EXPECT_EQ(player.bodyUpperJoint->slerpDrive, (DriveRecord{10000, 1000, cInf}));
	EXPECT_EQ(player.noJointDrive, (DriveRecord{7, 0, cInf}));
}

} // namespace
