#pragma once

#include "body/RK_Dependencies.h"
#include "weapons/RK_WeaponAttributes.h"

#include "eng/Collision.h"
#include "eng/Component.h"
#include "game/body/FighterWorld.h"

#include <string>
#include <vector>

namespace gametest
{

/// The weapon set in the order of the fighter template's weaponsHolder.
const std::vector<std::string>& WeaponSet();

/// A fighter of the template for ArenaWith at x, z facing yawDegrees, that
/// starts holding the weapon of that name in its right hand ("" for bare
/// hands). The player's when tagged "Player"; any other stands still.
std::string ArmedFighter(const std::string& name, const std::string& weapon, float x, float z, float yawDegrees = 0.0f,
                         bool isPlayer = false);

/// Records the contacts a weapon makes with one fighter.
class ContactProbe : public eng::Component
{
public:
	/// The fighter whose parts count.
	eng::Ref<Rukkus::RK_Dependencies> fighter;
	/// The fastest contact with it so far, m/s.
	float fastest = 0.0f;

	void OnCollisionEnter(const eng::Collision& collision) override;
};

} // namespace gametest
