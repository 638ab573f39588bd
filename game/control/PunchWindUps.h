#pragma once

#include "eng/Math.h"

#include <array>

namespace Rukkus
{

/// One wind-up of the right punch: Euler degrees of the arm's target, in the
/// arm frame of motion/ArmPoses.h, and of the hand's (the elbow bends about
/// the hand joint's x).
struct PunchWindUp
{
	eng::Vec3 armDegrees;
	eng::Vec3 handDegrees;
};

/// The three wind-ups a right punch draws from (randomizeAtk): cocked back
/// with the elbow behind the shoulder and the fist up by the ear; a hook
/// drawn out to the side; an overhand with the upper arm out level and the
/// fist raised beside the head.
inline constexpr std::array<PunchWindUp, 3> cRightWindUps{{
    {{7.4f, 119.1f, 136.9f}, {120.0f, -80.0f, -90.0f}},
    {{30.0f, 15.0f, 0.0f}, {51.0f, 0.0f, 0.0f}},
    {{80.0f, -120.0f, -120.0f}, {120.0f, 0.0f, 0.0f}},
}};

} // namespace Rukkus
