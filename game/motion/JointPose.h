#pragma once

#include "eng/Math.h"

namespace eng
{
class ConfigurableJoint;
}

namespace Rukkus
{

/// Small helpers the procedural motion and the controller use to pose a
/// fighter's joints. Every one of them accepts a missing joint (a severed or
/// absent part) and then does nothing.
namespace JointPose
{

/// Turns the joint's target rotation toward `to` by the fraction
/// rate × stepSeconds (clamped to [0, 1]) of the way.
void Ease(eng::ConfigurableJoint* joint, eng::Quat to, float rate, float stepSeconds);

/// Adds amount to the x component of the joint's target rotation, leaving it
/// unnormalised on purpose: stepping accumulates these nudges over a stride.
void Lift(eng::ConfigurableJoint* joint, float amount);

/// A rest target with an offset on top: the rest rotation normalised
/// (identity when it is degenerate), times offset on the right.
eng::Quat OnRest(eng::Quat rest, eng::Quat offset);

} // namespace JointPose

} // namespace Rukkus
