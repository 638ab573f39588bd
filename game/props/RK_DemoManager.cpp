/*
 * Runs the practice scene's shortcuts once per frame in OnLateUpdate. With dependencies set it
 * acts on the fighter's input snapshot; otherwise it polls the keyboard directly. The can... flags
 * gate the actions on both paths, and Restart and ExitToMenu do nothing when there is no current
 * scene manager.
 */
#include "props/RK_DemoManager.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/SceneManager.h"

namespace Rukkus
{

namespace
{

/// The practice menu is the first scene of the list.
constexpr int cPracticeMenu = 0;
constexpr float cSlowMotionSpeed = 0.3f;

} // namespace

void RK_DemoManager::Restart() const
{
	if (eng::SceneManager::HasCurrent())
	{
		eng::SceneManager& scenes = eng::SceneManager::Current();
		scenes.LoadScene(scenes.GetActiveSceneIndex());
	}
}

void RK_DemoManager::ExitToMenu() const
{
	if (eng::SceneManager::HasCurrent())
		eng::SceneManager::Current().LoadScene(cPracticeMenu);
}

void RK_DemoManager::OnLateUpdate()
{
	if (const RK_Dependencies* hub = dependencies.Get())
	{
		const RK_Inputs* inputs = hub->inputs.Get();
		if (inputs == nullptr)
			return;
		// Flips the mode, so two presses bring back the one the fighter started with.
		if (inputs->velocityModeChange_Input && canChangeMoveMode && hub->controller != nullptr)
			hub->controller->velocityMode = !hub->controller->velocityMode;
		if (inputs->restart_Input && canRestart)
			Restart();
		if (inputs->exit_Input && canExitToMenu)
			ExitToMenu();
		// Returning here keeps the keyboard path, and with it slow motion, out of scenes that have
		// a fighter.
		return;
	}
	eng::Engine& engine = GetScene().GetEngine();
	const eng::Input& keys = engine.GetInput();
	if (keys.GetKeyDown(eng::EKey::N) && canExitToMenu)
	{
		float& timeScale = engine.GetTime().timeScale;
		// 1.0 becomes 0.3; 0.3, or any other value, goes back to 1.0.
		timeScale = timeScale == 1.0f ? cSlowMotionSpeed : 1.0f;
	}
	if (keys.GetKeyDown(eng::EKey::R) && canRestart)
		Restart();
	if (keys.GetKeyDown(eng::EKey::Escape) && canExitToMenu)
		ExitToMenu();
}

void RK_DemoManager::Register(eng::ComponentRegistry& registry)
{
	using D = RK_DemoManager;
	registry.Register<D>("RK_DemoManager")
	    .Field("dependencies", &D::dependencies)
	    .Field("canChangeMoveMode", &D::canChangeMoveMode)
	    .Field("canRestart", &D::canRestart)
	    .Field("canExitToMenu", &D::canExitToMenu);
}

} // namespace Rukkus
