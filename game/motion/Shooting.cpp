/*
 * Answers from the weapon component's flags; the null test must come first, since && then skips
 * the flag read.
 */
#include "motion/Shooting.h"

#include "body/RK_Dependencies.h"
#include "weapons/RK_Weapons.h"

namespace Rukkus
{

bool ShootingLeft(const RK_Dependencies& dependencies)
{
	return dependencies.weapons != nullptr && dependencies.weapons->shootingLeft;
}

bool ShootingRight(const RK_Dependencies& dependencies)
{
	return dependencies.weapons != nullptr && dependencies.weapons->shootingRight;
}

} // namespace Rukkus
