#pragma once

#include "eng/AudioClip.h"
#include "eng/Collision.h"
#include "eng/Component.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"
#include "eng/SoundEmitter.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// A spent casing thrown out of a gun: it flies off with a tumble, clinks
/// when it lands (at most once a second), lies for shellDuration seconds,
/// then shrinks away and is gone.
class RK_Shell : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Seconds at full size, default 3.
	float shellDuration = 3.0f;
	/// Shrink per second once fading, default 0.2 (5 s more from full size).
	float fadeSpeed = 0.2f;
	eng::Ref<eng::RigidBody> shellPhysics;
	/// Plays the clink; a casing without one is silent.
	eng::Ref<eng::SoundEmitter> shellAudioSource;
	std::vector<eng::AudioClipRef> shellSounds;
	/// Contact speed (m/s) from which a touch clinks, default 0.3.
	float clinkSpeed = 0.3f;

	/// Throws the casing out and starts its lying time.
	void OnStart() override;
	/// The shrinking and the quiet time after a clink.
	void OnUpdate() override;
	void OnCollisionEnter(const eng::Collision& collision) override;

	/// Starts the shrinking; called shellDuration seconds after the first frame.
	void StartFade();

private:
	/// A clink has just played; the next waits until audioTimer passes 1 s.
	bool audioRest = false;
	bool fading = false;
	float audioTimer = 0.0f;
};

} // namespace Rukkus
