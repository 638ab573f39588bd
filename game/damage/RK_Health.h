#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class HealthBar;
class SceneObject;
} // namespace eng

namespace Rukkus
{

class EnemyManager;
class RK_Dependencies;

/// A fighter's health. Weapons and stomps lower it; when it is used up the
/// fighter dies as a limp ragdoll. An enemy's target point is in the enemy
/// registry from the first frame until its death, which is what scores a kill.
/// Fists and feet never lower it: they knock out instead.
class RK_Health : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Current health, default 100; not clamped, it may fall below 0.
	float playerHealth = 100.0f;
	/// The fighter is an enemy to register; cleared once it has left the registry.
	bool isEnemy = false;
	/// The point others aim at: registered for enemies, tracked by the AI for the player.
	eng::Ref<eng::SceneObject> targetPos;
	/// A shield takes a fifth of every damage.
	bool isShieldActive = false;
	/// The bar that shows the health; a fighter may go without one.
	eng::Ref<eng::HealthBar> healtBar;

	void OnStart() override;
	/// Death once health is used up, and an enemy's kill whatever it died
	/// of; after every other per-frame update.
	void OnLateUpdate() override;

	/// Lowers health by val, or by val less a fifth (truncated to whole
	/// points) behind a shield, and shows the loss on the bar.
	void SetDamage(float val);

private:
	eng::Ref<EnemyManager> enemyManager;
};

} // namespace Rukkus
