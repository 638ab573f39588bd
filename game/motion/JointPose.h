#pragma once

#include "body/RK_Player.h"

#include "eng/Math.h"
#include "eng/Object.h"

#include <span>

namespace eng
{
class ConfigurableJoint;
struct JointDrive;
} // namespace eng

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

/// Ease over one physics step, as the controller's actions do.
void EaseStep(const eng::Ref<eng::ConfigurableJoint>& joint, eng::Quat to, float rate);

/// Adds amount to the x component of the joint's target rotation, leaving it
/// unnormalised on purpose: stepping accumulates these nudges over a stride.
void Lift(eng::ConfigurableJoint* joint, float amount);

/// The joint still links its part to the body (a severed part's does not).
bool IsConnected(const eng::Ref<eng::ConfigurableJoint>& joint);

/// Makes the record the joint's slerp drive.
void ApplyDrive(const eng::Ref<eng::ConfigurableJoint>& joint, const eng::JointDrive& drive);

/// One joint's part of a pose: the body part, its target as Euler degrees and
/// the rate (1/s) at which it eases there.
struct PartPose
{
	EBodyPart part;
	eng::Vec3 degrees;
	float rate;
};

/// Eases every joint of the pose toward its target, in the table's order.
void EasePose(const RK_Player& player, std::span<const PartPose> pose, float stepSeconds);

/// A rest target with an offset on top: the rest rotation normalised
/// (identity when it is degenerate), times offset on the right.
eng::Quat OnRest(eng::Quat rest, eng::Quat offset);

} // namespace JointPose

} // namespace Rukkus
