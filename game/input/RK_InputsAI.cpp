// The opponent AI: a handful of flags, three random draws and four timers that
// write an enemy's input snapshot. It approaches its target, circles it by
// strafing, attacks within its attack range with a guard or a right punch
// held for a random time, backs off after an attack and waits between
// manoeuvres. The controller does the rest, exactly as for the player: it
// faces the target through head tracking and throws what the snapshot asks
// for.

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "damage/RK_Health.h"
#include "effects/RK_Sound.h"
#include "input/RK_Inputs.h"

#include "eng/CameraShake.h"
#include "eng/Engine.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

constexpr float cSpecialJumpSeconds = 0.5f;
/// A target whose head is this far below the fighter's hips has fallen from
/// the ground they share: a knocked-down one lies with its head about 1 m
/// below a standing fighter's hips.
constexpr float cFallenMetres = 2.0f;
/// Damage and camera shake of a boss's stomp on the player standing on the ground.
constexpr float cStompDamage = 15.0f;
constexpr float cStompShake = 50.0f;

/// The random draws of the fighter's scene.
eng::Random& Dice(const eng::Component& component) { return component.GetScene().GetEngine().GetRandom(); }

} // namespace

void RK_Inputs::OnStart()
{
	// Drawn for every fighter; only an AI acts on it.
	SetMove(Dice(*this).Range(0, 100) < 30 ? EMove::StrafeRight : EMove::Forward);
}

float RK_Inputs::DistanceToTarget() const
{
	const RK_Controller& controller = *dependencies->controller;
	return eng::Distance(dependencies->player->rootPhysics->GetPosition(), controller.trackObject->GetPosition());
}

eng::Vec3 RK_Inputs::Flat(eng::Vec3 direction) const
{
	const eng::Vec3 flat{direction.x, 0.0f, direction.z};
	const float length = flat.Length();
	return length > 1e-5f ? flat / length : eng::Vec3{};
}

void RK_Inputs::Steer(eng::Vec3 direction, eng::Vec2 request)
{
	dependencies->controller->moveDir = direction;
	key_Inputs = request;
}

void RK_Inputs::DecisionStep()
{
	const RK_Dependencies* hub = dependencies.Get();
	if (hub == nullptr || hub->state == nullptr || hub->controller == nullptr || hub->player == nullptr ||
	    hub->player->rootPhysics == nullptr)
		return;
	const RK_State& state = *hub->state;
	RK_Controller& controller = *hub->controller;
	if (!state.isAlive || state.isKnockedOut || controller.trackObject == nullptr)
		return;

	// A dead target: stand still.
	const RK_Dependencies* target = RK_Dependencies::Of(*controller.trackObject);
	if (target == nullptr || target->state == nullptr || !target->state->isAlive)
	{
		controller.moveDir = {};
		key_Inputs.y = 0.0f;
		return;
	}

	// Nothing moves within the decision, so one measure serves every step.
	const float d = DistanceToTarget();
	if (!actionPerform && d < attackRange)
		Attack();

	const eng::SceneObject& hips = hub->player->rootPhysics->GetSceneObject();
	// A target fallen from the ring is out of sight too: followed, it led its
	// follower over the kerb, where it hung by its legs for up to 18 s.
	const bool inSight = d < controller.headTrackDistance &&
	                     controller.trackObject->GetPosition().y > hips.GetPosition().y - cFallenMetres;
	// Approach and retreat go straight at the target and away from it. Along
	// the hips' forward axis, which turns toward a moving target only at the
	// turning rate, two fighters approaching each other (5.5 and 3.2 m/s)
	// fell into circling one another 2.5 m apart, for three minutes.
	const eng::Vec3 toTarget = Flat(controller.trackObject->GetPosition() - hips.GetPosition());
	if (m_move == EMove::Forward)
	{
		if (d > attackRange && inSight)
			Steer(toTarget, {0.0f, 1.0f});
		else
		{
			SetMove(EMove::None);
			Steer({}, {});
			// Within reach an attack follows, and its cool-down picks the next
			// move. Out of sight (the target falling from the ring, say) the
			// fighter looks for it again after the usual wait: before, nothing
			// picked a move and it stood for the rest of the match.
			if (!inSight)
				StartSequence(WaitForNextMove());
		}
	}
	else if (m_move == EMove::Backward)
	{
		if (d < retreatRange)
			Steer(-toTarget, {0.0f, -1.0f});
		else
		{
			SetMove(EMove::None);
			Steer({}, {});
			StartSequence(WaitForNextMove());
		}
	}
	// A strafe takes its sideways line in its first frame and keeps it.
	else if ((m_move == EMove::StrafeRight || m_move == EMove::StrafeLeft) && !actionPerform && !endOfStrafe)
	{
		const float right = m_move == EMove::StrafeRight ? 1.0f : -1.0f;
		StartSequence(EndStrafe());
		actionPerform = true;
		if (d > attackRange && inSight)
			Steer(right * Flat(hips.Right()), {right, 0.0f});
		else
		{
			SetMove(EMove::None);
			Steer({}, {});
		}
	}
}

