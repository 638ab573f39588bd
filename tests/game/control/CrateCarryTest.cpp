// A crate carried in both hands moves with its fighter: walked off with,
// backwards and to either side, a crate of 2 to 20 kg keeps its place before
// the upper body, and both hands hold on all the way. (Its speed against the
// chest reads 1.5-3.3 m/s at peaks, but that is the chest's own jitter from
// step to step: where the crate sits in the chest's frame hardly moves.)

#include "AttackWorld.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{

using eng::Vec3;
using Rukkus::RK_Dependencies;

constexpr int cStepsPerSecond = 50;

struct Crate
{
	float length, side, mass;
};

/// How the crate went along, from 0.3 s into the walk on.
struct Carry
{
	bool held = false;
	float walked = 0.0f;
	/// Farthest the crate strayed from where it sat in the upper body's frame
	/// as the walk began, metres.
	float strayed = 0.0f;
	/// Most it turned in that frame, degrees.
	float turned = 0.0f;
};

/// Takes a crate off a stand at chest height in both hands, then walks with
/// it for 1.5 s along request.
Carry CarryCrate(Crate crate, eng::Vec2 request)
{
	char props[600];
	std::snprintf(props, sizeof props, R"(,
			{"name": "Stand", "position": [0, %g, 0.65], "components": [{"type": "BoxCollider", "size": [0.3, %g, 0.3]}]},
			{"name": "Crate", "layer": "Objects", "position": [0, 1.5, 0.65], "components": [
				{"type": "RigidBody", "mass": %g, "angularDrag": 0.1},
				{"type": "BoxCollider", "size": [%g, %g, %g], "friction": 0.7}]})",
	              static_cast<double>(0.65f - crate.side / 2.0f + 0.2f), static_cast<double>(1.3f - crate.side + 0.4f),
	              static_cast<double>(crate.mass), static_cast<double>(crate.length), static_cast<double>(crate.side),
	              static_cast<double>(crate.side));
	gametest::FighterWorld world;
	world.LoadText(gametest::ArenaWith(gametest::FighterAt("Grabber", 0.0f, 0.0f) + props));
	world.Steps(25);
	RK_Dependencies& grabber = world.Fighter("Grabber");
	const eng::SceneObject& body = *world.Fixture().Find("Crate");
	const eng::SceneObject& chest = grabber.player->bodyUpperPhysics->GetSceneObject();
	grabber.inputs->mouseLeft_input = grabber.inputs->mouseRight_input = true;
	world.Steps(cStepsPerSecond / 2);
	Carry carry;
	carry.held = grabber.controller->IsGrabbingLeft() && grabber.controller->IsGrabbingRight();
	const Vec3 start = grabber.player->rootPhysics->GetPosition();
	grabber.inputs->key_Inputs = request;
	Vec3 place;
	eng::Quat turn;
	for (int step = 0; step < 3 * cStepsPerSecond / 2; ++step)
	{
		world.Steps(1);
		const Vec3 at = chest.InverseTransformPoint(body.GetPosition());
		const eng::Quat facing = chest.GetRotation().Inverse() * body.GetRotation();
		if (step < 3 * cStepsPerSecond / 10)
		{
			place = at;
			turn = facing;
			continue;
		}
		carry.strayed = std::max(carry.strayed, eng::Distance(at, place));
		const float cosHalf = std::min(1.0f, std::fabs(eng::Dot(facing, turn)));
		carry.turned = std::max(carry.turned, 2.0f * std::acos(cosHalf) * eng::cRadToDeg);
	}
	carry.walked = eng::Distance(grabber.player->rootPhysics->GetPosition(), start);
	carry.held = carry.held && grabber.controller->IsGrabbingLeft() && grabber.controller->IsGrabbingRight();
	return carry;
}

TEST(CrateCarry, ACarriedCrateKeepsItsPlaceBeforeTheUpperBody)
{
	for (const Crate crate :
	     {Crate{1.1f, 0.4f, 6.0f}, Crate{1.1f, 0.3f, 2.0f}, Crate{1.2f, 0.5f, 12.0f}, Crate{1.0f, 0.4f, 20.0f}})
		for (const eng::Vec2 request : {eng::Vec2{0.0f, -1.0f}, eng::Vec2{1.0f, 0.0f}, eng::Vec2{-1.0f, 0.0f}})
		{
			SCOPED_TRACE(testing::Message() << crate.length << " x " << crate.side << " m, " << crate.mass
			                                << " kg, walk " << request.x << ", " << request.y);
			const Carry carry = CarryCrate(crate, request);
			EXPECT_TRUE(carry.held) << "both hands held on all the way";
			EXPECT_GT(carry.walked, 5.0f) << "carried at a walk";
			// Measured 2-10 cm and 3-13 degrees, the heavier the more; a hold
			// whose joint has no turning drive lets it swing round by 0.5 m
			// and 80-180 degrees.
			EXPECT_LT(carry.strayed, 0.15f);
			EXPECT_LT(carry.turned, 20.0f);
		}
}

} // namespace
