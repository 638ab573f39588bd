/*
 * Hands made-up contacts to the detector on one body part and checks which of three results
 * follows: nothing, a reaction or a knock-out. OnCollisionEnter is called directly, so the speed
 * is exactly the one in the table, which a simulated blow could not promise. The results are read
 * straight after the call, without a step, from the fighter's RK_State and from the number of
 * effects in the scene's particle container.
 */
#include "damage/RK_ImpactDetect.h"

#include "body/RK_Player.h"
#include "body/RK_State.h"

#include "eng/Collision.h"
#include "eng/Scene.h"
#include "game/control/AttackWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Rukkus::EBodyPart;
using Rukkus::RK_Dependencies;
using Rukkus::RK_ImpactDetect;
using Rukkus::RK_State;

/// "Fighter" at the origin and "Other" 3 m to its right, both settled.
struct TwoFighters
{
	TwoFighters()
	{
		world.LoadText(gametest::ArenaWith(gametest::FighterAt("Fighter", 0.0f, 0.0f) + ",\n" +
		                                   gametest::FighterAt("Other", 3.0f, 0.0f)));
		world.Steps(25);
	}
	RK_Dependencies& Hub() { return world.Fighter("Fighter"); }
	eng::SceneObject& PartOf(RK_Dependencies& fighter, EBodyPart part)
	{
		return fighter.player->Physics(part)->GetSceneObject();
	}
	int Effects()
	{
		// Counts whatever is in the container, so only the difference before and after a contact
		// means anything.
		return static_cast<int>(world.GetScene().FindByPath("Containers/Particles")->GetChildren().size());
	}

	gametest::FighterWorld world;
};

/// A contact on one part of "Fighter" with the given object at the given speed.
void Touch(eng::SceneObject& part, eng::SceneObject& other, float speed)
{
	eng::Collision collision;
	collision.sceneObject = &other;
	// The speed is the length of this vector. The part must carry a detector, as the result of
	// GetComponent is used unchecked.
	collision.relativeVelocity = {0.0f, 0.0f, -speed};
	part.GetComponent<RK_ImpactDetect>()->OnCollisionEnter(collision);
}

// Reaction from 35, knock-out from 150 and on the head only, for a live
// fighter that is standing; nothing from the fighter's own parts.
TEST(RK_ImpactDetect, ContactThresholds)
{
	enum class EBefore
	{
		Standing,
		KnockedOut,
		Dead
	};
	enum class EFrom
	{
		OtherFighter,
		Ground,
		Itself
	};
	struct Case
	{
		const char* name;
		EBodyPart part;
		float speed;
		EFrom from;
		EBefore before;
		// Means that the touched part is recorded as impactedPart; no row expects this together
		// with a knock-out.
		bool reacts;
		bool knocksOut;
	};
	// Both limits are inclusive: 34.99 does nothing and 35 reacts, 149.99 on the head reacts and
	// 150 knocks out. Above 150 the chest still only reacts, and so does the head of a fighter
	// already down.
	const Case cases[] = {
	    {"chest just below the reaction", EBodyPart::BodyUpper, 34.99f, EFrom::OtherFighter, EBefore::Standing, false,
	     false},
	    {"chest at the reaction", EBodyPart::BodyUpper, 35.0f, EFrom::OtherFighter, EBefore::Standing, true, false},
	    {"hand hitting the ground at the reaction", EBodyPart::HandRight, 35.0f, EFrom::Ground, EBefore::Standing, true,
	     false},
	    {"head just below the knock-out", EBodyPart::Head, 149.99f, EFrom::OtherFighter, EBefore::Standing, true,
	     false},
	    {"head at the knock-out", EBodyPart::Head, 150.0f, EFrom::OtherFighter, EBefore::Standing, false, true},
	    {"chest at knock-out speed", EBodyPart::BodyUpper, 500.0f, EFrom::OtherFighter, EBefore::Standing, true, false},
	    {"head of a knocked-out fighter", EBodyPart::Head, 150.0f, EFrom::OtherFighter, EBefore::KnockedOut, true,
	     false},
	    {"head of a dead fighter", EBodyPart::Head, 150.0f, EFrom::OtherFighter, EBefore::Dead, true, false},
	    {"own hand on the head", EBodyPart::Head, 1000.0f, EFrom::Itself, EBefore::Standing, false, false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// A fresh world for each row, so that no knock-out, recorded part or effect carries over.
		TwoFighters scene;
		RK_State& state = *scene.Hub().state;
		if (c.before == EBefore::Dead)
			state.Die();
		else if (c.before != EBefore::Standing)
			state.RagdollMode();
		eng::SceneObject& part = scene.PartOf(scene.Hub(), c.part);
		eng::SceneObject& other = c.from == EFrom::Ground ? *scene.world.GetScene().FindByPath("Ground")
		                          : c.from == EFrom::Itself
		                              ? scene.PartOf(scene.Hub(), EBodyPart::HandLeft)
		                              : scene.PartOf(scene.world.Fighter("Other"), EBodyPart::HandRight);
		const int effectsBefore = scene.Effects();
		Touch(part, other, c.speed);

		EXPECT_EQ(state.impactedPart.Get() == scene.Hub().player->Physics(c.part), c.reacts);
		// A fighter that starts dead counts as knocked out too, so Die has to set the flag just as
		// RagdollMode does.
		EXPECT_EQ(state.isKnockedOut, c.knocksOut || c.before != EBefore::Standing);
		// A head contact at 150 passes both limits but must still leave one effect, not two.
		EXPECT_EQ(scene.Effects() - effectsBefore, (c.reacts || c.knocksOut) ? 1 : 0) << "hit or knock-out burst";
		if (c.reacts)
		{
			EXPECT_EQ(state.impactForce, state.reactForce);
		}
		if (c.reacts || c.knocksOut)
		{
			const eng::Vec3 away = (part.GetPosition() - other.GetPosition()).Normalized();
			// Compares directions: for unit vectors 0.999 allows about 2.6 degrees. The push
			// follows the line between the two positions, not the contact's velocity, which Touch
			// always lays along z while "Other" stands off to the side.
			EXPECT_GT(eng::Dot(state.impactDir, away), 0.999f) << "pushed away from what hit it";
		}
	}
}

} // namespace
