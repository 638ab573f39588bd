#include "weapons/RK_Shell.h"

#include "effects/RK_Sound.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Scene.h"

namespace Rukkus
{

namespace
{

/// Seconds after a clink during which the casing stays quiet.
constexpr float cClinkRestSeconds = 1.0f;
/// Speed of the throw: up, and out to one side, the other or neither.
constexpr float cThrowImpulse = 5.0f;

} // namespace

void RK_Shell::OnStart()
{
	eng::Random& random = GetScene().GetEngine().GetRandom();
	if (eng::RigidBody* body = shellPhysics.Get())
	{
		const float sideways = static_cast<float>(random.Range(-1, 0));
		const float along = static_cast<float>(random.Range(-1, 0));
		body->AddForce(eng::Vec3{sideways, 1.0f, along} * cThrowImpulse, eng::EForceMode::Impulse);
		// A tumble of up to a quarter turn either way about every axis, on top
		// of the small angles the body's own rotation components give.
		const eng::Quat now = body->GetRotation();
		auto turn = [&](float component) { return component + static_cast<float>(random.Range(-90, 89)); };
		GetSceneObject().SetRotation(now * eng::Quat::Euler(turn(now.x), turn(now.y), turn(now.z)));
	}
	Invoke("StartFade", shellDuration, [this] { StartFade(); });
}

void RK_Shell::StartFade() { fading = true; }

void RK_Shell::OnUpdate()
{
	const float dt = GetScene().GetEngine().GetTime().deltaTime;
	if (fading)
	{
		eng::SceneObject& object = GetSceneObject();
		const float shrink = fadeSpeed * dt;
		const eng::Vec3 scale = object.GetLocalScale();
		object.SetLocalScale({scale.x - shrink, scale.y - shrink * 0.5f, scale.z - shrink});
		if (object.GetLocalScale().x <= 0.0f)
		{
			GetScene().Destroy(object);
			return;
		}
	}
	if (audioRest)
	{
		audioTimer += dt;
		if (audioTimer > cClinkRestSeconds)
		{
			audioRest = false;
			audioTimer = 0.0f;
		}
	}
}

void RK_Shell::OnCollisionEnter(const eng::Collision& collision)
{
	eng::SoundEmitter* source = shellAudioSource.Get();
	// A casing at rest keeps touching the ground afresh at a few millimetres
	// a second; only a landing clinks.
	if (source == nullptr || audioRest || collision.relativeVelocity.Length() < clinkSpeed)
		return;
	source->clip = RK_Sound::PickClip(shellSounds);
	source->Play();
	audioRest = true;
}

void RK_Shell::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Shell>("RK_Shell")
	    .Field("shellDuration", &RK_Shell::shellDuration)
	    .Field("fadeSpeed", &RK_Shell::fadeSpeed)
	    .Field("shellPhysics", &RK_Shell::shellPhysics)
	    .Field("shellAudioSource", &RK_Shell::shellAudioSource)
	    .Field("shellSounds", &RK_Shell::shellSounds)
	    .Field("clinkSpeed", &RK_Shell::clinkSpeed);
}

} // namespace Rukkus
