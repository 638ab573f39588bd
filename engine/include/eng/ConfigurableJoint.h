#pragma once

#include "eng/Joint.h"

#include <cstdint>
#include <limits>

namespace eng
{

/// Freedom of one joint axis.
enum class EJointMotion : uint8_t
{
	Locked,  ///< held at the rotation or offset the joint was built with
	Limited, ///< free within the axis limit
	Free,
};

/// Spring-and-damper drive toward the target rotation.
struct JointDrive
{
	/// N·m per radian of angular error; not scaled by mass or step.
	float positionSpring = 0.0f;
	/// N·m per rad/s of relative angular velocity.
	float positionDamper = 0.0f;
	/// Cap on the drive torque in N·m.
	float maximumForce = std::numeric_limits<float>::infinity();
	constexpr bool operator==(const JointDrive&) const = default;
};

/// One limit of a joint axis.
struct SoftJointLimit
{
	/// Degrees for angular limits, metres for the linear limit.
	float limit = 0.0f;
};

/// The joint of every body part: each linear and angular axis locked,
/// limited or free, and a slerp drive turning the body toward a target
/// rotation.
///
/// Joint frame: x along axis, y along secondaryAxis (made orthogonal), z
/// their cross product, all in this object's local frame. When the joint is
/// built it records the body's rotation relative to the connected body (or
/// the world), start. The drive then turns the body toward
/// start · J · Inverse(targetRotation) · Inverse(J), J the joint frame: with
/// axis (1, 0, 0) and secondary axis (0, 1, 0), a target of Euler(100, 0, 0)
/// raises a thigh hanging along −y forward toward +z.
///
/// The drive is solved implicitly inside the constraint solver, so stiff
/// values (60000 / 1000 on a 10 kg body) are stable at a 0.02 s step.
class ConfigurableJoint final : public Joint
{
public:
	/// Joint x axis in the local frame, default (1, 0, 0).
	Vec3 axis = Vec3::Right();
	/// Joint y axis in the local frame, default (0, 1, 0).
	Vec3 secondaryAxis = Vec3::Up();

	EJointMotion xMotion = EJointMotion::Locked;
	EJointMotion yMotion = EJointMotion::Locked;
	EJointMotion zMotion = EJointMotion::Locked;
	EJointMotion angularXMotion = EJointMotion::Free;
	EJointMotion angularYMotion = EJointMotion::Free;
	EJointMotion angularZMotion = EJointMotion::Free;

	/// Largest offset along each Limited linear axis.
	SoftJointLimit linearLimit;
	/// Twist range about the joint x axis in degrees, measured the way
	/// targetRotation is: a target of Euler(a, 0, 0) sits at angle a.
	SoftJointLimit lowAngularXLimit{-180.0f};
	SoftJointLimit highAngularXLimit{180.0f};
	/// Swing about the joint y and z axes, symmetric, in degrees.
	SoftJointLimit angularYLimit{180.0f};
	SoftJointLimit angularZLimit{180.0f};

	/// Rotation the drive aims at, in the joint frame; identity holds the
	/// start pose.
	Quat targetRotation = Quat::Identity();
	/// The drive on all three rotation axes; zero spring and damper means no drive.
	JointDrive slerpDrive;
};

} // namespace eng
