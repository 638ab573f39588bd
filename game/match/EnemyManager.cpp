/*
 * Keeps the list of live enemies and turns each removal into a kill. Adding or removing an enemy
 * makes the player's controller choose its head tracking target again; a paid removal also sends a
 * random reward to GameManager and, once the list is empty, opens the win screen.
 */
#include "match/EnemyManager.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "match/GameManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

#include <algorithm>

namespace Rukkus
{

void EnemyManager::SetPlayerNow()
{
	if (player != nullptr)
		return;
	if (eng::SceneObject* fighter = GetScene().FindWithTag("Player"))
		player = fighter->GetComponent<RK_Dependencies>();
}

void EnemyManager::RegisterEnemy(eng::SceneObject& enemy)
{
	m_enemyList->emplace_back(&enemy);
	RefreshPlayerTracking();
}

void EnemyManager::UnregisterEnemy(eng::SceneObject& enemy)
{
	TargetList& enemies = *m_enemyList;
	// Only the first match goes, so a point registered twice stays in the list and holds back the
	// win until it is removed again.
	const auto found = std::find(enemies.begin(), enemies.end(), eng::Ref<eng::SceneObject>(&enemy));
	if (found != enemies.end())
		enemies.erase(found);
	RefreshPlayerTracking();
	if (!paysKills)
		return;
	++kills;
	// Every kill pays, even of a fighter that was not registered, and the
	// last one wins the match.
	if (GameManager* match = GameManager::GetInstance())
	{
		// Paid before the win opens, because the win screen shows the score as it stands at that
		// moment.
		match->AddScore(GetScene().GetEngine().GetRandom().Range(cKillRewardMin, cKillRewardMax));
		if (enemies.empty())
			match->OpenWin(true);
	}
}

void EnemyManager::RegisterPlayer(eng::SceneObject& target) { m_playerList->emplace_back(&target); }

void EnemyManager::ResetEnemy()
{
	// Clearing the field this way counts no kill and pays nothing here.
	for (const eng::Ref<eng::SceneObject>& enemy : *m_enemyList)
		if (eng::SceneObject* target = enemy.Get())
			GetScene().Destroy(*target);
	m_enemyList->clear();
}

void EnemyManager::RefreshPlayerTracking()
{
	if (RK_Dependencies* hub = player.Get())
		if (RK_Controller* controller = hub->controller.Get())
			controller->UpdateHeadTrackTarget();
}

void EnemyManager::Register(eng::ComponentRegistry& registry)
{
	registry.Register<EnemyManager>("EnemyManager")
	    .Field("player", &EnemyManager::player)
	    .Field("paysKills", &EnemyManager::paysKills);
}

} // namespace Rukkus
