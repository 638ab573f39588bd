#pragma once

#include "eng/Math.h"

namespace Rukkus
{

/// Arm targets in the frame both arm joints share (see data/fighters/Fighter.json):
/// the identity holds the arm straight out to the side, joint x runs along
/// the bone toward +x, joint y points down and joint z back. A turn about y
/// swings a level arm forward or back, a turn about z raises or lowers it
/// and a turn about x rolls it about its length. The right arm's pose is the
/// mirror image of the left's: the same angles with the turns about y and z
/// negated.
namespace ArmPoses
{

/// The left arm's pose given as Euler degrees, or its mirror image for the right arm.
inline eng::Quat ForSide(eng::Vec3 leftDegrees, bool left)
{
	return left ? eng::Quat::Euler(leftDegrees) : eng::Quat::Euler(leftDegrees.x, -leftDegrees.y, -leftDegrees.z);
}

/// Running: the arm hangs and swings 60 degrees back.
inline constexpr eng::Vec3 cRun{0.0f, -60.0f, 90.0f};
/// While a jump pushes: swung 60 degrees back and 15 degrees out.
inline constexpr eng::Vec3 cJumpTuck{0.0f, -60.0f, 75.0f};

} // namespace ArmPoses

} // namespace Rukkus
