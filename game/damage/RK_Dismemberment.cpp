/*
 * Carries out cuts on a fighter's body and, each late update, judges what the lost limbs mean for
 * it. The public sever methods each hand one constant cut record to Sever, which does all the work
 * on joints, parents and wounds. No list of lost parts is kept: the joint's connected body is the
 * record, cleared by Release and read back by IsCutOff. OnLateUpdate combines those answers per
 * pair of limbs to stop movement or to kill. OnStart settles the container first, since Sever
 * moves nothing while it is null.
 */
#include "damage/RK_Dismemberment.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "core/CointainerManager.h"
#include "damage/RK_ImpactDetect.h"

#include "eng/ComponentRegistry.h"
#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"

#include <initializer_list>
#include <vector>

namespace Rukkus
{

using B = EBodyPart;

// The wounds are pointers to members, not objects, so one constant record serves every fighter:
// Sever applies them to its own instance.
struct RK_Dismemberment::Cut
{
	// Must not be empty, as Sever takes the front entry as the part to release.
	std::vector<EBodyPart> parts;
	eng::Ref<eng::SceneObject> RK_Dismemberment::*selfWound;
	eng::Ref<eng::SceneObject> RK_Dismemberment::*otherWound;
	bool kills;
};

namespace
{

using D = RK_Dismemberment;

// Every cut, with the parts beyond it. A cut at the lower body takes the
// trunk, head and arms; the hips, legs and feet stay.
const D::Cut cBodyLower{{B::BodyLower, B::BodyUpper, B::Head, B::ArmLeft, B::HandLeft, B::ArmRight, B::HandRight},
                        &D::bodyLowerSelfWound,
                        &D::bodyLowerOtherWound,
                        true};
const D::Cut cBodyUpper{{B::BodyUpper, B::Head, B::ArmLeft, B::HandLeft, B::ArmRight, B::HandRight},
                        &D::bodyUpperSelfWound,
                        &D::bodyUpperOtherWound,
                        true};
const D::Cut cHead{{B::Head}, &D::headSelfWound, &D::headOtherWound, true};
// Limb cuts carry false: none kills by itself, and the combination rules in OnLateUpdate decide
// instead.
const D::Cut cArmLeft{{B::ArmLeft, B::HandLeft}, &D::armLeftSelfWound, &D::armLeftOtherWound, false};
const D::Cut cArmRight{{B::ArmRight, B::HandRight}, &D::armRightSelfWound, &D::armRightOtherWound, false};
const D::Cut cHandLeft{{B::HandLeft}, &D::handLeftSelfWound, &D::handLeftOtherWound, false};
const D::Cut cHandRight{{B::HandRight}, &D::handRightSelfWound, &D::handRightOtherWound, false};
const D::Cut cLegLeft{{B::LegLeft, B::FootLeft}, &D::legLeftSelfWound, &D::legLeftOtherWound, false};
const D::Cut cLegRight{{B::LegRight, B::FootRight}, &D::legRightSelfWound, &D::legRightOtherWound, false};
const D::Cut cFootLeft{{B::FootLeft}, &D::footLeftSelfWound, &D::footLeftOtherWound, false};
const D::Cut cFootRight{{B::FootRight}, &D::footRightSelfWound, &D::footRightOtherWound, false};

/// Lets the joint go on every axis and from its body.
void Release(eng::ConfigurableJoint& joint)
{
	joint.xMotion = joint.yMotion = joint.zMotion = eng::EJointMotion::Free;
	joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = eng::EJointMotion::Free;
	// This null is what IsCutOff tests later, so a released joint must not be given a body again
	// while the part is off.
	joint.connectedBody = nullptr;
}

} // namespace

void RK_Dismemberment::OnStart()
{
	if (dismemberContainer == nullptr)
		dismemberContainer = CointainerManager::GetInstance()->dismemberContainer;
}

bool RK_Dismemberment::IsSevered(const eng::SceneObject& part) const
{
	// The null test matters: without it, a part with no parent would equal a null container and
	// pass for severed.
	const eng::SceneObject* container = dismemberContainer.Get();
	return container != nullptr && part.GetParent() == container;
}

// Reads only the part's own joint. After a cut at the left arm, ArmLeft answers true but HandLeft
// false, because the hand is still joined to the arm. A part without a joint is not cut off. The
// caller must have checked dependencies and player, as OnLateUpdate does.
bool RK_Dismemberment::IsCutOff(EBodyPart part) const
{
	const eng::ConfigurableJoint* joint = dependencies->player->Joint(part);
	return joint != nullptr && joint->connectedBody == nullptr;
}

void RK_Dismemberment::Sever(const Cut& cut)
{
	RK_Dependencies* hub = dependencies.Get();
	if (hub == nullptr || hub->player == nullptr)
		return;
	RK_Player& player = *hub->player;
	RK_State* state = hub->state.Get();
	if (cut.kills && state != nullptr)
		state->Die();
	const EBodyPart first = cut.parts.front();
	// Only the released part loses its detector; one on a part beyond it stays, so the hand of a
	// severed arm can still be cut off in turn.
	if (eng::RigidBody* body = player.Physics(first))
		if (RK_ImpactDetect* detector = body->GetSceneObject().GetComponent<RK_ImpactDetect>())
			GetScene().Destroy(*detector);
	// The standing record goes limp too, so later restores keep the part limp.
	for (const EBodyPart part : cut.parts)
	{
		player.Drive(part) = player.noJointDrive;
		player.ApplyStandingDrive(part);
	}
	// Only the first joint is released. The other parts stay joined to each other, so an arm comes
	// away with its hand as one limp piece.
	if (eng::ConfigurableJoint* joint = player.Joint(first))
		Release(*joint);
	// Each part goes directly under the container, not just the first, because IsSevered looks no
	// further than the immediate parent.
	for (const EBodyPart part : cut.parts)
		if (eng::RigidBody* body = player.Physics(part); body != nullptr && dismemberContainer != nullptr)
			body->GetSceneObject().SetParent(dismemberContainer.Get(), true);
	// Either wound may be unset; the other is still shown.
	for (auto wound : {cut.selfWound, cut.otherWound})
		if (eng::SceneObject* shown = (this->*wound).Get())
			shown->SetActive(true);
	if (cut.kills && state != nullptr && state->knockedOutStars != nullptr)
		GetScene().Destroy(*state->knockedOutStars);
}

// All of these share one signature without arguments, which lets RK_ImpactDetect keep them in a
// single table of member pointers.
void RK_Dismemberment::BodyLowerSever() { Sever(cBodyLower); }
void RK_Dismemberment::BodyUpperSever() { Sever(cBodyUpper); }
void RK_Dismemberment::HeadSever() { Sever(cHead); }
void RK_Dismemberment::ArmLeftSever() { Sever(cArmLeft); }
void RK_Dismemberment::ArmRightSever() { Sever(cArmRight); }
void RK_Dismemberment::HandLeftSever() { Sever(cHandLeft); }
void RK_Dismemberment::HandRightSever() { Sever(cHandRight); }
void RK_Dismemberment::LegLeftSever() { Sever(cLegLeft); }
void RK_Dismemberment::LegRightSever() { Sever(cLegRight); }
void RK_Dismemberment::FootLeftSever() { Sever(cFootLeft); }
void RK_Dismemberment::FootRightSever() { Sever(cFootRight); }

void RK_Dismemberment::OnLateUpdate()
{
	RK_Dependencies* hub = dependencies.Get();
	if (hub == nullptr || hub->player == nullptr)
		return;
	const bool legs = IsCutOff(B::LegLeft) && IsCutOff(B::LegRight);
	// Checked every frame, so if other code switches both flags back on, the next late update
	// turns them off again.
	if (RK_Controller* controller = hub->controller.Get();
	    legs && controller != nullptr && controller->enableMove && controller->enableJump)
		controller->enableMove = controller->enableJump = false;

	// A pair counts only when both sides are cut at the same joint. A left arm and a right hand
	// lost make neither arms nor hands true, so together with both legs they do not kill.
	const bool arms = IsCutOff(B::ArmLeft) && IsCutOff(B::ArmRight);
	const bool hands = IsCutOff(B::HandLeft) && IsCutOff(B::HandRight);
	const bool feet = IsCutOff(B::FootLeft) && IsCutOff(B::FootRight);
	RK_State* state = hub->state.Get();
	// The isAlive test keeps Die from being called again on each later frame, since the joints
	// stay cut.
	if (((legs && arms) || (legs && hands) || (feet && hands)) && state != nullptr && state->isAlive)
		state->Die();
}

void RK_Dismemberment::Register(eng::ComponentRegistry& registry)
{
	using M = RK_Dismemberment;
	// The strings are the keys scene data uses, so renaming one means changing the data too.
	registry.Register<M>("RK_Dismemberment")
	    .Field("dependencies", &M::dependencies)
	    .Field("dismemberForce", &M::dismemberForce)
	    .Field("dismemberRequiredForce", &M::dismemberRequiredForce)
	    .Field("dismemberContainer", &M::dismemberContainer)
	    .Field("bodyLowerSelfWound", &M::bodyLowerSelfWound)
	    .Field("bodyLowerOtherWound", &M::bodyLowerOtherWound)
	    .Field("bodyUpperSelfWound", &M::bodyUpperSelfWound)
	    .Field("bodyUpperOtherWound", &M::bodyUpperOtherWound)
	    .Field("headSelfWound", &M::headSelfWound)
	    .Field("headOtherWound", &M::headOtherWound)
	    .Field("armLeftSelfWound", &M::armLeftSelfWound)
	    .Field("armLeftOtherWound", &M::armLeftOtherWound)
	    .Field("armRightSelfWound", &M::armRightSelfWound)
	    .Field("armRightOtherWound", &M::armRightOtherWound)
	    .Field("handLeftSelfWound", &M::handLeftSelfWound)
	    .Field("handLeftOtherWound", &M::handLeftOtherWound)
	    .Field("handRightSelfWound", &M::handRightSelfWound)
	    .Field("handRightOtherWound", &M::handRightOtherWound)
	    .Field("legLeftSelfWound", &M::legLeftSelfWound)
	    .Field("legLeftOtherWound", &M::legLeftOtherWound)
	    .Field("legRightSelfWound", &M::legRightSelfWound)
	    .Field("legRightOtherWound", &M::legRightOtherWound)
	    .Field("footLeftSelfWound", &M::footLeftSelfWound)
	    .Field("footLeftOtherWound", &M::footLeftOtherWound)
	    .Field("footRightSelfWound", &M::footRightSelfWound)
	    .Field("footRightOtherWound", &M::footRightOtherWound);
}

} // namespace Rukkus
