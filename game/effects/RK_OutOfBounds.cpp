#include "effects/RK_OutOfBounds.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RK_Camera.h"
#include "core/CointainerManager.h"
#include "effects/ResetEffect.h"
#include "input/RK_Inputs.h"

#include "eng/Camera.h"
#include "eng/Collider.h"
#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/PhysicsWorld.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"

#include <array>
#include <cmath>

namespace Rukkus
{

namespace
{

/// Hips closer than this (horizontally) stand inside each other: two
/// fighters side by side with hanging arms need about 0.7 m.
constexpr float cClearance = 1.0f;
/// A spot must also be free of props: nothing within this of where the
/// hips and the chest will be (a body is about 0.4 m across).
constexpr float cBodyRadius = 0.3f;
constexpr float cChestAboveHips = 0.5f;
/// Rings of spots around the reset point, this far apart, tried nearest
/// first; three rings leave room for 24 fighters at once.
constexpr float cRingSpacing = 1.2f;
constexpr int cRings = 3;
/// Eight spots a ring, turned from the reset point's forward: beside it
/// first, then ahead and behind, then the diagonals.
constexpr std::array<float, 8> cRingDegrees{90.0f, 270.0f, 0.0f, 180.0f, 45.0f, 135.0f, 225.0f, 315.0f};
/// Hips over the drop no higher than this above the floor they were last
/// over are hanging: a fighter lying on a floor holds its hips about 0.15 m
/// over it, one caught on the kerb hovers round the ring's own height.
constexpr float cHangingHipsAboveFloor = 0.3f;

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

eng::Vec3 RK_OutOfBounds::ClearSpotNear(eng::Vec3 resetAt) const
{
	// Fighters are told apart by their hips, lying ones included; anything
	// else by what overlaps the body standing there.
	std::vector<eng::Vec3> others;
	for (const RK_Dependencies* fighter : GetScene().FindComponents<RK_Dependencies>())
		if (fighter != dependencies.Get() && fighter->player != nullptr && fighter->player->rootPhysics != nullptr)
			others.push_back(fighter->player->rootPhysics->GetPosition());
	eng::PhysicsWorld* world = eng::PhysicsWorld::Find(GetScene());
	const eng::SceneObject& self = GetSceneObject().GetRoot();
	auto bodyFits = [&](eng::Vec3 at)
	{
		if (world == nullptr)
			return true;
		for (const eng::Collider* collider : world->OverlapSphere(at, cBodyRadius))
			if (&collider->GetSceneObject().GetRoot() != &self)
				return false;
		return true;
	};
	auto clear = [&](eng::Vec3 spot)
	{
		const eng::Vec3 hips = spot + hipsAboveContainer;
		for (const eng::Vec3& other : others)
			if (std::hypot(other.x - hips.x, other.z - hips.z) < cClearance)
				return false;
		return bodyFits(hips) && bodyFits(hips + eng::Vec3{0.0f, cChestAboveHips, 0.0f});
	};
	if (clear(resetAt))
		return resetAt;
	const eng::Quat facing = resetPoint->GetRotation();
	for (int ring = 1; ring <= cRings; ++ring)
		for (const float degrees : cRingDegrees)
		{
			const eng::Vec3 offset = eng::Quat::AngleAxis(degrees, eng::Vec3::Up()) * eng::Vec3::Forward();
			const eng::Vec3 spot = resetAt + facing * offset * (cRingSpacing * static_cast<float>(ring));
			if (clear(spot))
				return spot;
		}
	return resetAt;
}

bool RK_OutOfBounds::HungTooLong(const RK_Dependencies& hub)
{
	eng::PhysicsWorld* world = eng::PhysicsWorld::Find(GetScene());
	if (hangingSeconds <= 0.0f || world == nullptr)
		return false;
	// A thin ray straight down, not the state's ground probe: hips beside
	// the edge are over the drop, but a sphere round them still touches the
	// kerb or the ring's side. Ground anywhere above the out-of-bounds
	// height under them breaks a fall, so they are not hanging.
	const eng::Vec3 hips = hub.player->rootPhysics->GetPosition();
	eng::RaycastHit below;
	if (world->Raycast(hips, eng::Vec3::Down(), below, hips.y - outOfBoundsHeight, hub.state->groundLayer))
	{
		floorHeight = below.point.y;
		hangingFor = 0.0f;
		return false;
	}
	// Hips higher over that floor than a lying fighter's are held up,
	// jumping or thrown clear.
	const bool hanging = floorHeight && hips.y < *floorHeight + cHangingHipsAboveFloor;
	hangingFor = hanging ? hangingFor + GetScene().GetEngine().GetTime().fixedDeltaTime : 0.0f;
	return hangingFor >= hangingSeconds;
}

void RK_OutOfBounds::OnFixedUpdate()
{
	RK_Dependencies* hub = dependencies.Get();
	if (hub == nullptr || hub->state == nullptr || hub->player == nullptr || hub->player->rootPhysics == nullptr)
		return;
	RK_Player& player = *hub->player;
	const bool fallen = player.rootPhysics->GetPosition().y < outOfBoundsHeight || HungTooLong(*hub);
	if (!fallen || checkedTrigger)
		return;
	hangingFor = 0.0f;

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
	// their standing height over the reset point, or beside it when another
	// fighter already stands there.
	eng::SceneObject& container = player.playerContainer->GetSceneObject();
	const eng::Vec3 shift =
	    ClearSpotNear(resetPoint->GetPosition()) + hipsAboveContainer - player.rootPhysics->GetPosition();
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

void RK_OutOfBounds::Register(eng::ComponentRegistry& registry)
{
	using O = RK_OutOfBounds;
	registry.Register<O>("RK_OutOfBounds")
	    .Field("dependencies", &O::dependencies)
	    .Field("resetPoint", &O::resetPoint)
	    .Field("maintainVelocity", &O::maintainVelocity)
	    .Field("outOfBoundsHeight", &O::outOfBoundsHeight)
	    .Field("hangingSeconds", &O::hangingSeconds)
	    .Field("cameraFollowsThisPlayer", &O::cameraFollowsThisPlayer)
	    .Field("instantCameraUpdate", &O::instantCameraUpdate)
	    .Field("particleContainer", &O::particleContainer)
	    .Field("particlePoint", &O::particlePoint)
	    .Field("resetParticle", &O::resetParticle)
	    .Field("resetAudioSource", &O::resetAudioSource);
}

} // namespace Rukkus
