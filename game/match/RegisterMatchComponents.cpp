#include "match/RegisterMatchComponents.h"

#include "body/RK_Dependencies.h"
#include "match/EnemyManager.h"
#include "match/EnemyRandomizer.h"
#include "match/EnemyShieldRandomizer.h"
#include "match/GameManager.h"
#include "match/LockChildRotation.h"
#include "match/PauseKey.h"
#include "match/RK_EnemySpawner.h"
#include "menus/LoadScene.h"
#include "profile/CharacterStatsManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/MeshRenderer.h"
#include "eng/PresentationFields.h"
#include "eng/SoundEmitter.h"
#include "eng/UiActions.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace Rukkus
{

void RegisterMatchComponents(eng::ComponentRegistry& registry)
{
	registry.Register<EnemyManager>("EnemyManager")
	    .Field("player", &EnemyManager::player)
	    .Field("paysKills", &EnemyManager::paysKills);
	using G = GameManager;
	registry.Register<G>("GameManager")
	    .Field("characterStatsManager", &G::characterStatsManager)
	    .Field("rewardButton", &G::rewardButton)
	    .Field("loadScene", &G::loadScene)
	    .Field("pauseCanvas", &G::pauseCanvas)
	    .Field("noAdsCanvas", &G::noAdsCanvas)
	    .Field("winCanvas", &G::winCanvas)
	    .Field("txtGotGold", &G::txtGotGold)
	    .Field("txtLevel", &G::txtLevel)
	    .Field("clips", &G::clips)
	    .Field("audioSources", &G::audioSources);
	registry.Register<LockChildRotation>("LockChildRotation")
	    .Field("Target", &LockChildRotation::Target)
	    .Field("Offset", &LockChildRotation::Offset);
	registry.Register<PauseKey>("PauseKey");

	using S = RK_EnemySpawner;
	registry.Register<S>("RK_EnemySpawner")
	    .Field("enemies", &S::enemies)
	    .Field("spawnPoint", &S::spawnPoint)
	    .Field("spawnPointPlayer", &S::spawnPointPlayer)
	    .Field("playerObj", &S::playerObj)
	    .Field("spawnParticle", &S::spawnParticle)
	    .Field("spawnAudioSource", &S::spawnAudioSource)
	    .Field("particleContainer", &S::particleContainer)
	    .Field("dismemberContainer", &S::dismemberContainer)
	    .Field("weaponContainer", &S::weaponContainer)
	    .Field("audioContainer", &S::audioContainer)
	    .Field("resetPoint", &S::resetPoint)
	    .Field("resetAudioSource", &S::resetAudioSource)
	    .Field("DeathCanvas", &S::DeathCanvas)
	    .Field("totalEnemy", &S::totalEnemy)
	    .Field("posRandomX", &S::posRandomX)
	    .Field("posRandomZ", &S::posRandomZ)
	    .Field("playerAI", &S::playerAI);
	using R = EnemyRandomizer;
	registry.Register<R>("EnemyRandomizer")
	    .Field("leftShoulderArmor", &R::leftShoulderArmor)
	    .Field("rightShoulderArmor", &R::rightShoulderArmor)
	    .Field("headArmor", &R::headArmor)
	    .Field("kneeCapRight", &R::kneeCapRight)
	    .Field("kneeCapLeft", &R::kneeCapLeft)
	    .Field("meshRenderers", &R::meshRenderers)
	    .Field("meshPant", &R::meshPant)
	    .Field("meshEyebrow", &R::meshEyebrow)
	    .Field("skinMaterial", &R::skinMaterial)
	    .Field("pantMaterial", &R::pantMaterial)
	    .Field("eyebrowMaterial", &R::eyebrowMaterial);
	registry.Register<EnemyShieldRandomizer>("EnemyShieldRandomizer").Field("shields", &EnemyShieldRandomizer::shields);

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