void RK_Inputs::Attack()
{
	actionPerform = true;
	int choice = Dice(*this).Range(0, 2);
	actionTime = Dice(*this).Range(0.5f, 1.5f);
	// Every third draw of the special option is a boss's stomping jump; for
	// everyone else, and in between, it is a guard.
	if (choice == 2)
	{
		++canDoUltCount;
		if (canDoUltCount >= 3 && isBoss)
		{
			Hold(&RK_Inputs::keyJump_Input, "SpecialJump", cSpecialJumpSeconds, [this] { SpecialJump(); });
			return;
		}
		choice = 0;
	}
	if (choice == 1)
		Hold(&RK_Inputs::keyPunchRight_Input, "PunchRight", actionTime, [this] { PunchRight(); });
	else
		Hold(&RK_Inputs::keyPunchLeft_Input, "PunchLeft", actionTime, [this] { PunchLeft(); });
}

void RK_Inputs::Hold(bool RK_Inputs::*control, std::string_view release, float seconds, std::function<void()> call)
{
	this->*control = true;
	Invoke(release, seconds, std::move(call));
}

void RK_Inputs::Release(bool RK_Inputs::*control, float coolDownSeconds)
{
	this->*control = false;
	Invoke("actionCoolDown", coolDownSeconds, [this] { actionCoolDown(); });
}

void RK_Inputs::PunchLeft() { Release(&RK_Inputs::keyPunchLeft_Input, actionTime); }

void RK_Inputs::PunchRight() { Release(&RK_Inputs::keyPunchRight_Input, actionTime); }

void RK_Inputs::SpecialJump() { Release(&RK_Inputs::keyJump_Input, cSpecialJumpSeconds); }

void RK_Inputs::actionCoolDown()
{
	actionPerform = false;
	if (isBoss && canDoUltCount > 2)
	{
		Stomp();
		canDoUltCount = 0;
	}
	if (!endOfStrafe)
	{
		SetMove(Dice(*this).Range(0, 100) > 50 ? EMove::Forward : EMove::Backward);
	}
}

void RK_Inputs::Stomp()
{
	eng::SceneObject* fighter = GetScene().FindWithTag("Player");
	const RK_Dependencies* player = fighter != nullptr ? fighter->GetComponent<RK_Dependencies>() : nullptr;
	if (player == nullptr || player->state == nullptr || !player->state->isGrounded)
		return;
	if (RK_Health* health = player->health.Get())
		health->SetDamage(cStompDamage);
	eng::CameraShake::ShakeMain(GetScene(), cStompShake);
	RK_Sound* sound = dependencies->sound.Get();
	if (sound != nullptr && sound->soundSource)
	{
		sound->soundToPlay = stompSfx;
		sound->PlayAudio();
	}
}

eng::Sequence RK_Inputs::EndStrafe()
{
	co_await eng::Wait(strafeDuration);
	actionPerform = false;
	endOfStrafe = true;
	Steer({}, {});
	SetMove(EMove::None);
	StartSequence(WaitForNextMove());
}

eng::Sequence RK_Inputs::WaitForNextMove()
{
	co_await eng::Wait(static_cast<float>(Dice(*this).Range(3, 4)));
	endOfStrafe = false;
	constexpr EMove cMoves[] = {EMove::Forward, EMove::StrafeLeft, EMove::StrafeRight};
	SetMove(cMoves[Dice(*this).Range(0, 2)]);
}

} // namespace Rukkus
