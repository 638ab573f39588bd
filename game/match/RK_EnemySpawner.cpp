#include "match/RK_EnemySpawner.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "core/UiActionTable.h"
#include "core/UniformDraw.h"
#include "damage/RK_Dismemberment.h"
#include "effects/RK_OutOfBounds.h"
#include "effects/RK_Sound.h"
#include "input/RK_Inputs.h"
#include "match/EnemyManager.h"
#include "weapons/RK_Weapons.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"
#include "eng/Template.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Rukkus
{

namespace
{

/// Waves hold 1 to 3 enemies, each size equally likely.
constexpr int cMinWave = 1;
constexpr int cMaxWave = 3;
/// The enemy spawn area's centre lies this far along +x and +z from the spawn point.
constexpr float cSpawnAreaOffset = 5.0f;

/// Whole-metre offsets within the spawn area.
struct Cell
{
	int x = 0, z = 0;
	bool operator==(const Cell&) const = default;
};

/// The drawn cell, or, when an earlier enemy of the wave stands on it, the
/// next free cell of the area (along x, then z, round to the start): two
/// fighters made at one point stood inside one another until they shoved
/// apart (3 waves of 3 in 50). An area of one cell holds them all.
Cell FreeCell(Cell drawn, int halfX, int halfZ, const std::vector<Cell>& taken)
{
	const auto isTaken = [&taken](Cell cell) { return std::find(taken.begin(), taken.end(), cell) != taken.end(); };
	if (!isTaken(drawn) || halfX < 0 || halfZ < 0)
		return drawn;
	const int width = std::max(1, 2 * halfX), depth = std::max(1, 2 * halfZ);
	const int first = (drawn.z + halfZ) * width + (drawn.x + halfX);
	for (int i = 0; i < width * depth; ++i)
	{
		const int index = (first + i) % (width * depth);
		const Cell cell{index % width - halfX, index / width - halfZ};
		if (!isTaken(cell))
			return cell;
	}
	return drawn;
}

} // namespace

void RK_EnemySpawner::OnStart()
{
	totalEnemy = DrawBelow(cMinWave, cMaxWave + 1);
	SpawnPlayer();
	Spawn();
}

void RK_EnemySpawner::SpawnPlayer()
{
	if (!playerObj || spawnPointPlayer == nullptr)
		return;
	eng::SceneObject& fighter =
	    GetScene().Instantiate(*playerObj, spawnPointPlayer->GetPosition(), eng::Quat::Identity());
	player = &fighter;
	if (EnemyManager* registry = EnemyManager::GetInstance())
		registry->SetPlayerNow();
	HandOver(fighter, true);
	SpawnEffect(*spawnPointPlayer);
}

void RK_EnemySpawner::Spawn()
{
	std::vector<Cell> taken;
	for (int i = 0; i < totalEnemy; ++i)
	{
		const int index = DrawBelow(0, static_cast<int>(enemies.size()));
		const int x = DrawBelow(-posRandomX, posRandomX);
		const int z = DrawBelow(-posRandomZ, posRandomZ);
		// Bad data (no enemy template, no spawn point) makes an empty wave, not a crash.
		if (index >= static_cast<int>(enemies.size()) || !enemies[index] || spawnPoint == nullptr)
			continue;
		const Cell cell = FreeCell({x, z}, posRandomX, posRandomZ, taken);
		taken.push_back(cell);
		const eng::Vec3 origin = spawnPoint->GetPosition();
		const eng::Vec3 at{origin.x + cSpawnAreaOffset + static_cast<float>(cell.x), origin.y,
		                   origin.z + cSpawnAreaOffset + static_cast<float>(cell.z)};
		eng::SceneObject& enemy = GetScene().Instantiate(*enemies[index], at, eng::Quat::Identity());
		enemy.name += " " + std::to_string(++m_spawned);
		HandOver(enemy, false);
		SpawnEffect(*spawnPoint);
	}
	if (eng::SoundEmitter* sound = spawnAudioSource.Get())
		sound->Play();
}

void RK_EnemySpawner::HandOver(eng::SceneObject& fighter, bool isPlayer) const
{
	const RK_Dependencies* hub = fighter.GetComponent<RK_Dependencies>();
	if (hub == nullptr)
		return;
	if (RK_State* state = hub->state.Get())
	{
		state->particleContainer = particleContainer;
		if (isPlayer)
			state->deathScreen = DeathCanvas;
	}
	if (RK_Dismemberment* dismember = hub->dismember.Get())
		dismember->dismemberContainer = dismemberContainer;
	if (RK_Weapons* weapons = hub->weapons.Get())
	{
		weapons->weaponContainer = weaponContainer;
		weapons->particleContainer = particleContainer;
	}
	if (RK_OutOfBounds* outOfBound = hub->outOfBound.Get())
	{
		outOfBound->resetPoint = resetPoint;
		outOfBound->particleContainer = particleContainer;
		// The reset effect shows where the fighter is put back.
		outOfBound->particlePoint = resetPoint;
		outOfBound->resetAudioSource = resetAudioSource;
		outOfBound->hangingSeconds = hangingSeconds;
	}
	if (RK_Sound* sound = hub->sound.Get())
		sound->audioContainer = audioContainer;
	if (RK_Inputs* inputs = hub->inputs.Get(); isPlayer && playerAI && inputs != nullptr)
		inputs->simpleAI = true;
}

void RK_EnemySpawner::SpawnEffect(const eng::SceneObject& at) const
{
	if (spawnParticle)
		GetScene().Instantiate(*spawnParticle, at.GetPosition(), eng::Quat::Identity(), particleContainer.Get());
}

void RK_EnemySpawner::Register(eng::ComponentRegistry& registry)
{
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
	    .Field("hangingSeconds", &S::hangingSeconds)
	    .Field("DeathCanvas", &S::DeathCanvas)
	    .Field("totalEnemy", &S::totalEnemy)
	    .Field("posRandomX", &S::posRandomX)
	    .Field("posRandomZ", &S::posRandomZ)
	    .Field("playerAI", &S::playerAI);
	// Another wave, whenever a control of the scene asks for one.
	RegisterUiActions<S>("RK_EnemySpawner", {{"Spawn", &S::Spawn}});
}

} // namespace Rukkus
