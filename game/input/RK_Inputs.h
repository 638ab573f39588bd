#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/Sequence.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// A fighter's input snapshot: which way it is asked to move, how the pointer
/// moved and which action controls are held or were just pressed. Everything
/// that turns intent into motion reads these fields and never a device, so
/// the same code drives the player's fighter and the enemies.
class RK_Inputs : public eng::Component
{
public:
	/// Makes the fighter's inputs known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Driven by the opponent AI (an enemy) rather than by the player.
	bool simpleAI = false;

	/// Pointer movement during the last frame in pixels, x right, y up.
	eng::Vec2 mouse_Inputs;
	/// Movement request: x sideways (-1 left, +1 right), y forward (+1) or back (-1).
	eng::Vec2 key_Inputs;
	bool mouseLeft_input = false;
	bool mouseRight_input = false;
	bool keyLeft_Input = false;
	bool keyRight_Input = false;
	bool keyForward_Input = false;
	bool keyBackward_Input = false;
	bool keyJump_Input = false;
	bool keyRun_Input = false;
	bool keyLook_Input = false;
	bool keyKneel_Input = false;
	bool keyPunchRight_Input = false;
	bool keyPunchLeft_Input = false;
	bool keyKickRight_Input = false;
	bool keyKickLeft_Input = false;
	bool keyEquipLeft_Input = false;
	bool keyEquipRight_Input = false;
	bool velocityModeChange_Input = false;
	bool slowMotion_Input = false;
	bool restart_Input = false;
	bool exit_Input = false;

	/// The touch controls own the snapshot instead of keyboard and mouse.
	bool isMobileMode = false;
	/// The AI fighter is a boss: every third special draw is a stomping jump.
	bool isBoss = false;
	/// Played when the boss's stomping jump lands.
	eng::AudioClipRef stompSfx;
	/// Seconds a strafe lasts, default 3.
	float strafeDuration = 3.0f;
	/// Metres from the hips to the target's target point within which the AI
	/// attacks, and beyond which it approaches and strafes; default 3.
	float attackRange = 3.0f;
	/// Metres from the hips to the target's target point at which a retreat
	/// ends; default 8.
	float retreatRange = 8.0f;

	// The opponent AI's state, written by the AI itself; open to read.
	/// Hold time of the current attack, and the delay of its cooldown.
	float actionTime = 0.0f;
	/// An attack or a strafe is under way; no other starts meanwhile.
	bool actionPerform = false;
	/// The opponent AI's movement modes: one at a time.
	enum class EMove : int32_t
	{
		None,
		Forward,
		Backward,
		StrafeRight,
		StrafeLeft,
	};
	/// The movement mode under way; SetMove is its only writer.
	EMove GetMove() const { return m_move; }
	/// Starts a movement mode (None: stands), ending any other.
	void SetMove(EMove mode) { m_move = mode; }
	/// The wait after a strafe is under way.
	bool endOfStrafe = false;
	/// Draws of the special attack option; a boss stomps at the third.
	int32_t canDoUltCount = 0;

	/// The on-screen buttons of the touch controls, each holding one flag of
	/// the snapshot (see RK_Mobile_Input).
	enum class Buttons : int32_t
	{
		grabButton = 0,       ///< mouseLeft_input
		punchLeftButton = 1,  ///< keyPunchLeft_Input
		punchRightButton = 2, ///< keyPunchRight_Input
		kickLeftButton = 3,   ///< keyKickLeft_Input
		kickRightButton = 4,  ///< keyKickRight_Input
		jumpButton = 5,       ///< keyJump_Input
		rightHandButton = 6,  ///< mouseRight_input: the right hand's reach and grab, a gun's aim and fire
		equipButton = 7,      ///< keyEquipRight_Input
		pauseButton = 8,      ///< exit_Input
		runButton = 9,        ///< keyRun_Input: the stick pushed to its rim
	};
	/// The bridge that writes the touch controls into the player's snapshot
	/// (input/RK_Mobile_Input.h).
	class RK_Mobile_Input;

	/// Whether a movement request is held (the stick is off its centre).
	bool HasMoveInput() const { return !key_Inputs.IsZero(); }

	/// The opponent AI's first move: a strafe to the right or an approach.
	void OnStart() override;
	/// Fills the snapshot from its one writer for this fighter: the opponent
	/// AI when simpleAI, nothing (the touch bridge writes it) in mobile mode,
	/// else the keyboard and mouse.
	void OnUpdate() override;
	/// Notes that a physics step has seen the snapshot (see ESampling).
	void OnFixedUpdate() override;

private:
	// --- Opponent AI (RK_InputsAI.cpp) ------------------------------------------
	/// Attack, approach, retreat or strafe, once per frame.
	void DecisionStep();
	/// Starts a guard, a right punch or, for a boss, a stomping jump.
	void Attack();
	/// Metres from this fighter's hips to its target.
	float DistanceToTarget() const;
	/// A direction (the hips' right axis, the way to the target) flattened and
	/// normalised; zero when nothing of it is left.
	eng::Vec3 Flat(eng::Vec3 direction) const;
	/// Steers: the controller's move direction and the matching movement request.
	void Steer(eng::Vec3 direction, eng::Vec2 request);
	/// Holds an attack's control and lets it go by the named call after seconds.
	void Hold(bool RK_Inputs::*control, std::string_view release, float seconds, std::function<void()> call);
	/// Lets an attack's control go; the cool-down ends after coolDownSeconds.
	void Release(bool RK_Inputs::*control, float coolDownSeconds);
	void PunchLeft();
	void PunchRight();
	void SpecialJump();
	/// Ends an attack: the boss's stomp lands, then the next movement mode.
	void actionCoolDown();
	/// The stomp of a boss's jump on the player's fighter, when it stands on the ground.
	void Stomp();
	eng::Sequence EndStrafe();
	eng::Sequence WaitForNextMove();

	/// Writes every keyboard, mouse and pad field of the snapshot from this
	/// frame's device state through the scene's bindings; without a keyboard
	/// or a mouse the snapshot keeps its values.
	void SampleDevices();

	/// A physics step ran since the devices were last sampled.
	bool m_stepSinceSample = false;
	/// The look key (not the look stick) was held at the last sampling.
	bool m_lookKeyHeld = false;
	EMove m_move = EMove::None;
};

} // namespace Rukkus
