#include "input/RK_Mobile_Input.h"

#include "eng/Engine.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

#include <array>

namespace Rukkus
{

namespace
{

using Buttons = RK_Inputs::Buttons;

/// The flag each button holds, in the order of Buttons.
constexpr std::array<bool RK_Inputs::*, 10> cButtonFlags = {
    &RK_Inputs::mouseLeft_input,   &RK_Inputs::keyPunchLeft_Input,  &RK_Inputs::keyPunchRight_Input,
    &RK_Inputs::keyKickLeft_Input, &RK_Inputs::keyKickRight_Input,  &RK_Inputs::keyJump_Input,
    &RK_Inputs::mouseRight_input,  &RK_Inputs::keyEquipRight_Input, &RK_Inputs::exit_Input,
    &RK_Inputs::keyRun_Input,
};

/// The object the stand-in snapshot lives on when the scene has no player.
constexpr const char* cStandInName = "Touch Input (no player)";

} // namespace

void RK_Inputs::RK_Mobile_Input::GetInputInstance()
{
	if (RK_INPUT != nullptr)
		return;
	eng::Scene& scene = eng::Engine::Current().GetScene();
	if (const eng::SceneObject* player = scene.FindWithTag("Player"))
	{
		RK_INPUT = player->GetComponent<RK_Inputs>();
		return;
	}
	RK_Inputs& standIn = scene.CreateObject(cStandInName).AddComponent<RK_Inputs>();
	// The stand-in is the bridge's alone: were it sampling the devices, the
	// look key would capture the pointer in a scene with no fighter.
	standIn.isMobileMode = true;
	RK_INPUT = standIn;
}

void RK_Inputs::RK_Mobile_Input::RewriteAxis(eng::Vec2 pos)
{
	GetInputInstance();
	if (RK_Inputs* inputs = RK_INPUT.Get())
		inputs->key_Inputs = pos;
}

void RK_Inputs::RK_Mobile_Input::RewriteAxisMouse(eng::Vec2 pos)
{
	GetInputInstance();
	if (RK_Inputs* inputs = RK_INPUT.Get())
		inputs->mouse_Inputs = pos;
}

void RK_Inputs::RK_Mobile_Input::RewriteButtonPress(Buttons button, bool value)
{
	GetInputInstance();
	RK_Inputs* inputs = RK_INPUT.Get();
	const auto index = static_cast<size_t>(button);
	if (inputs != nullptr && index < cButtonFlags.size())
		inputs->*cButtonFlags[index] = value;
}

} // namespace Rukkus
