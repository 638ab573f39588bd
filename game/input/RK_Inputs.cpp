#include "RK_Inputs.h"

#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Window.h"

namespace Rukkus
{

namespace
{

using eng::EKey;

/// How a flag of the snapshot follows its control.
enum class ESampling
{
	Held,
	Pressed, ///< true only in the frame the control went down
	/// True from the frame the control went down until a physics step has
	/// run. Frames outnumber physics steps (at 60 frames a second one frame
	/// in six runs none), and a press read only by the physics step would
	/// otherwise be lost whenever it lands in such a frame.
	PressedUntilStep,
};

struct Binding
{
	bool RK_Inputs::*field;
	EKey key;
	ESampling sampling;
};

/// The fixed keyboard and mouse-button mapping; there is no rebinding.
/// Nothing sets keyEquipLeft_Input.
constexpr Binding cBindings[] = {
    {&RK_Inputs::mouseLeft_input, EKey::MouseLeft, ESampling::Held},
    {&RK_Inputs::mouseRight_input, EKey::MouseRight, ESampling::Held},
    {&RK_Inputs::keyLeft_Input, EKey::A, ESampling::Held},
    {&RK_Inputs::keyRight_Input, EKey::D, ESampling::Held},
    {&RK_Inputs::keyForward_Input, EKey::W, ESampling::Held},
    {&RK_Inputs::keyBackward_Input, EKey::S, ESampling::Held},
    {&RK_Inputs::keyJump_Input, EKey::Space, ESampling::PressedUntilStep},
    {&RK_Inputs::keyRun_Input, EKey::LeftShift, ESampling::Held},
    {&RK_Inputs::keyLook_Input, EKey::F, ESampling::Held},
    {&RK_Inputs::keyKneel_Input, EKey::LeftCtrl, ESampling::Held},
    {&RK_Inputs::keyPunchLeft_Input, EKey::Q, ESampling::Held},
    {&RK_Inputs::keyPunchRight_Input, EKey::E, ESampling::Held},
    {&RK_Inputs::keyKickLeft_Input, EKey::Z, ESampling::Held},
    {&RK_Inputs::keyKickRight_Input, EKey::C, ESampling::Held},
    {&RK_Inputs::keyEquipRight_Input, EKey::H, ESampling::Pressed},
    {&RK_Inputs::slowMotion_Input, EKey::N, ESampling::Pressed},
    {&RK_Inputs::velocityModeChange_Input, EKey::M, ESampling::Pressed},
    {&RK_Inputs::restart_Input, EKey::R, ESampling::Pressed},
    {&RK_Inputs::exit_Input, EKey::Escape, ESampling::Pressed},
};

} // namespace

void RK_Inputs::OnUpdate()
{
	// An enemy's snapshot is written by the opponent AI.
	if (simpleAI)
	{
		DecisionStep();
		return;
	}
	// The touch bridge owns the snapshot on phones.
	if (isMobileMode)
		return;
	SampleDevices();
}

void RK_Inputs::OnFixedUpdate() { m_stepSinceSample = true; }

void RK_Inputs::SampleDevices()
{
	const eng::Input& input = eng::Engine::Current().GetInput();
	if (!input.HasKeyboard() || !input.HasMouse())
		return;

	const bool lookWasHeld = keyLook_Input;
	for (const Binding& binding : cBindings)
	{
		bool& flag = this->*binding.field;
		switch (binding.sampling)
		{
		case ESampling::Held:
			flag = input.GetKey(binding.key);
			break;
		case ESampling::Pressed:
			flag = input.GetKeyDown(binding.key);
			break;
		case ESampling::PressedUntilStep:
			flag = input.GetKeyDown(binding.key) || (flag && !m_stepSinceSample);
			break;
		}
	}
	m_stepSinceSample = false;
	mouse_Inputs = input.GetMouseDelta();

	// Forward wins over backward and left over right when both are held.
	key_Inputs.y = keyForward_Input ? 1.0f : (keyBackward_Input ? -1.0f : 0.0f);
	key_Inputs.x = keyLeft_Input ? -1.0f : (keyRight_Input ? 1.0f : 0.0f);

	// Mouse-look hides the pointer while look is held. Only a change of look
	// touches the capture, so Escape or focus loss (handled by the platform)
	// release it for good until look is pressed again.
	if (keyLook_Input != lookWasHeld)
		eng::PointerCapture::Set(keyLook_Input);
}

} // namespace Rukkus
