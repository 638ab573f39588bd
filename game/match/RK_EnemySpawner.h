#pragma once

#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Object.h"

#include <cstdint>
#include <vector>

namespace eng
{
class ComponentRegistry;
class SceneObject;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

/// Starts a match: at its first frame it creates the player's fighter at its
/// start point and a wave of one to three enemies beside the enemy spawn
/// point, and hands every new fighter the scene's containers, its
/// out-of-bounds reset point, sound and hanging time, and the player its
/// death screen.
/// The wave size is the match's only difficulty.
class RK_EnemySpawner : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// Enemy fighters to choose from, each equally likely.
	std::vector<eng::TemplateRef> enemies;
	/// The enemy spawn area lies 5 m along +x and +z from it; the enemies'
	/// spawn effects appear on it.
	eng::Ref<eng::SceneObject> spawnPoint;
	/// Where the player's fighter and its spawn effect appear.
	eng::Ref<eng::SceneObject> spawnPointPlayer;
	/// The player's fighter.
	eng::TemplateRef playerObj;
	/// The player's fighter once created.
	eng::Ref<eng::SceneObject> player;
	/// Created once for every fighter.
	eng::TemplateRef spawnParticle;
	/// Played once after every wave.
	eng::Ref<eng::SoundEmitter> spawnAudioSource;
	eng::Ref<eng::SceneObject> particleContainer;
	eng::Ref<eng::SceneObject> dismemberContainer;
	eng::Ref<eng::SceneObject> weaponContainer;
	eng::Ref<eng::SceneObject> audioContainer;
	/// Where fallen fighters are put back, and where their reset effect shows.
	eng::Ref<eng::SceneObject> resetPoint;
	eng::Ref<eng::SoundEmitter> resetAudioSource;
	/// Seconds a fighter may hang over the arena's edge before it counts as
	/// fallen and is put back; 0, the default, never.
	float hangingSeconds = 0.0f;
	/// The player's death screen; enemies get none.
	eng::Ref<eng::SceneObject> DeathCanvas;
	/// Enemies per wave; drawn from 1 to 3 at the first frame, whatever the scene data says.
	int32_t totalEnemy = 1;
	/// Half-width and half-depth of the enemy spawn area in whole metres, default 0.
	int32_t posRandomX = 0;
	int32_t posRandomZ = 0;
	/// The player's fighter is played by the opponent AI too (a self-playing
	/// match for demos and soak runs).
	bool playerAI = false;

	/// Draws the wave size, creates the player, then the first wave.
	void OnStart() override;

	/// Creates the player's fighter.
	void SpawnPlayer();
	/// Creates one more wave of totalEnemy enemies; scene data may call it again at any time.
	void Spawn();

private:
	/// The scene objects a new fighter's components need, written before they start.
	void HandOver(eng::SceneObject& fighter, bool isPlayer) const;
	void SpawnEffect(const eng::SceneObject& at) const;

	/// Enemies created so far, which numbers their names.
	int m_spawned = 0;
};

} // namespace Rukkus
