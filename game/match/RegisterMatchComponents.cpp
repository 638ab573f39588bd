#include "match/RegisterMatchComponents.h"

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
	eng::UiActions::Register<G>("GameManager.OpenPause",
	                            [](G& match, const eng::UiValue& value) { match.OpenPause(value.boolValue); });
	eng::UiActions::Register<G>("GameManager.OpenWin",
	                            [](G& match, const eng::UiValue& value) { match.OpenWin(value.boolValue); });
	eng::UiActions::Register<G>("GameManager.ShowFailed",
	                            [](G& match, const eng::UiValue& value) { match.ShowFailed(value.boolValue); });
	eng::UiActions::Register<G>("GameManager.CheckRewarded",
	                            [](G& match, const eng::UiValue&) { match.CheckRewarded(); });
	eng::UiActions::Register<G>("GameManager.RestartScene",
	                            [](G& match, const eng::UiValue&) { match.RestartScene(); });
	eng::UiActions::Register<G>("GameManager.MainMenuScene",
	                            [](G& match, const eng::UiValue&) { match.MainMenuScene(); });
	// Another wave, whenever a control of the scene asks for one.
	eng::UiActions::Register<S>("RK_EnemySpawner.Spawn", [](S& spawner, const eng::UiValue&) { spawner.Spawn(); });
}

} // namespace Rukkus
