#include "weapons/WeaponTrace.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"

#include <functional>

namespace Rukkus
{

namespace
{

void Health(std::ostream& out, const RK_Dependencies& fighter)
{
	out << (fighter.health != nullptr ? fighter.health->playerHealth : 0.0f);
}

void Held(std::ostream& out, const RK_Dependencies& fighter, bool left)
{
	const RK_Weapons* weapons = fighter.weapons.Get();
	if (const RK_WeaponAttributes* weapon = weapons != nullptr ? weapons->HeldWeapon(left) : nullptr)
		out << weapon->GetSceneObject().name;
}

void SeveredParts(std::ostream& out, const RK_Dependencies& fighter)
{
	int count = 0;
	const RK_Dismemberment* dismember = fighter.dismember.Get();
	if (const RK_Player* player = fighter.player.Get(); player != nullptr && dismember != nullptr)
		for (size_t part = 0; part < cBodyPartCount; ++part)
			if (const eng::RigidBody* body = player->Physics(static_cast<EBodyPart>(part)))
				count += dismember->IsSevered(body->GetSceneObject()) ? 1 : 0;
	out << count;
}

struct Column
{
	const char* name;
	std::function<void(std::ostream&, const RK_Dependencies&)> write;
};

const std::vector<Column>& Columns()
{
	static const std::vector<Column> columns{
	    {"health", Health},
	    {"weapon_left", [](std::ostream& out, const RK_Dependencies& fighter) { Held(out, fighter, true); }},
	    {"weapon_right", [](std::ostream& out, const RK_Dependencies& fighter) { Held(out, fighter, false); }},
	    {"severed_parts", SeveredParts},
	};
	return columns;
}

} // namespace

std::string WeaponTraceHeader()
{
	std::string header;
	for (const Column& column : Columns())
		header += std::string(",") + column.name;
	return header;
}

void WriteWeaponColumns(std::ostream& out, const RK_Dependencies& fighter)
{
	for (const Column& column : Columns())
	{
		out << ',';
		column.write(out, fighter);
	}
}

} // namespace Rukkus
