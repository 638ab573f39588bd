// A crate carried in both hands moves with its fighter: over crates of 2 to
// 20 kg walked off backwards and to either side, it keeps to the pace of the
// upper body it is held before (measured 1.5-3.3 m/s at the fastest, 0.7-1.3
// m/s on average), and both hands hold on all the way.

#include "AttackWorld.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/RigidBody.h"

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

struct Carry
{
	bool held = false;
	float fastest = 0.0f;
	float rms = 0.0f;
	float walked = 0.0f;
};

/// Takes a crate off a stand at chest height in both hands, then walks with
/// it for 1.5 s along request; the crate's speed against the upper body's,
/// from 0.3 s into the walk.
Carry CarryCrate(Crate crate, eng::Vec2 request)
{
	char props[600];
	std::snprintf(props, sizeof props, R"(,
			{"name": "Stand", "position": [0, %g, 0.65], "components": [{"type": "BoxCollider", "size": [0.3, %g, 0.3]}]},
			{"name": "Crate", "layer": "Objects", "position": [0, %g, 0.65], "components": [
				{"type": "RigidBody", "mass": %g, "angularDrag": 0.1},
				{"type": "BoxCollider", "size": [%g, %g, %g], "friction": 0.7}]})",
	              static_cast<double>(0.65f - crate.side / 2.0f + 0.2f), static_cast<double>(1.3f - crate.side + 0.4f),
	              static_cast<double>(1.5f), static_cast<double>(crate.mass), static_cast<double>(crate.length),
	              static_cast<double>(crate.side), static_cast<double>(crate.side));
	gametest::FighterWorld world;
	world.LoadText(gametest::ArenaWith(gametest::FighterAt("Grabber", 0.0f, 0.0f) + props));
	world.Steps(25);
	RK_Dependencies& grabber = world.Fighter("Grabber");
	const eng::RigidBody& body = *world.Fixture().Find("Crate")->GetComponent<eng::RigidBody>();
	grabber.inputs->mouseLeft_input = grabber.inputs->mouseRight_input = true;
	world.Steps(cStepsPerSecond / 2);
	Carry carry;
	carry.held = grabber.controller->IsGrabbingLeft() && grabber.controller->IsGrabbingRight();
	const Vec3 start = grabber.player->rootPhysics->GetPosition();
	grabber.inputs->key_Inputs = request;
	double sum = 0.0;
	int count = 0;
	for (int step = 0; step < 3 * cStepsPerSecond / 2; ++step)
	{
		world.Steps(1);
		if (step < 3 * cStepsPerSecond / 10)
			continue;
		// Against the point of the upper body where the crate is: a crate held
		// still in front of a turning chest moves with it.
		const eng::RigidBody& chest = *grabber.player->bodyUpperPhysics;
		const Vec3 carried =
		    chest.GetVelocity() + eng::Cross(chest.GetAngularVelocity(), body.GetPosition() - chest.GetPosition());
		const float speed = (body.GetVelocity() - carried).Length();
		carry.fastest = std::max(carry.fastest, speed);
		sum += speed * speed;
		++count;
	}
	carry.rms = static_cast<float>(std::sqrt(sum / count));
	carry.walked = eng::Distance(grabber.player->rootPhysics->GetPosition(), start);
	carry.held = carry.held && grabber.controller->IsGrabbingLeft() && grabber.controller->IsGrabbingRight();
	return carry;
}

TEST(CrateCarry, ACarriedCrateKeepsToTheUpperBodysPace)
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
			EXPECT_LT(carry.fastest, 3.5f) << "swung on the hands";
			EXPECT_LT(carry.rms, 1.5f);
		}
}

} // namespace
