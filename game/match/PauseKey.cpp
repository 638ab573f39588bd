#include "match/PauseKey.h"

#include "match/GameManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Pause.h"
#include "eng/Scene.h"

namespace Rukkus
{

void PauseKey::OnUpdate()
{
	eng::Engine& engine = GetScene().GetEngine();
	if (!engine.GetInput().GetKeyDown(eng::EKey::Escape))
		return;
	if (GameManager* match = GameManager::GetInstance())
		match->OpenPause(!eng::Pause::IsPaused(engine));
}

void PauseKey::Register(eng::ComponentRegistry& registry) { registry.Register<PauseKey>("PauseKey"); }

} // namespace Rukkus
