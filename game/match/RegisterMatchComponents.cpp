#include "match/RegisterMatchComponents.h"

#include "core/UiActionTable.h"
#include "match/EnemyManager.h"
#include "match/EnemyRandomizer.h"
#include "match/EnemyShieldRandomizer.h"
#include "match/GameManager.h"
#include "match/KeyHints.h"
#include "match/LockChildRotation.h"
#include "match/PauseKey.h"
#include "match/RK_EnemySpawner.h"

#include "eng/UiActions.h"
#include "eng/UiControls.h"

namespace Rukkus
{

void RegisterMatchComponents(eng::ComponentRegistry& registry)
{
	EnemyManager::Register(registry);
	using G = GameManager;
	GameManager::Register(registry);
	KeyHints::Register(registry);
	LockChildRotation::Register(registry);
	PauseKey::Register(registry);

	using S = RK_EnemySpawner;
	RK_EnemySpawner::Register(registry);
	EnemyRandomizer::Register(registry);
	EnemyShieldRandomizer::Register(registry);

	// What the buttons of the match screens may be bound to.
	RegisterUiActions<G, bool>(
	    "GameManager", {{"OpenPause", &G::OpenPause}, {"OpenWin", &G::OpenWin}, {"ShowFailed", &G::ShowFailed}});
	RegisterUiActions<G>("GameManager", {{"CheckRewarded", &G::CheckRewarded},
	                                     {"RestartScene", &G::RestartScene},
	                                     {"MainMenuScene", &G::MainMenuScene}});
	// Another wave, whenever a control of the scene asks for one.
	RegisterUiActions<S>("RK_EnemySpawner", {{"Spawn", &S::Spawn}});
}

} // namespace Rukkus
