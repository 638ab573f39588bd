#pragma once

#include "input/RK_Inputs.h"

#include "eng/Input.h"

#include <array>
#include <optional>
#include <string_view>

namespace Rukkus
{

/// How a flag of the snapshot follows its control.
enum class ESampling : uint8_t
{
	Held,
	Pressed, ///< true only in the frame the control went down
	/// True from the frame the control went down until a physics step has
	/// run. Frames outnumber physics steps (at 60 frames a second one frame
	/// in six runs none), and a press read only by the physics step would
	/// otherwise be lost whenever it lands in such a frame.
	PressedUntilStep,
};

/// Something the player's controls ask of the fighter: each sets one flag of
/// the input snapshot.
enum class EAction : uint8_t
{
	ReachLeft,
	ReachRight,
	Left,
	Right,
	Forward,
	Backward,
	Jump,
	Run,
	Look,
	Kneel,
	Guard,
	Punch,
	KickLeft,
	KickRight,
	Equip,
	SlowMotion,
	MovementMode,
	Restart,
	Pause,
	Camera,
	Count
};

/// An action: its name in the bindings file, the flag it sets and how, and
/// its default key (every action has one) and pad button (where it has one).
struct ActionSpec
{
	EAction action;
	std::string_view name;
	/// None for an action outside the snapshot, whose reader asks the
	/// bindings (InputBindings::WentDown) instead.
	bool RK_Inputs::*field;
	ESampling sampling;
	eng::EKey key;
	std::optional<eng::EKey> pad;
};

/// Every action in EAction order. The walking directions are the move stick's
/// on a pad, and look is the look stick's. Nothing sets keyEquipLeft_Input.
constexpr std::array<ActionSpec, static_cast<size_t>(EAction::Count)> cActions{{
    {EAction::ReachLeft, "reachLeft", &RK_Inputs::mouseLeft_input, ESampling::Held, eng::EKey::MouseLeft,
     eng::EKey::PadLeftStick},
    {EAction::ReachRight, "reachRight", &RK_Inputs::mouseRight_input, ESampling::Held, eng::EKey::MouseRight,
     eng::EKey::PadRightStick},
    {EAction::Left, "left", &RK_Inputs::keyLeft_Input, ESampling::Held, eng::EKey::A, std::nullopt},
    {EAction::Right, "right", &RK_Inputs::keyRight_Input, ESampling::Held, eng::EKey::D, std::nullopt},
    {EAction::Forward, "forward", &RK_Inputs::keyForward_Input, ESampling::Held, eng::EKey::W, std::nullopt},
    {EAction::Backward, "backward", &RK_Inputs::keyBackward_Input, ESampling::Held, eng::EKey::S, std::nullopt},
    {EAction::Jump, "jump", &RK_Inputs::keyJump_Input, ESampling::PressedUntilStep, eng::EKey::Space, eng::EKey::PadA},
    {EAction::Run, "run", &RK_Inputs::keyRun_Input, ESampling::Held, eng::EKey::LeftShift, eng::EKey::PadX},
    {EAction::Look, "look", &RK_Inputs::keyLook_Input, ESampling::Held, eng::EKey::F, std::nullopt},
    {EAction::Kneel, "kneel", &RK_Inputs::keyKneel_Input, ESampling::Held, eng::EKey::LeftCtrl, eng::EKey::PadB},
    {EAction::Guard, "guard", &RK_Inputs::keyPunchLeft_Input, ESampling::Held, eng::EKey::Q, eng::EKey::PadLeftTrigger},
    {EAction::Punch, "punch", &RK_Inputs::keyPunchRight_Input, ESampling::Held, eng::EKey::E,
     eng::EKey::PadRightTrigger},
    {EAction::KickLeft, "kickLeft", &RK_Inputs::keyKickLeft_Input, ESampling::Held, eng::EKey::Z,
     eng::EKey::PadLeftShoulder},
    {EAction::KickRight, "kickRight", &RK_Inputs::keyKickRight_Input, ESampling::Held, eng::EKey::C,
     eng::EKey::PadRightShoulder},
    {EAction::Equip, "equip", &RK_Inputs::keyEquipRight_Input, ESampling::Pressed, eng::EKey::H, eng::EKey::PadY},
    {EAction::SlowMotion, "slowMotion", &RK_Inputs::slowMotion_Input, ESampling::Pressed, eng::EKey::N,
     eng::EKey::PadUp},
    {EAction::MovementMode, "movementMode", &RK_Inputs::velocityModeChange_Input, ESampling::Pressed, eng::EKey::M,
     eng::EKey::PadDown},
    {EAction::Restart, "restart", &RK_Inputs::restart_Input, ESampling::Pressed, eng::EKey::R, eng::EKey::PadBack},
    // Escape and Start: the match's pause screen, the practice scene's way out.
    {EAction::Pause, "pause", &RK_Inputs::exit_Input, ESampling::Pressed, eng::EKey::Escape, eng::EKey::PadStart},
    // The practice scene's view: the follow camera or a free one.
    {EAction::Camera, "camera", nullptr, ESampling::Pressed, eng::EKey::V, eng::EKey::PadRight},
}};

constexpr const ActionSpec& Spec(EAction action) { return cActions[static_cast<size_t>(action)]; }

} // namespace Rukkus
