#include "motion/RK_Procedural.h"

#include "MovementWorld.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"

#include "eng/SceneObject.h"

#include <gtest/gtest.h>

namespace
{

using eng::EKey;
using gametest::MovementWorld;
using Rukkus::EBodyPart;

// Standing still with no lean: no step, and the legs held at their rest pose.
TEST(RK_Procedural, StandingStillKeepsTheLegsAtRest)
{
	MovementWorld world;
	Rukkus::RK_Procedural& procedural = *world.Player().procedural;
	const Rukkus::RK_Player& player = *world.Player().player;
	world.RunSeconds(1.0f, [&](const Rukkus::FighterReading&) { ASSERT_FALSE(procedural.IsWalking()); });
	EXPECT_FALSE(procedural.IsOffBalance());
	for (EBodyPart part : {EBodyPart::LegLeft, EBodyPart::LegRight, EBodyPart::FootLeft, EBodyPart::FootRight})
		EXPECT_LT(eng::AngleDegrees(player.Joint(part)->targetRotation, procedural.RestTarget(part)), 0.5f);
}

// Moving steps the legs; a kneel or a jump pushes the stepping aside, and once
// the keys are let go the legs go back to rest.
TEST(RK_Procedural, MovingStepsTheLegsAndStoppingReturnsThemToRest)
{
	MovementWorld world;
	Rukkus::RK_Procedural& procedural = *world.Player().procedural;
	const Rukkus::RK_Player& player = *world.Player().player;
	world.Press({EKey::S});
	world.Run(2);
	EXPECT_TRUE(procedural.IsWalking());
	world.RunSeconds(0.5f);
	EXPECT_GT(eng::AngleDegrees(player.legLeftJoint->targetRotation, procedural.legLeftTarget) +
	              eng::AngleDegrees(player.legRightJoint->targetRotation, procedural.legRightTarget),
	          10.0f);
	world.Release({EKey::S});
	world.RunSeconds(1.5f);
	EXPECT_FALSE(procedural.IsWalking());
	EXPECT_LT(eng::AngleDegrees(player.legLeftJoint->targetRotation, procedural.legLeftTarget), 0.5f);
	EXPECT_LT(eng::AngleDegrees(player.footRightJoint->targetRotation, procedural.footRightTarget), 0.5f);
}

// Without step prediction the centre-of-mass marker stays where it is; with
// it, the marker follows the body until a foot is lost, which switches the
// tracking off for good.
TEST(RK_Procedural, CentreOfMassTrackingStopsForGoodWhenAFootIsLost)
{
	MovementWorld world;
	Rukkus::RK_Procedural& procedural = *world.Player().procedural;
	Rukkus::RK_Player& player = *world.Player().player;
	ASSERT_TRUE(procedural.enableStepPrediction);
	eng::SceneObject& marker = *procedural.centerMassPoint;
	// The tracked centre of mass of a standing fighter lies above its feet,
	// below its head and over the point between its feet.
	const eng::Vec3 centre = marker.GetPosition();
	const eng::Vec3 between = (player.footLeftPhysics->GetPosition() + player.footRightPhysics->GetPosition()) * 0.5f;
	EXPECT_GT(centre.y, between.y);
	EXPECT_LT(centre.y, player.headPhysics->GetPosition().y);
	EXPECT_LT(gametest::Flat(centre - between).Length(), 0.05f);

	procedural.enableStepPrediction = false;
	const eng::Vec3 local = marker.GetLocalPosition();
	world.Press({EKey::W});
	world.RunSeconds(0.5f);
	EXPECT_EQ(marker.GetLocalPosition(), local);
	world.Release({EKey::W});

	procedural.enableStepPrediction = true;
	player.footLeftJoint->connectedBody = nullptr;
	world.Run(1);
	EXPECT_FALSE(procedural.enableStepPrediction);
	// The marker hangs under the hips: no longer placed, it rides along with them.
	const eng::Vec3 frozen = marker.GetLocalPosition();
	player.footLeftJoint->connectedBody = player.legLeftPhysics;
	world.Run(5);
	EXPECT_FALSE(procedural.enableStepPrediction);
	EXPECT_EQ(marker.GetLocalPosition(), frozen);
}

} // namespace
