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

/// The three wind-ups a right punch draws from (randomizeAtk). Each holds
/// the fist in front of the shoulder, close to the line from the shoulder to
/// the head it is thrown at, so the limp arm flies out along that line and
/// meets the head from 0.6 to 1.4 m away (hips to hips): the fist up at the
/// chin with the elbow down; the forearm across the chest, elbow out to the
/// side; the fist cocked by the cheek. A wind-up drawn back behind the
/// shoulder swings the fist round in an arc that meets the chest, or nothing.
inline constexpr std::array<PunchWindUp, 3> cRightWindUps{{
    {{-67.0f, -60.0f, -52.0f}, {120.0f, 0.0f, 0.0f}},
    {{-45.0f, -120.0f, 11.0f}, {112.0f, 0.0f, 0.0f}},
    {{-56.0f, -90.0f, -64.0f}, {90.0f, 0.0f, 0.0f}},
}};

} // namespace Rukkus
