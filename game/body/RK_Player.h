#pragma once

#include "eng/Component.h"
#include "eng/ConfigurableJoint.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Rukkus
{

/// A joint drive record: position spring, position damper and maximum force,
/// applied to a joint as its slerp drive.
using DriveRecord = eng::JointDrive;

/// The twelve simulated parts of a fighter, in the order every list of them
/// uses.
enum class EBodyPart : uint8_t
{
	Root,
	BodyLower,
	BodyUpper,
	Head,
	ArmLeft,
	ArmRight,
	HandLeft,
	HandRight,
	LegLeft,
	LegRight,
	FootLeft,
	FootRight,
};
inline constexpr size_t cBodyPartCount = 12;

/// The fighter's rig: names its twelve body parts, their rigid bodies and
/// joints, and holds the standing drive of each part and the named drive
/// presets. When the fighter is created it builds every drive record, puts
/// each joint on its standing drive and lists the joints in body-part order.
///
/// Springs and dampers are handed to the physics as they stand: they are not
/// scaled by mass or by the step.
class RK_Player : public eng::Component
{
public:
	eng::Ref<eng::RigidBody> rootPhysics, bodyLowerPhysics, bodyUpperPhysics, headPhysics;
	eng::Ref<eng::RigidBody> armLeftPhysics, armRightPhysics, handLeftPhysics, handRightPhysics;
	eng::Ref<eng::RigidBody> legLeftPhysics, legRightPhysics, footLeftPhysics, footRightPhysics;

	eng::Ref<eng::ConfigurableJoint> rootJoint, bodyLowerJoint, bodyUpperJoint, headJoint;
	eng::Ref<eng::ConfigurableJoint> armLeftJoint, armRightJoint, handLeftJoint, handRightJoint;
	eng::Ref<eng::ConfigurableJoint> legLeftJoint, legRightJoint, footLeftJoint, footRightJoint;

	// Standing drive of each part (N·m per radian, N·m per rad/s).
	float rootSpring = 60000.0f, rootDamper = 1000.0f;
	float bodyLowerSpring = 15000.0f, bodyLowerDamper = 1000.0f;
	float bodyUpperSpring = 10000.0f, bodyUpperDamper = 1000.0f;
	float headSpring = 500.0f, headDamper = 100.0f;
	float armLeftSpring = 5000.0f, armLeftDamper = 500.0f;
	float armRightSpring = 5000.0f, armRightDamper = 500.0f;
	float handLeftSpring = 5000.0f, handLeftDamper = 500.0f;
	float handRightSpring = 5000.0f, handRightDamper = 500.0f;
	float legLeftSpring = 30000.0f, legLeftDamper = 1000.0f;
	float legRightSpring = 30000.0f, legRightDamper = 1000.0f;
	float footLeftSpring = 30000.0f, footLeftDamper = 1000.0f;
	float footRightSpring = 30000.0f, footRightDamper = 1000.0f;

	/// The standing drive records; the root's is rewritten while recovering,
	/// a severed part's becomes a copy of noJointDrive.
	DriveRecord rootJointDrive, bodyLowerJointDrive, bodyUpperJointDrive, headJointDrive;
	DriveRecord armLeftJointDrive, armRightJointDrive, handLeftJointDrive, handRightJointDrive;
	DriveRecord legLeftJointDrive, legRightJointDrive, footLeftJointDrive, footRightJointDrive;

	// Presets applied in place of a part's standing drive.
	float noSpring = 0.0f, noDamper = 0.0f;
	float armsPoseSpring = 30000.0f, armsPoseDamper = 1000.0f;
	float armsRelaxSpring = 500.0f, armsRelaxDamper = 100.0f;
	float bodyPoseSpring = 30000.0f, bodyPoseDamper = 1000.0f;
	float grabSpring = 1500.0f, grabDamper = 250.0f;
	float ragdollSpring = 500.0f, ragdollDamper = 50.0f;

	DriveRecord noJointDrive, armsPoseJointDrive, armsRelaxJointDrive, bodyPoseJointDrive, grabJointDrive,
	    ragdollJointDrive;

	/// The rigid body at the top of the fighter's physics tree: every part lies
	/// beneath it, so moving its object moves the whole fighter.
	eng::Ref<eng::RigidBody> playerContainer;
	/// The twelve body joints in body-part order, the root's at index 0; a
	/// severed part keeps its slot.
	std::array<eng::Ref<eng::ConfigurableJoint>, cBodyPartCount> playerJoints;

	/// Builds the drive records, applies the standing drives, lists the joints
	/// and puts the body on the fighter's layer.
	void OnCreate() override;

	eng::RigidBody* Physics(EBodyPart part) const;
	eng::ConfigurableJoint* Joint(EBodyPart part) const;
	/// The part's standing drive record.
	DriveRecord& Drive(EBodyPart part);
	/// Puts the part's joint (if it still exists) on its standing drive.
	void ApplyStandingDrive(EBodyPart part);

	/// Member pointers of one body part, for code that walks all twelve.
	struct PartFields
	{
		std::string_view name; ///< "root", "bodyLower", ...
		eng::Ref<eng::RigidBody> RK_Player::*physics;
		eng::Ref<eng::ConfigurableJoint> RK_Player::*joint;
		float RK_Player::*spring;
		float RK_Player::*damper;
		DriveRecord RK_Player::*drive;
	};
	/// The twelve parts in body-part order.
	static const std::array<PartFields, cBodyPartCount>& Parts();
	static const PartFields& Fields(EBodyPart part) { return Parts()[static_cast<size_t>(part)]; }

private:
	/// Working list the joint array is built from.
	std::vector<eng::Ref<eng::ConfigurableJoint>> jointContainer;
};

} // namespace Rukkus
