// The controller's attention and arms. The head follows the nearest target in
// range, which is what turning, the aim of punches and the opponent AI work
// from; a held hand button raises that arm into a reach that the pointer
// swings up and down, bending the torso with it.

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "core/StepSeconds.h"
#include "damage/RK_Health.h"
#include "input/RK_Inputs.h"
#include "match/EnemyManager.h"
#include "motion/JointPose.h"
#include "motion/RK_Procedural.h"
#include "weapons/RK_Weapons.h"

#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Rukkus
{

namespace
{

using JointPose::EaseStep;

/// How long a let-go arm hangs slack before its standing drive comes back:
/// by then it has come down to the side.
constexpr float cArmSettleSeconds = 0.4f;

bool IsLive(const eng::Ref<eng::SceneObject>& candidate)
{
	return candidate != nullptr && candidate->IsActiveInHierarchy();
}

} // namespace

void RK_Controller::SetupHeadTrack()
{
	if (headTracker != nullptr)
		headTrackInversedRot = eng::Inverse(headTracker->GetLocalRotation());
}

void RK_Controller::TrackThePlayer()
{
	eng::SceneObject* fighter = GetScene().FindWithTag("Player");
	const RK_Dependencies* hub = fighter != nullptr ? fighter->GetComponent<RK_Dependencies>() : nullptr;
	const RK_Health* health = hub != nullptr ? hub->health.Get() : nullptr;
	if (health != nullptr && health->targetPos != nullptr)
		headTrackContainer->push_back(health->targetPos);
}

bool RK_Controller::HuntsThePlayer() const
{
	const bool drivenByAI =
	    dependencies != nullptr && dependencies->inputs != nullptr && dependencies->inputs->simpleAI;
	return drivenByAI && GetSceneObject().tag != "Player";
}

void RK_Controller::UpdateHeadTrackTarget()
{
	EnemyManager* registry = EnemyManager::GetInstance();
	if (registry == nullptr || dependencies == nullptr || dependencies->inputs == nullptr)
		return;
	headTrackContainer = HuntsThePlayer() ? registry->m_playerList : registry->m_enemyList;
}

eng::SceneObject* RK_Controller::NearestCandidate(eng::Vec3 head) const
{
	eng::SceneObject* nearest = nullptr;
	float nearestSquared = std::numeric_limits<float>::infinity();
	for (const eng::Ref<eng::SceneObject>& candidate : *headTrackContainer)
	{
		eng::SceneObject* object = candidate.Get();
		if (object == nullptr)
			continue;
		const float squared = (object->GetPosition() - head).SqrLength();
		// Strictly nearer: on a tie the earlier entry stays.
		if (squared < nearestSquared)
			nearest = object, nearestSquared = squared;
	}
	return nearest;
}

void RK_Controller::DropOneInactiveCandidate()
{
	TargetList& candidates = *headTrackContainer;
	const auto inactive = std::find_if(candidates.begin(), candidates.end(),
	                                   [](const eng::Ref<eng::SceneObject>& c) { return !IsLive(c); });
	if (inactive != candidates.end())
		candidates.erase(inactive);
}

void RK_Controller::HeadTracking()
{
	if (!enableHeadTracking || headTracker == nullptr || headTrackContainer == nullptr)
		return;
	RK_Player& player = *dependencies->player;
	if (player.headPhysics == nullptr)
		return;
	const eng::Vec3 head = player.headPhysics->GetPosition();
	headTracker->SetPosition(head);

	bool inRange = false;
	if (eng::SceneObject* nearest = NearestCandidate(head))
	{
		trackObject = nearest;
		inRange = eng::Distance(nearest->GetPosition(), head) < headTrackDistance && nearest->IsActiveInHierarchy();
	}
	headTracking = inRange;
	if (inRange)
	{
		const eng::Vec3 toTarget = trackObject->GetPosition() - head;
		if (!toTarget.IsZero())
			headTracker->SetRotation(eng::Quat::LookRotation(toTarget));
		EaseStep(player.headJoint, eng::Inverse(headTracker->GetLocalRotation()) * headTrackInversedRot,
		         lookAtSpeed * 10.0f);
	}
	DropOneInactiveCandidate();
}

void RK_Controller::ReachArm(bool held, bool& reachingArm, eng::Quat& armTarget, eng::Quat start, eng::Quat turn,
                             EBodyPart arm, EBodyPart hand)
{
	RK_Player& player = *dependencies->player;
	if (!held)
	{
		if (!reachingArm)
			return;
		reachingArm = false;
		reaching = false;
		// The arm, and the trunk once no arm reaches, come back slack and take
		// their standing drives once settled: stiff at once, the trunk
		// straightened at 30 rad/s and whipped the hands at up to 22 m/s into
		// the crate they had just let go, flinging it at 12 m/s.
		JointPose::ApplyDrive(player.Joint(arm), player.armsRelaxJointDrive);
		JointPose::ApplyDrive(player.Joint(hand), player.armsRelaxJointDrive);
		const bool otherReaches = reachingLeft || reachingRight;
		for (const EBodyPart part : {EBodyPart::BodyLower, EBodyPart::BodyUpper})
			otherReaches ? player.ApplyStandingDrive(part)
			             : JointPose::ApplyDrive(player.Joint(part), player.armsRelaxJointDrive);
		const bool left = arm == EBodyPart::ArmLeft;
		Invoke(left ? "SettleArmLeft" : "SettleArmRight", cArmSettleSeconds, [this, left] { SettleArm(left); });
		return;
	}
	const eng::Ref<eng::ConfigurableJoint> armJoint = player.Joint(arm);
	const eng::Ref<eng::ConfigurableJoint> handJoint = player.Joint(hand);
	if (!JointPose::IsConnected(armJoint) || !JointPose::IsConnected(handJoint))
		return;
	if (!reachingArm)
	{
		reachingArm = true;
		reaching = true;
		JointPose::ApplyDrive(player.bodyLowerJoint, player.bodyPoseJointDrive);
		JointPose::ApplyDrive(player.bodyUpperJoint, player.bodyPoseJointDrive);
		JointPose::ApplyDrive(armJoint, player.armsPoseJointDrive);
		JointPose::ApplyDrive(handJoint, player.armsPoseJointDrive);
		armTarget = start;
	}
	armTarget = armTarget * turn;
	EaseStep(armJoint, armTarget, 10.0f);
	EaseStep(handJoint, eng::Quat::Euler(15.0f, 0.0f, 0.0f), 10.0f);
}

void RK_Controller::SettleArm(bool left)
{
	// A fallen fighter's joints are the ragdoll's until it gets up.
	if (!IsWired() || !dependencies->state->isAlive || dependencies->state->isKnockedOut)
		return;
	RK_Player& player = *dependencies->player;
	if (!reachingLeft && !reachingRight)
	{
		player.ApplyStandingDrive(EBodyPart::BodyLower);
		player.ApplyStandingDrive(EBodyPart::BodyUpper);
	}
	const RK_Weapons* weapons = dependencies->weapons.Get();
	const bool aiming = weapons != nullptr && (left ? weapons->shootingLeft : weapons->shootingRight);
	if (!(left ? reachingLeft : reachingRight) && !punching && !aiming)
		ResetArm(left);
}

void RK_Controller::Reach()
{
	if (!enableReach)
		return;
	const RK_Inputs& inputs = *dependencies->inputs;
	RK_Player& player = *dependencies->player;
	RK_Procedural& procedural = *dependencies->procedural;
	const RK_Weapons* weapons = dependencies->weapons.Get();
	const bool weaponLeft = weapons != nullptr && weapons->weaponAssignedLeft;
	const bool weaponRight = weapons != nullptr && weapons->weaponAssignedRight;
	// The pointer's vertical movement swings the reach about the local x axis.
	const eng::Quat turn = eng::Quat::Euler(inputs.mouse_Inputs.y * reachSensitivity * StepSeconds(), 0.0f, 0.0f);

	ReachArm(inputs.mouseLeft_input && !weaponLeft, reachingLeft, procedural.targetRotationLeft,
	         eng::Inverse(eng::Quat::Euler(-90.0f, 280.0f, 0.0f)), turn, EBodyPart::ArmLeft, EBodyPart::HandLeft);
	ReachArm(inputs.mouseRight_input && !weaponRight, reachingRight, procedural.targetRotationRight,
	         eng::Inverse(eng::Quat::Euler(-90.0f, 80.0f, 0.0f)), turn, EBodyPart::ArmRight, EBodyPart::HandRight);

	if (reaching)
	{
		procedural.bendTargetRotation = procedural.bendTargetRotation * turn;
		EaseStep(player.bodyLowerJoint, procedural.bendTargetRotation, 8.0f);
		EaseStep(player.bodyUpperJoint, procedural.bendTargetRotation, 8.0f);
	}
	else if (!punching)
		procedural.bendTargetRotation = procedural.bodyUpperTarget;
}

} // namespace Rukkus
