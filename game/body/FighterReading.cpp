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
	const RK_Player* player = fighter.player.Get();
	if (player == nullptr)
		return reading;
	for (size_t i = 0; i < cBodyPartCount; ++i)
		if (const eng::RigidBody* body = player->Physics(static_cast<EBodyPart>(i)))
			reading.positions[i] = body->GetPosition();
	if (const eng::RigidBody* upper = player->bodyUpperPhysics.Get())
		reading.uprightDegrees = eng::AngleDegrees(upper->GetRotation() * eng::Vec3::Up(), eng::Vec3::Up());
	if (const eng::RigidBody* root = player->rootPhysics.Get())
		reading.rootVelocity = root->GetVelocity();
	return reading;
}

std::string FighterTraceHeader()
{
	std::string header = "step,t,fighter,is_player,alive,knocked_out,active,balanced,grounded,upright_deg";
	for (const RK_Player::PartFields& part : RK_Player::Parts())
		for (const char* axis : {"_x", "_y", "_z"})
			header += "," + std::string(part.name) + axis;
	header += ",root_vx,root_vy,root_vz";
	return header;
}

void WriteFighterRow(std::ostream& out, unsigned long long step, double seconds, const FighterReading& reading)
{
	auto flag = [](bool value) { return value ? 1 : 0; };
	out << step << ',' << seconds << ',' << reading.fighter << ',' << flag(reading.isPlayer) << ','
	    << flag(reading.alive) << ',' << flag(reading.knockedOut) << ',' << flag(reading.active) << ','
	    << flag(reading.balanced) << ',' << flag(reading.grounded) << ',' << reading.uprightDegrees;
	for (const eng::Vec3& position : reading.positions)
		out << ',' << position.x << ',' << position.y << ',' << position.z;
	out << ',' << reading.rootVelocity.x << ',' << reading.rootVelocity.y << ',' << reading.rootVelocity.z;
}

} // namespace Rukkus
