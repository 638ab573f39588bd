#include "damage/RK_Health.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "match/EnemyManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/HealthBar.h"

#include <cmath>

namespace Rukkus
{

void RK_Health::OnStart()
{
	EnemyManager::NamedOrShared(enemyManager);
	if (isEnemy && enemyManager != nullptr && targetPos != nullptr)
		enemyManager->RegisterEnemy(*targetPos);
	if (eng::HealthBar* bar = healtBar.Get())
		bar->Initialize(playerHealth);
}

void RK_Health::SetDamage(float val)
{
	if (isShieldActive)
	{
		// Whole points only: 12 deals 9, 0.5 deals nothing.
		const double shielded = static_cast<double>(val) - 0.2 * static_cast<double>(val);
		playerHealth -= static_cast<float>(std::trunc(shielded));
	}
	else
		playerHealth -= val;
	if (eng::HealthBar* bar = healtBar.Get())
		bar->SetValue(playerHealth);
}

void RK_Health::OnLateUpdate()
{
	RK_State* state = dependencies != nullptr ? dependencies->state.Get() : nullptr;
	const bool healthUsedUp = playerHealth <= 0.0f;
	// Repeats every frame while health stays used up, so nothing revives it.
	if (healthUsedUp && state != nullptr)
		state->Die();
	// Every death of an enemy is a kill, also one with health left (a cut
	// head or trunk, too many limbs lost): it leaves the registry and pays
	// once, and a later blow to the body pays nothing more.
	const bool dead = healthUsedUp || (state != nullptr && !state->isAlive);
	if (!dead || !isEnemy)
		return;
	isEnemy = false;
	if (EnemyManager* registry = EnemyManager::GetInstance(); registry != nullptr && targetPos != nullptr)
		registry->UnregisterEnemy(*targetPos);
}

void RK_Health::Register(eng::ComponentRegistry& registry)
{
	using H = RK_Health;
	registry.Register<H>("RK_Health")
	    .Field("dependencies", &H::dependencies)
	    .Field("playerHealth", &H::playerHealth)
	    .Field("isEnemy", &H::isEnemy)
	    .Field("targetPos", &H::targetPos)
	    .Field("isShieldActive", &H::isShieldActive)
	    .Field("healtBar", &H::healtBar);
}

} // namespace Rukkus
