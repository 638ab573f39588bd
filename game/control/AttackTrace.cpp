/*
 * Supplies the values recorded about a fighter's attacks, each read through a small function that
 * takes the fighter. Missing components read as false or 0, so a partly built fighter can still be
 * traced.
 */
#include "control/AttackTrace.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "damage/RK_ImpactDetect.h"

#include "eng/SceneObject.h"

#include <algorithm>

namespace Rukkus
{

namespace
{

/// The speed of one of the fighter's parts; 0 when it has no such part.
float PartSpeed(const RK_Dependencies& fighter, eng::Ref<eng::RigidBody> RK_Player::*part)
{
	const RK_Player* player = fighter.player.Get();
	const eng::RigidBody* body = player != nullptr ? (player->*part).Get() : nullptr;
	return body != nullptr ? body->GetVelocity().Length() : 0.0f;
}

} // namespace

const TraceTable<RK_Dependencies>& AttackTraceColumns()
{
	using F = const RK_Dependencies&;
	// Built once, on the first call, and shared from then on. The functions capture nothing and
	// read only the fighter they are given, so one table serves any number of fighters.
	static const TraceTable<RK_Dependencies> table{
	    {"punching", [](F f) { return f.controller != nullptr && f.controller->punching; }},
	    {"kicking", [](F f) { return f.controller != nullptr && f.controller->kicking; }},
	    {"handRight_speed", [](F f) { return PartSpeed(f, &RK_Player::handRightPhysics); }},
	    {"footLeft_speed", [](F f) { return PartSpeed(f, &RK_Player::footLeftPhysics); }},
	    {"footRight_speed", [](F f) { return PartSpeed(f, &RK_Player::footRightPhysics); }},
	    {"max_contact_speed", [](F f) { return LargestContactSpeed(f); }},
	};
	return table;
}

float LargestContactSpeed(const RK_Dependencies& fighter)
{
	float largest = 0.0f;
	// The search starts at the root of the hierarchy, so it also reaches detectors that do not sit
	// beneath the hub's own object.
	for (const RK_ImpactDetect* detector :
	     fighter.GetSceneObject().GetRoot().GetComponentsInChildren<RK_ImpactDetect>(true))
		largest = std::max(largest, detector->StepContactSpeed());
	return largest;
}

} // namespace Rukkus
