#include "effects/RK_OutOfBounds.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RK_Camera.h"
#include "core/CointainerManager.h"
#include "input/RK_Inputs.h"

#include "eng/Camera.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"

namespace Rukkus
{

namespace
{

/// The effect at the point, when there is both.
void SpawnResetEffect(eng::Scene& scene, const eng::TemplateRef& effect, const eng::SceneObject* point,
                      eng::SceneObject* parent)
{
	if (effect && point != nullptr)
		scene.Instantiate(*effect, point->GetPosition(), eng::Quat::Identity(), parent);
}

} // namespace

void RK_OutOfBounds::OnStart()
{
	RecordStance();
	CointainerManager* containers = CointainerManager::GetInstance();
	if (containers == nullptr)
		return;
	if (particleContainer == nullptr)
		particleContainer = containers->particleContainer;
	if (particlePoint == nullptr)
		particlePoint = containers->particlePoint;
	if (resetAudioSource == nullptr)
		resetAudioSource = containers->resetAudio;
	if (resetPoint == nullptr)
		resetPoint = containers->resetPos;
}

void RK_OutOfBounds::RecordStance()
{
	const RK_Player* player = dependencies != nullptr ? dependencies->player.Get() : nullptr;
	if (player != nullptr && player->rootPhysics != nullptr && player->playerContainer != nullptr)
		hipsAboveContainer =
		    player->rootPhysics->GetPosition() - player->playerContainer->GetSceneObject().GetPosition();
}

eng::SceneObject* RK_OutOfBounds::CarriedCamera() const
{
	if (!instantCameraUpdate || !cameraFollowsThisPlayer)
		return nullptr;
	const RK_Camera* camera = dependencies->playerCamera.Get();
	return camera != nullptr && camera->followCamera != nullptr ? &camera->followCamera->GetSceneObject() : nullptr;
}

void RK_OutOfBounds::OnFixedUpdate()
{
	RK_Dependencies* hub = dependencies.Get();
	if (hub == nullptr || hub->state == nullptr || hub->player == nullptr || hub->player->rootPhysics == nullptr)
		return;
	RK_Player& player = *hub->player;
	const bool fallen = player.rootPhysics->GetPosition().y < outOfBoundsHeight;
	if (!fallen || checkedTrigger)
		return;

	if (!hub->state->isAlive)
	{
		// A dead enemy is gone for good; a dead player is left falling.
		if (hub->inputs != nullptr && hub->inputs->simpleAI)
			GetSceneObject().GetRoot().SetActive(false);
		return;
	}
	if (player.playerContainer == nullptr || resetPoint == nullptr)
		return;

	checkedTrigger = true;
	playerPhysics.clear();
	wasKinematic.clear();
	for (eng::RigidBody* body : player.playerContainer->GetSceneObject().GetComponentsInChildren<eng::RigidBody>())
	{
		playerPhysics.emplace_back(body);
		wasKinematic.push_back(body->isKinematic);
		storedVelocity = body->GetVelocity();
		body->isKinematic = true;
	}
	if (eng::SceneObject* camera = CarriedCamera())
	{
		storedCameraOffset = camera->GetPosition() - player.rootPhysics->GetPosition();
		RK_Camera& follow = *hub->playerCamera;
		follow.stabilizing = RK_Stabilizer{};
		if (follow.stabilizer != nullptr && follow.stabilizeTarget != nullptr)
			follow.stabilizer->SetPosition(follow.stabilizeTarget->GetPosition());
	}
	// The bodies have fallen away from their container, which stays where the
	// fighter was placed: the whole tree moves by what puts the hips back at
	// their standing height over the reset point.
	eng::SceneObject& container = player.playerContainer->GetSceneObject();
	const eng::Vec3 shift = resetPoint->GetPosition() + hipsAboveContainer - player.rootPhysics->GetPosition();
	container.SetPosition(container.GetPosition() + shift);
	resetCompleted = true;
}

void RK_OutOfBounds::OnLateUpdate()
{
	if (!checkedTrigger || !resetCompleted)
		return;
	// Each body gets its own kind back: the container itself stays kinematic.
	for (size_t i = 0; i < playerPhysics.size(); ++i)
	{
		if (eng::RigidBody* part = playerPhysics[i].Get())
		{
			part->isKinematic = wasKinematic[i];
			if (maintainVelocity && !part->isKinematic)
				part->SetVelocity(storedVelocity);
		}
	}
	// The camera keeps the offset it had from the hips, except in height
	// when it is a fixed-angle camera that keeps its own.
	if (eng::SceneObject* camera = CarriedCamera())
	{
		eng::Vec3 placed = dependencies->player->rootPhysics->GetPosition() + storedCameraOffset;
		const RK_Camera& follow = *dependencies->playerCamera;
		if (!follow.cameraRotation && !follow.followY)
			placed.y = camera->GetPosition().y;
		camera->SetPosition(placed);
	}
	SpawnResetEffect(GetScene(), resetParticle, particlePoint.Get(), particleContainer.Get());
	if (eng::SoundEmitter* sound = resetAudioSource.Get())
		sound->Play();
	checkedTrigger = false;
	resetCompleted = false;
}

void RK_ObjectOutOfBound::OnUpdate()
{
	if (objectResetPoint == nullptr || GetSceneObject().GetPosition().y >= outOfBoundsHeight)
		return;
	GetSceneObject().SetPosition(objectResetPoint->GetPosition());
	SpawnResetEffect(GetScene(), resetParticle, particlePoint.Get(), nullptr);
}

} // namespace Rukkus
