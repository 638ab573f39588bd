#pragma once

namespace Rukkus
{

class RK_Dependencies;

/// Whether the fighter's left or right hand is aiming a gun (false for a
/// fighter without weapon handling). The poses of running, jumping, catching
/// a lean and returning to rest leave a shooting arm alone.
bool ShootingLeft(const RK_Dependencies& dependencies);
bool ShootingRight(const RK_Dependencies& dependencies);

} // namespace Rukkus
