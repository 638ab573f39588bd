/*
 * Passes one registry to the Register method of each match component in turn, so a single call
 * makes them all known to the scene loader under the names they register.
 */
#include "match/RegisterMatchComponents.h"

#include "match/EnemyManager.h"
#include "match/EnemyRandomizer.h"
#include "match/EnemyShieldRandomizer.h"
#include "match/GameManager.h"
#include "match/KeyHints.h"
#include "match/LockChildRotation.h"
#include "match/PauseKey.h"
#include "match/RK_EnemySpawner.h"

namespace Rukkus
{

void RegisterMatchComponents(eng::ComponentRegistry& registry)
{
	EnemyManager::Register(registry);
	GameManager::Register(registry);
	KeyHints::Register(registry);
	LockChildRotation::Register(registry);
	PauseKey::Register(registry);
	RK_EnemySpawner::Register(registry);
	EnemyRandomizer::Register(registry);
	EnemyShieldRandomizer::Register(registry);
}

} // namespace Rukkus
