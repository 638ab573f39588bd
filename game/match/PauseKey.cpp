/*
 * Polls Escape and the touch pause button each frame and turns a press into a switch of the
 * match's pause screen.
 */
#include "match/PauseKey.h"

#include "input/RK_Inputs.h"
#include "match/GameManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Pause.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void PauseKey::OnUpdate()
{
	eng::Engine& engine = GetScene().GetEngine();
	const eng::SceneObject* player = GetScene().FindWithTag("Player");
	const RK_Inputs* inputs = player != nullptr ? player->GetComponent<RK_Inputs>() : nullptr;
	const bool touched = inputs != nullptr && inputs->isMobileMode && inputs->exit_Input;
	if (!engine.GetInput().GetKeyDown(eng::EKey::Escape) && !touched)
		return;
	// The new state is the opposite of the engine's own pause state; with no flag kept here, a
	// pause ended by another control cannot put the key out of step.
	if (GameManager* match = GameManager::GetInstance())
		match->OpenPause(!eng::Pause::IsPaused(engine));
}

void PauseKey::Register(eng::ComponentRegistry& registry) { registry.Register<PauseKey>("PauseKey"); }

} // namespace Rukkus
