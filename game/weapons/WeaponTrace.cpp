/*
 * Turns a fighter's components into named trace values: each table row pairs a column name with a
 * function that reads one RK_Dependencies. Missing components give a neutral value, 0 or an empty
 * name, so a fighter without weapons still traces.
 */
#include "weapons/WeaponTrace.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"

namespace Rukkus
{

namespace
{

/// The name of the weapon in that hand; empty for a bare hand.
std::string Held(const RK_Dependencies& fighter, bool left)
{
	const RK_Weapons* weapons = fighter.weapons.Get();
	const RK_WeaponAttributes* weapon = weapons != nullptr ? weapons->HeldWeapon(left) : nullptr;
	return weapon != nullptr ? weapon->GetSceneObject().name : std::string();
}

int SeveredParts(const RK_Dependencies& fighter)
{
	int count = 0;
	const RK_Dismemberment* dismember = fighter.dismember.Get();
	// With player or dismember missing the count stays 0; a part without a body is skipped, since
	// IsSevered needs its scene object.
	if (const RK_Player* player = fighter.player.Get(); player != nullptr && dismember != nullptr)
		for (size_t part = 0; part < cBodyPartCount; ++part)
			if (const eng::RigidBody* body = player->Physics(static_cast<EBodyPart>(part)))
				count += dismember->IsSevered(body->GetSceneObject()) ? 1 : 0;
	return count;
}

} // namespace

const TraceTable<RK_Dependencies>& WeaponTraceColumns()
{
	using F = const RK_Dependencies&;
	// Built once, on the first call, and shared by later ones, so the returned reference stays
	// valid; the functions hold no fighter.
	static const TraceTable<RK_Dependencies> table{
	    {"health", [](F f) { return f.health != nullptr ? f.health->playerHealth : 0.0f; }},
	    {"weapon_left", [](F f) { return Held(f, true); }},
	    {"weapon_right", [](F f) { return Held(f, false); }},
	    {"severed_parts", SeveredParts},
	    {"shooting_left", [](F f) { return f.weapons != nullptr && f.weapons->shootingLeft ? 1.0f : 0.0f; }},
	    {"shooting_right", [](F f) { return f.weapons != nullptr && f.weapons->shootingRight ? 1.0f : 0.0f; }},
	};
	return table;
}

} // namespace Rukkus
