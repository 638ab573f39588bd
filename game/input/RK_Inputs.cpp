#include "RK_Inputs.h"

#include "body/RK_Dependencies.h"
#include "input/InputBindings.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Window.h"

namespace Rukkus
{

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
	const eng::Input& input = GetScene().GetEngine().GetInput();
	if (!input.HasKeyboard() || !input.HasMouse())
		return;

	// Key and pad button act alike and at once: either one holding is held.
	const InputBindings& bindings = InputBindings::Of(GetScene());
	for (const ActionSpec& spec : cActions)
	{
		if (spec.field == nullptr)
			continue;
		bool& flag = this->*spec.field;
		switch (spec.sampling)
		{
		case ESampling::Held:
			flag = bindings.IsHeld(spec.action, input);
			break;
		case ESampling::Pressed:
			flag = bindings.WentDown(spec.action, input);
			break;
		case ESampling::PressedUntilStep:
			flag = bindings.WentDown(spec.action, input) || (flag && !m_stepSinceSample);
			break;
		}
	}
	m_stepSinceSample = false;

	// The look stick stands in for the pointer, with look held while it is
	// off centre, so it turns the fighter (or the orbit camera) by itself.
	const eng::Vec2 look = bindings.LookStick(input);
	mouse_Inputs = bindings.LookPixels(input);
	const bool lookKeyWasHeld = m_lookKeyHeld;
	m_lookKeyHeld = keyLook_Input;
	keyLook_Input = keyLook_Input || !look.IsZero();

	// Forward wins over backward and left over right when both are held; a
	// direction key wins over the move stick on its axis.
	const eng::Vec2 move = bindings.MoveStick(input);
	key_Inputs.y = keyForward_Input ? 1.0f : (keyBackward_Input ? -1.0f : move.y);
	key_Inputs.x = keyLeft_Input ? -1.0f : (keyRight_Input ? 1.0f : move.x);

	// Mouse-look hides the pointer while the look key is held. Only a change
	// of it touches the capture, so Escape or focus loss (handled by the
	// platform) release it for good until look is pressed again.
	if (m_lookKeyHeld != lookKeyWasHeld)
		eng::PointerCapture::Set(m_lookKeyHeld);
}

void RK_Inputs::Register(eng::ComponentRegistry& registry)
{
	using I = RK_Inputs;
	registry.Register<I>("RK_Inputs")
	    .Field("dependencies", &I::dependencies)
	    .Field("simpleAI", &I::simpleAI)
	    .Field("isMobileMode", &I::isMobileMode)
	    .Field("isBoss", &I::isBoss)
	    .Field("stompSfx", &I::stompSfx)
	    .Field("strafeDuration", &I::strafeDuration)
	    .Field("attackRange", &I::attackRange)
	    .Field("retreatRange", &I::retreatRange);
}

} // namespace Rukkus
