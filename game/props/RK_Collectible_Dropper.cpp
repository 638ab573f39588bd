/*
 * Leaves one collectible at a fighter's hips on its death. OnStart fills in the references that
 * are still empty, OnLateUpdate watches the fighter's state, and Drop creates the object and
 * passes those references on to its RK_Collectible. droppedCollectable latches the whole sequence,
 * so it runs at most once.
 */
#include "props/RK_Collectible_Dropper.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "core/CointainerManager.h"
#include "damage/RK_Health.h"
#include "effects/RK_Sound.h"
#include "props/RK_Collectible.h"
#include "props/RK_Score.h"

#include "eng/ComponentRegistry.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"

namespace Rukkus
{

namespace
{

/// The target point of the player's fighter, found by its tag.
eng::SceneObject* PlayerTargetPoint(const eng::Scene& scene)
{
	// Each link from the tagged object to its target point may be absent; a break anywhere gives
	// null.
	const eng::SceneObject* top = scene.FindWithTag("Player");
	const RK_Dependencies* hub = top != nullptr ? top->GetComponent<RK_Dependencies>() : nullptr;
	const RK_Health* health = hub != nullptr ? hub->health.Get() : nullptr;
	return health != nullptr ? health->targetPos.Get() : nullptr;
}

} // namespace

void RK_Collectible_Dropper::OnStart()
{
	// Only empty references are looked up, so those set in scene data are kept.
	if (score == nullptr)
		score = GetScene().FindComponent<RK_Score>();
	if (collectPlayer == nullptr)
		collectPlayer = PlayerTargetPoint(GetScene());
	const CointainerManager& containers = *CointainerManager::GetInstance();
	if (collectibleContainer == nullptr)
		collectibleContainer = containers.collecctibleContainer;
	if (particleContainer == nullptr)
		particleContainer = containers.particleContainer;
	if (audioContainer == nullptr)
		audioContainer = containers.audioContainer;
}

void RK_Collectible_Dropper::OnLateUpdate()
{
	const RK_Dependencies* hub = dependencies.Get();
	const RK_State* state = hub != nullptr ? hub->state.Get() : nullptr;
	if (state == nullptr || state->isAlive || droppedCollectable)
		return;
	// Set before Drop runs, so a drop that fails for want of a template or hips is not tried again
	// on later frames.
	droppedCollectable = true;
	Drop();
}

void RK_Collectible_Dropper::Drop()
{
	// dependencies needs no test here, since OnLateUpdate reached the fighter's state through it.
	const RK_Player* rig = dependencies->player.Get();
	const eng::RigidBody* hips = rig != nullptr ? rig->rootPhysics.Get() : nullptr;
	if (!collectible || hips == nullptr)
		return;
	eng::Scene& scene = GetScene();
	const eng::Vec3 at = hips->GetSceneObject().GetPosition();
	eng::SceneObject& drop = scene.Instantiate(*collectible, at, eng::Quat::Identity(), collectibleContainer.Get());
	// RK_Collectible skips its update while player is null, so if no collectPlayer was found the
	// drop is never collected. Values not assigned here, such as collectScore, stay as the
	// template has them.
	if (RK_Collectible* point = drop.GetComponent<RK_Collectible>())
	{
		point->score = score;
		point->player = collectPlayer;
		point->particleContainer = particleContainer;
		point->audioContainer = audioContainer;
	}
	RK_Sound::PlayCopy(scene, soundSource, dropSound, at, audioContainer.Get());
}

void RK_Collectible_Dropper::Register(eng::ComponentRegistry& registry)
{
	using D = RK_Collectible_Dropper;
	registry.Register<D>("RK_Collectible_Dropper")
	    .Field("dependencies", &D::dependencies)
	    .Field("score", &D::score)
	    .Field("collectPlayer", &D::collectPlayer)
	    .Field("collectible", &D::collectible)
	    .Field("collectibleContainer", &D::collectibleContainer)
	    .Field("particleContainer", &D::particleContainer)
	    .Field("audioContainer", &D::audioContainer)
	    .Field("soundSource", &D::soundSource)
	    .Field("dropSound", &D::dropSound)
	    .Field("droppedCollectable", &D::droppedCollectable);
}

} // namespace Rukkus
