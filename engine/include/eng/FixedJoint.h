#pragma once

#include "eng/Joint.h"

namespace eng
{

/// Welds this object's body to the connected body (or the world) in the
/// relative pose they have when the joint is built. Piercing weapons stick
/// with it and come loose when it breaks.
class FixedJoint final : public Joint
{
};

} // namespace eng
