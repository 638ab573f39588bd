#pragma once

#include "core/Singleton.h"
#include "core/TargetList.h"

#include "eng/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// The registry of the scene's live enemies, by their target points. It also
/// knows the player's fighter, whose head tracking follows the registry.
///
/// Its creation handler does nothing, so a second instance is not removed;
/// the instance is whichever the first GetInstance finds.
class EnemyManager : public Singleton<EnemyManager>
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Target points of the live enemies in registration order; duplicates allowed.
	SharedTargetList m_enemyList = std::make_shared<TargetList>();
	/// Target points registered through RegisterPlayer.
	SharedTargetList m_playerList = std::make_shared<TargetList>();
	/// The player's fighter; scene data may name it, else SetPlayerNow finds it.
	eng::Ref<RK_Dependencies> player;
	/// Kills paid so far in this match.
	int32_t kills = 0;
	/// Off in practice arenas: their kills pay no gold and win nothing.
	bool paysKills = true;

	void OnCreate() override {}

	/// Remembers the first active fighter tagged "Player", unless one is known.
	void SetPlayerNow();
	/// Gold a kill pays, drawn uniformly, both ends included.
	static constexpr int cKillRewardMin = 40;
	static constexpr int cKillRewardMax = 100;

	void RegisterEnemy(eng::SceneObject& enemy);
	/// The kill: removes the first registration of the target point, if any,
	/// and, when kills pay, pays a kill reward into the match score and the
	/// saved gold, and opens the win screen when no enemy is left.
	void UnregisterEnemy(eng::SceneObject& enemy);
	void RegisterPlayer(eng::SceneObject& target);
	/// Destroys every registered enemy target point and forgets them all.
	void ResetEnemy();
	bool TargetExists() const { return !m_enemyList->empty(); }

private:
	/// The player's head tracking picks its target from the changed registry.
	void RefreshPlayerTracking();
};

} // namespace Rukkus
