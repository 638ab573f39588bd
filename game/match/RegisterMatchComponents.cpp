#include "match/RegisterMatchComponents.h"

#include "body/RK_Dependencies.h"
#include "match/EnemyManager.h"
#include "match/GameManager.h"
#include "match/LockChildRotation.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/SoundEmitter.h"
#include "eng/UiActions.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace Rukkus
{

void RegisterMatchComponents(eng::ComponentRegistry& registry)
{
	registry.Register<EnemyManager>("EnemyManager").Field("player", &EnemyManager::player);
	using G = GameManager;
	registry.Register<G>("GameManager")
	    .Field("characterStatsManager", &G::characterStatsManager)
	    .Field("pauseCanvas", &G::pauseCanvas)
	    .Field("winCanvas", &G::winCanvas)
	    .Field("txtGotGold", &G::txtGotGold)
	    .Field("txtLevel", &G::txtLevel)
	    .Field("clips", &G::clips)
	    .Field("audioSources", &G::audioSources);
	registry.Register<LockChildRotation>("LockChildRotation")
	    .Field("Target", &LockChildRotation::Target)
	    .Field("Offset", &LockChildRotation::Offset);

	// What the buttons of the match screens may be bound to.
	eng::UiActions::Register<G>("GameManager.OpenPause",
	                            [](G& match, const eng::UiValue& value) { match.OpenPause(value.boolValue); });
	eng::UiActions::Register<G>("GameManager.OpenWin",
	                            [](G& match, const eng::UiValue& value) { match.OpenWin(value.boolValue); });
}

} // namespace Rukkus
