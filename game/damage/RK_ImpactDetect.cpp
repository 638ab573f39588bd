/*
 * Sorts each contact of a body part by its speed and hands the result to the fighter's shared
 * state, sound player or dismemberment. OnCollisionEnter drops contacts from the same fighter,
 * records the speed for the current physics step, then tries Sever, KnockOut and React in that
 * order, stopping at the first that applies. StepContactSpeed gives other code the recorded speed,
 * using the same step number to tell whether it is still current.
 */
#include "damage/RK_ImpactDetect.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "damage/RK_Dismemberment.h"
#include "effects/RK_Sound.h"

#include "eng/Engine.h"
#include "eng/SceneObject.h"

#include <algorithm>

namespace Rukkus
{

namespace
{

/// The physics step under way, or between steps the one that ran last (the
/// count moves on once a step's contacts have been handled).
uint64_t CurrentStep()
{
	// With the count at 7 during a step this gives 7; once the step is over and the count is 8, it
	// still gives 7, so a contact stays readable until the next step begins.
	const eng::Time& time = eng::Engine::Current().GetTime();
	return time.inFixedStep ? time.fixedStepCount : time.fixedStepCount - 1;
}

/// Plays one clip of the list at point through the fighter's sound player,
/// when it has an emitter template.
void PlayFrom(const RK_Dependencies& hub, const std::vector<eng::AudioClipRef> RK_Sound::*clips, eng::Vec3 point)
{
	RK_Sound* sound = hub.sound.Get();
	if (sound != nullptr && sound->soundSource)
		sound->PlayAt(RK_Sound::PickClip(sound->*clips), point);
}

} // namespace

void RK_ImpactDetect::OnStart() { thisPhysics = GetComponent<eng::RigidBody>(); }

void RK_ImpactDetect::OnCollisionEnter(const eng::Collision& collision)
{
	// Contacts among the parts of one fighter never count. A part cut off
	// later hangs under another top object, so its old body counts as foreign.
	if (collision.sceneObject == nullptr || &collision.sceneObject->GetRoot() == &GetSceneObject().GetRoot())
		return;
	const float speed = collision.relativeVelocity.Length();
	const uint64_t step = CurrentStep();
	// Contacts of 100, 300 and 200 in one step leave 300; a 50 in the next step starts afresh at
	// 50. This comes before the early returns below, so the speed is recorded even for a part that
	// no longer reacts.
	m_stepContactSpeed = m_hasContact && m_contactStep == step ? std::max(m_stepContactSpeed, speed) : speed;
	m_contactStep = step;
	m_hasContact = true;

	if (dependencies == nullptr || dependencies->state == nullptr || dismembered)
		return;
	// Must return at once on true, because this component may already be gone.
	if (Sever(collision, speed))
		return;
	if (!KnockOut(collision, speed))
		React(collision, speed);
}

bool RK_ImpactDetect::Sever(const eng::Collision& collision, float speed)
{
	const RK_Dismemberment* dismember = dependencies->dismember.Get();
	// The limit itself severs: with the default, 350 cuts and 349 falls through to the weaker
	// reactions.
	if (dismember == nullptr || !dismember->enabled || speed < dismember->dismemberRequiredForce)
		return false;
	// Set ahead of the sever, while this component still exists.
	dismembered = true;
	RK_State& state = *dependencies->state;
	state.impactedPart = thisPhysics;
	state.impactDir = ImpactDirection(collision);
	state.impactPoint = ContactPoint(collision);
	state.impactForce = dismember->dismemberForce;
	state.Damaged();
	// The sever destroys this component: nothing of it may be touched after.
	DismemberOnCommand();
	return true;
}

bool RK_ImpactDetect::KnockOut(const eng::Collision& collision, float speed)
{
	RK_State& state = *dependencies->state;
	// A head contact on a dead or already knocked out fighter returns false here and so can still
	// end in React.
	if (speed < state.impactRequiredKo || !state.isAlive || state.isKnockedOut || !IsHead())
		return false;
	state.impactDir = ImpactDirection(collision);
	state.KnockedOut();
	PlayFrom(*dependencies, &RK_Sound::knockoutSound, GetSceneObject().GetPosition());
	return true;
}

void RK_ImpactDetect::React(const eng::Collision& collision, float speed)
{
	RK_State& state = *dependencies->state;
	if (speed < state.reactRequiredForce)
		return;
	state.impactedPart = thisPhysics;
	state.impactDir = ImpactDirection(collision);
	state.impactPoint = ContactPoint(collision);
	state.impactForce = state.reactForce;
	state.Damaged();
	if (RK_Dependencies::Of(GetSceneObject()) != nullptr)
		PlayFrom(*dependencies, &RK_Sound::fleshImpactSounds, GetSceneObject().GetPosition());
}

eng::Vec3 RK_ImpactDetect::ImpactDirection(const eng::Collision& collision) const
{
	// A part at (3, 4, 0) hit by an object at the origin gives distance 5 and direction (0.6, 0.8,
	// 0). The small limit avoids dividing by zero.
	const eng::Vec3 away = GetSceneObject().GetPosition() - collision.sceneObject->GetPosition();
	const float distance = away.Length();
	return distance > 1e-5f ? away / distance : eng::Vec3{};
}

std::optional<eng::Vec3> RK_ImpactDetect::ContactPoint(const eng::Collision& collision)
{
	if (collision.contacts.empty())
		return std::nullopt;
	return collision.contacts.front().point;
}

bool RK_ImpactDetect::IsHead() const
{
	const RK_Player* player = dependencies->player.Get();
	return player != nullptr && player->headPhysics != nullptr &&
	       &player->headPhysics->GetSceneObject() == &GetSceneObject();
}

// Finds which part this is by comparing its object with that of each body the player lists. It can
// be called without a contact, so it checks the references again itself.
void RK_ImpactDetect::DismemberOnCommand()
{
	RK_Dismemberment* dismember = dependencies != nullptr ? dependencies->dismember.Get() : nullptr;
	const RK_Player* player = dependencies != nullptr ? dependencies->player.Get() : nullptr;
	if (dismember == nullptr || !dismember->enabled || player == nullptr)
		return;
	struct PartSever
	{
		EBodyPart part;
		void (RK_Dismemberment::*sever)();
	};
	// A new part that can be cut needs a row here besides its cut record.
	static constexpr PartSever cSevers[] = {
	    {EBodyPart::BodyLower, &RK_Dismemberment::BodyLowerSever},
	    {EBodyPart::BodyUpper, &RK_Dismemberment::BodyUpperSever},
	    {EBodyPart::Head, &RK_Dismemberment::HeadSever},
	    {EBodyPart::ArmLeft, &RK_Dismemberment::ArmLeftSever},
	    {EBodyPart::ArmRight, &RK_Dismemberment::ArmRightSever},
	    {EBodyPart::HandLeft, &RK_Dismemberment::HandLeftSever},
	    {EBodyPart::HandRight, &RK_Dismemberment::HandRightSever},
	    {EBodyPart::LegLeft, &RK_Dismemberment::LegLeftSever},
	    {EBodyPart::LegRight, &RK_Dismemberment::LegRightSever},
	    {EBodyPart::FootLeft, &RK_Dismemberment::FootLeftSever},
	    {EBodyPart::FootRight, &RK_Dismemberment::FootRightSever},
	};
	// The hips have no sever: a cut there would take the whole fighter.
	for (const PartSever& entry : cSevers)
	{
		const eng::RigidBody* body = player->Physics(entry.part);
		if (body != nullptr && &body->GetSceneObject() == &GetSceneObject())
		{
			(dismember->*entry.sever)();
			// Leaves straight after the sever, which destroys this detector; another turn of the
			// loop would use it.
			return;
		}
	}
}

float RK_ImpactDetect::StepContactSpeed() const
{
	return m_hasContact && m_contactStep == CurrentStep() ? m_stepContactSpeed : 0.0f;
}

} // namespace Rukkus
