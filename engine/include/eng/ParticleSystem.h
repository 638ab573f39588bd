#pragma once

#include "eng/Component.h"
#include "eng/Layers.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace eng
{

/// Where a moving particle first met a collider.
struct ParticleRayHit
{
	Vec3 point;
	Vec3 normal;
	SceneObject* object = nullptr;
};

/// Casts the segment from..to against the scene's colliders on the layers.
using ParticleRaycast =
    std::function<std::optional<ParticleRayHit>(Scene& scene, Vec3 from, Vec3 to, LayerMask layers)>;

/// One particle hitting something, as reported after the frame's simulation.
struct ParticleCollisionEvent
{
	Vec3 intersection;
	Vec3 normal;
	Vec3 velocity;
	Ref<SceneObject> other;
};

/// One live particle (world space, or the effect's local space when
/// worldSpace is false).
struct Particle
{
	Vec3 position;
	Vec3 velocity;
	float age = 0.0f;
	float lifetime = 1.0f;
	float size = 0.1f;
};

/// Bursts and continuous emitters of small round sprites.
///
/// The simulation runs in the late per-frame phase on scaled game time, with
/// or without a window (it freezes while the game is paused). Particles that
/// collide report it: components of the effect's object get
/// OnParticleCollision(hit object) and components of the hit object get
/// OnParticleCollision(effect object); GetCollisionEvents gives the details.
class ParticleSystem : public Component
{
public:
	// --- Emission -------------------------------------------------------------
	bool playOnStart = true;
	/// Seconds one cycle of emission lasts.
	float duration = 1.0f;
	bool looping = false;
	/// Particles emitted at once when a cycle begins.
	int burstCount = 20;
	/// Particles per second during a cycle.
	float emissionRate = 0.0f;
	/// Start direction in the object's frame and the half-angle of the cone
	/// around it in degrees (180 emits in every direction).
	Vec3 direction = Vec3::Up();
	float spreadDegrees = 35.0f;
	/// Particles start anywhere in a ball of this radius in metres.
	float emitRadius = 0.05f;

	// --- Each particle --------------------------------------------------------
	float minLifetime = 0.4f;
	float maxLifetime = 0.8f;
	/// Metres per second.
	float minSpeed = 2.0f;
	float maxSpeed = 4.0f;
	/// Diameter in metres at birth; endSize is the factor at death.
	float minSize = 0.08f;
	float maxSize = 0.14f;
	float endSize = 0.3f;
	Color startColor{1.0f, 0.9f, 0.6f, 1.0f};
	Color endColor{0.9f, 0.3f, 0.1f, 0.0f};
	/// Multiplies the world's gravity of 9.81 m/s² down.
	float gravityModifier = 1.0f;
	/// Fraction of speed lost per second.
	float drag = 0.5f;
	/// Additive glow instead of blended smoke.
	bool additive = false;
	/// Particles keep moving with the world, not with the object.
	bool worldSpace = true;
	/// World velocity every world-space particle is born with on top of its
	/// own, m/s: an effect spawned on a moving body set to that body's
	/// velocity flies on with it. Default zero.
	Vec3 carriedVelocity;

	// --- Collision ------------------------------------------------------------
	/// World-space particles hit the scene's colliders through the collision
	/// query (see SetCollisionQuery); without one they pass through.
	bool collide = false;
	LayerMask collidesWith = LayerMask::All();
	/// Speed kept after a bounce; the rest of the particle's life is cut by
	/// lifetimeLoss (1 kills it on impact).
	float bounce = 0.2f;
	float lifetimeLoss = 1.0f;

	/// Destroys the object once emission is over and no particle is left,
	/// here or in an effect below it (which would go with the object).
	bool destroyWhenDone = false;

	// --- Operations -----------------------------------------------------------
	/// Starts a new emission cycle (with its burst).
	void Play();
	/// Ends emission; live particles run out.
	void Stop();
	/// Removes every live particle.
	void Clear();
	/// Emits count particles now, within the particle budget.
	void Emit(int count);
	bool IsPlaying() const { return m_playing; }
	/// Playing or with live particles.
	bool IsAlive() const { return m_playing || !m_particles.empty(); }
	const std::vector<Particle>& GetParticles() const { return m_particles; }
	/// Colour and size of a particle now, by its age.
	Color ColorOf(const Particle& particle) const;
	float SizeOf(const Particle& particle) const;
	/// Hits of this frame against other; returns how many were appended.
	int GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& out) const;

	/// The ray cast particle collisions use, set once by the physics layer.
	static void SetCollisionQuery(ParticleRaycast query);
	/// Live particles of every effect together.
	static int GetTotalParticleCount();

	void OnStart() override;
	void OnLateUpdate() override;
	void OnDestroy() override;

private:
	void Simulate(float dt);
	/// A particle system on an object below this one still plays or has particles.
	bool EffectsBelowAlive() const;
	void DispatchCollisions();

	std::vector<Particle> m_particles;
	std::vector<ParticleCollisionEvent> m_events;
	std::mt19937 m_random{12345u};
	bool m_playing = false;
	bool m_everPlayed = false;
	float m_cycleTime = 0.0f;
	float m_emitDebt = 0.0f;
};

} // namespace eng
