/*
 * Takes a snapshot of one fighter and defines how it is laid out in trace columns. ReadFighter
 * copies plain values out of the hub's state and player, so a reading stays unchanged while the
 * simulation moves on. FighterReadingColumns pairs each column name with a function that picks its
 * value from such a reading.
 */
#include "body/FighterReading.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"

#include "eng/SceneObject.h"

namespace Rukkus
{

FighterReading ReadFighter(const RK_Dependencies& fighter)
{
	FighterReading reading;
	eng::SceneObject& top = fighter.GetSceneObject().GetRoot();
	reading.fighter = top.name;
	reading.isPlayer = top.tag == "Player";
	if (const RK_State* state = fighter.state.Get())
	{
		reading.alive = state->isAlive;
		reading.knockedOut = state->isKnockedOut;
		reading.active = state->active;
		reading.balanced = state->balanced;
		reading.grounded = state->isGrounded;
	}
	// Without a rig the flags read above are still returned, with positions, angle and velocity at
	// their defaults.
	const RK_Player* player = fighter.player.Get();
	if (player == nullptr)
		return reading;
	for (size_t i = 0; i < cBodyPartCount; ++i)
		if (const eng::RigidBody* body = player->Physics(static_cast<EBodyPart>(i)))
			reading.positions[i] = body->GetPosition();
	// 0 means upright, 90 lying flat and 180 upside down. A missing upper body also leaves 0.
	if (const eng::RigidBody* upper = player->bodyUpperPhysics.Get())
		reading.uprightDegrees = eng::AngleDegrees(upper->GetRotation() * eng::Vec3::Up(), eng::Vec3::Up());
	if (const eng::RigidBody* root = player->rootPhysics.Get())
		reading.rootVelocity = root->GetVelocity();
	return reading;
}

const TraceTable<FighterReading>& FighterReadingColumns()
{
	using R = const FighterReading&;
	// Built on the first call and shared afterwards: 8 leading columns, 3 for each of the 12 parts
	// and 3 for velocity, 47 in all.
	static const TraceTable<FighterReading> table = []
	{
		TraceTable<FighterReading> columns{
		    {"fighter", [](R r) { return r.fighter; }},   {"is_player", [](R r) { return r.isPlayer; }},
		    {"alive", [](R r) { return r.alive; }},       {"knocked_out", [](R r) { return r.knockedOut; }},
		    {"active", [](R r) { return r.active; }},     {"balanced", [](R r) { return r.balanced; }},
		    {"grounded", [](R r) { return r.grounded; }}, {"upright_deg", [](R r) { return r.uprightDegrees; }},
		};
		for (size_t part = 0; part < cBodyPartCount; ++part)
		{
			const std::string name(RK_Player::Parts()[part].name);
			// The part index is captured by value because the function outlives this loop.
			columns.push_back({name + "_x", [part](R r) { return r.positions[part].x; }});
			columns.push_back({name + "_y", [part](R r) { return r.positions[part].y; }});
			columns.push_back({name + "_z", [part](R r) { return r.positions[part].z; }});
		}
		columns.push_back({"root_vx", [](R r) { return r.rootVelocity.x; }});
		columns.push_back({"root_vy", [](R r) { return r.rootVelocity.y; }});
		columns.push_back({"root_vz", [](R r) { return r.rootVelocity.z; }});
		return columns;
	}();
	return table;
}

} // namespace Rukkus
