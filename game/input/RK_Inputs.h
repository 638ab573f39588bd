#pragma once

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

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
	/// The AI fighter is a boss.
	bool isBoss = false;

	/// Whether a movement request is held (the stick is off its centre).
	bool HasMoveInput() const { return !key_Inputs.IsZero(); }

	/// Fills the snapshot from its one writer for this fighter: the opponent
	/// AI when simpleAI, nothing (the touch bridge writes it) in mobile mode,
	/// else the keyboard and mouse.
	void OnUpdate() override;
	/// Notes that a physics step has seen the snapshot (see cBindings).
	void OnFixedUpdate() override;

private:
	/// Writes every keyboard and mouse field of the snapshot from this frame's
	/// device state; without a keyboard or a mouse the snapshot keeps its values.
	void SampleDevices();

	/// A physics step ran since the devices were last sampled.
	bool m_stepSinceSample = false;
};

} // namespace Rukkus
