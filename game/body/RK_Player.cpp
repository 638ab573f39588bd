/*
 * Maps each body part to its members through one table and prepares the fighter's joints at
 * creation. OnCreate turns spring and damper numbers into drive records, copies the standing ones
 * onto the joints and then fills the joint list. The accessors reach the same members through the
 * table, so a part is addressed by its enum value alone.
 */
#include "RK_Player.h"

#include "body/FighterLayer.h"

#include <limits>

namespace Rukkus
{

namespace
{

// Infinite maximum force leaves the drive's torque uncapped, so spring and damper alone decide its
// strength.
DriveRecord MakeDrive(float spring, float damper)
{
	return DriveRecord{spring, damper, std::numeric_limits<float>::infinity()};
}

} // namespace

const std::array<RK_Player::PartFields, cBodyPartCount>& RK_Player::Parts()
{
	using P = RK_Player;
	// Rows must keep the order of EBodyPart, because Fields uses the enum value as the index: Head
	// is 3 and finds the fourth row. A row out of place would drive the wrong joint.
	static const std::array<PartFields, cBodyPartCount> parts{{
	    {"root", &P::rootPhysics, &P::rootJoint, &P::rootSpring, &P::rootDamper, &P::rootJointDrive},
	    {"bodyLower", &P::bodyLowerPhysics, &P::bodyLowerJoint, &P::bodyLowerSpring, &P::bodyLowerDamper,
	     &P::bodyLowerJointDrive},
	    {"bodyUpper", &P::bodyUpperPhysics, &P::bodyUpperJoint, &P::bodyUpperSpring, &P::bodyUpperDamper,
	     &P::bodyUpperJointDrive},
	    {"head", &P::headPhysics, &P::headJoint, &P::headSpring, &P::headDamper, &P::headJointDrive},
	    {"armLeft", &P::armLeftPhysics, &P::armLeftJoint, &P::armLeftSpring, &P::armLeftDamper, &P::armLeftJointDrive},
	    {"armRight", &P::armRightPhysics, &P::armRightJoint, &P::armRightSpring, &P::armRightDamper,
	     &P::armRightJointDrive},
	    {"handLeft", &P::handLeftPhysics, &P::handLeftJoint, &P::handLeftSpring, &P::handLeftDamper,
	     &P::handLeftJointDrive},
	    {"handRight", &P::handRightPhysics, &P::handRightJoint, &P::handRightSpring, &P::handRightDamper,
	     &P::handRightJointDrive},
	    {"legLeft", &P::legLeftPhysics, &P::legLeftJoint, &P::legLeftSpring, &P::legLeftDamper, &P::legLeftJointDrive},
	    {"legRight", &P::legRightPhysics, &P::legRightJoint, &P::legRightSpring, &P::legRightDamper,
	     &P::legRightJointDrive},
	    {"footLeft", &P::footLeftPhysics, &P::footLeftJoint, &P::footLeftSpring, &P::footLeftDamper,
	     &P::footLeftJointDrive},
	    {"footRight", &P::footRightPhysics, &P::footRightJoint, &P::footRightSpring, &P::footRightDamper,
	     &P::footRightJointDrive},
	}};
	return parts;
}

void RK_Player::OnCreate()
{
	// The records are built from the fields here, after scene data has had its chance to set them,
	// and must be ready before the loop below copies them to the joints.
	noJointDrive = MakeDrive(noSpring, noDamper);
	for (const PartFields& part : Parts())
		this->*part.drive = MakeDrive(this->*part.spring, this->*part.damper);
	bodyPoseJointDrive = MakeDrive(bodyPoseSpring, bodyPoseDamper);
	armsPoseJointDrive = MakeDrive(armsPoseSpring, armsPoseDamper);
	armsRelaxJointDrive = MakeDrive(armsRelaxSpring, armsRelaxDamper);
	grabJointDrive = MakeDrive(grabSpring, grabDamper);
	ragdollJointDrive = MakeDrive(ragdollSpring, ragdollDamper);

	for (size_t i = 0; i < cBodyPartCount; ++i)
		ApplyStandingDrive(static_cast<EBodyPart>(i));

	// Emptied first so that index i below matches part i even if the list already held entries. A
	// missing joint still takes its slot, which keeps later parts from shifting.
	jointContainer.clear();
	for (const PartFields& part : Parts())
		jointContainer.push_back(this->*part.joint);
	for (size_t i = 0; i < cBodyPartCount; ++i)
		playerJoints[i] = jointContainer[i];

	// Only the tree under the container and the top object change layer; without a container
	// neither does.
	if (playerContainer != nullptr)
		PutOnFighterLayer(GetSceneObject(), playerContainer->GetSceneObject());
}

eng::RigidBody* RK_Player::Physics(EBodyPart part) const { return (this->*Fields(part).physics).Get(); }

eng::ConfigurableJoint* RK_Player::Joint(EBodyPart part) const { return (this->*Fields(part).joint).Get(); }

// Returns a reference, so callers can rewrite the record. The joint keeps its own copy and sees
// the change only once the drive is applied again.
DriveRecord& RK_Player::Drive(EBodyPart part) { return this->*Fields(part).drive; }

void RK_Player::ApplyStandingDrive(EBodyPart part)
{
	if (eng::ConfigurableJoint* joint = Joint(part))
		joint->slerpDrive = Drive(part);
}

} // namespace Rukkus
