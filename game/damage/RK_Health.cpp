#include "damage/RK_Health.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "match/EnemyManager.h"

#include "eng/HealthBar.h"

#include <cmath>

namespace Rukkus
{

void RK_Health::OnStart()
{
	if (enemyManager == nullptr)
		enemyManager = EnemyManager::GetInstance();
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
	if (playerHealth > 0.0f)
		return;
	if (RK_State* state = dependencies != nullptr ? dependencies->state.Get() : nullptr)
	{
		state->isAlive = false;
		state->RagdollMode();
	}
	if (!isEnemy)
		return;
	isEnemy = false;
	if (EnemyManager* registry = EnemyManager::GetInstance(); registry != nullptr && targetPos != nullptr)
		registry->UnregisterEnemy(*targetPos);
}

} // namespace Rukkus
