#include "motion/Shooting.h"

namespace Rukkus
{

// Fighters carry no guns yet, so no hand is ever shooting.
bool ShootingLeft(const RK_Dependencies&) { return false; }

bool ShootingRight(const RK_Dependencies&) { return false; }

} // namespace Rukkus
