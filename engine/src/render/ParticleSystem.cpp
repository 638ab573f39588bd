/*
 * Emits, moves and collides particles for each effect under one budget that the effects share. A
 * frame adds the particles due, lets Simulate age and move them and record hits, then has
 * DispatchCollisions tell the objects involved; Simulate empties the hit list first, so hits last
 * until the next simulated step. The shared running total changes together with a system's
 * particle list, and must go on doing so or the budget drifts.
 */
#include "eng/ParticleSystem.h"

#include "eng/Engine.h"
#include "eng/Quality.h"

#include <algorithm>
#include <cmath>

namespace eng
{

namespace
{

constexpr float cGravity = 9.81f;

ParticleRaycast& Query()
{
	static ParticleRaycast query;
	return query;
}

int s_totalParticles = 0;

Color LerpColor(Color a, Color b, float t)
{
	return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// A unit vector inside the cone of half-angle spread around axis.
Vec3 ConeDirection(Vec3 axis, float spreadDegrees, std::mt19937& random)
{
	std::uniform_real_distribution<float> unit(0.0f, 1.0f);
	const float cosMax = std::cos(Clamp(spreadDegrees, 0.0f, 180.0f) * cDegToRad);
	// Spreads the cosine evenly rather than the angle, which gives equal chance to equal areas of
	// the cone; an even angle would crowd the axis. At 60 degrees cosMax is 0.5, so a draw of 0.5
	// gives 0.75; at 180 the cone is the full sphere.
	const float cosTheta = 1.0f - unit(random) * (1.0f - cosMax);
	const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
	const float phi = unit(random) * 2.0f * cPi;
	const Vec3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
	return Quat::FromToRotation(Vec3::Up(), axis.IsZero() ? Vec3::Up() : axis.Normalized()) * local;
}

} // namespace

void ParticleSystem::SetCollisionQuery(ParticleRaycast query) { Query() = std::move(query); }

int ParticleSystem::GetTotalParticleCount() { return s_totalParticles; }

void ParticleSystem::OnStart()
{
	// Seeded before Play, so the first burst already draws from this stream.
	m_random.seed(GetScene().NextStreamSeed());
	if (playOnStart)
		Play();
}

// Restarts the cycle but keeps live particles. A looping effect comes through here at the end of
// each cycle, so its burst repeats and leftover emission debt is dropped.
void ParticleSystem::Play()
{
	m_playing = true;
	m_everPlayed = true;
	m_cycleTime = 0.0f;
	m_emitDebt = 0.0f;
	Emit(burstCount);
}

// Ends emission; particles already out are still simulated until they expire.
void ParticleSystem::Stop() { m_playing = false; }

void ParticleSystem::Clear()
{
	s_totalParticles -= static_cast<int>(m_particles.size());
	m_particles.clear();
}

void ParticleSystem::OnDestroy() { Clear(); }

void ParticleSystem::Emit(int count)
{
	// Room can be negative after the quality level drops; nothing is then emitted until enough
	// particles expire. With a budget of 1200 and 1190 alive, a request for 50 yields 10.
	const int room = Quality::Current().particleBudget - s_totalParticles;
	count = std::min(count, room);
	if (count <= 0)
		return;
	const SceneObject& object = GetSceneObject();
	const Quat rotation = object.GetRotation();
	std::uniform_real_distribution<float> unit(0.0f, 1.0f);
	for (int i = 0; i < count; ++i)
	{
		Particle p;
		const Vec3 dir = ConeDirection(direction, spreadDegrees, m_random);
		// The cube root fills the sphere evenly; a plain random radius would bunch particles at
		// the centre.
		const Vec3 offset = ConeDirection(Vec3::Up(), 180.0f, m_random) * (emitRadius * std::cbrt(unit(m_random)));
		p.velocity = dir * Lerp(minSpeed, maxSpeed, unit(m_random));
		p.position = offset;
		if (worldSpace)
		{
			p.position = object.GetPosition() + rotation * offset;
			p.velocity = rotation * p.velocity + carriedVelocity;
		}
		// The floor keeps ColorOf and SizeOf from dividing by zero.
		p.lifetime = std::max(Lerp(minLifetime, maxLifetime, unit(m_random)), 1e-3f);
		p.size = Lerp(minSize, maxSize, unit(m_random));
		m_particles.push_back(p);
	}
	s_totalParticles += count;
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
	return LerpColor(startColor, endColor, Clamp01(particle.age / particle.lifetime));
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
	return particle.size * Lerp(1.0f, endSize, Clamp01(particle.age / particle.lifetime));
}

// Appends to out without clearing it and returns how many were added.
int ParticleSystem::GetCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& out) const
{
	int count = 0;
	for (const auto& event : m_events)
		if (event.other.Get() == &other)
		{
			out.push_back(event);
			++count;
		}
	return count;
}

void ParticleSystem::OnLateUpdate()
{
	const float dt = GetScene().GetEngine().GetTime().deltaTime;
	if (dt <= 0.0f)
		return;
	if (m_playing)
	{
		m_cycleTime += dt;
		// Carries fractions of a particle between frames: a rate of 10 at 0.016 s adds 0.16 a
		// frame, so the seventh frame reaches 1.12, emits one and keeps 0.12.
		m_emitDebt += emissionRate * dt;
		const int due = static_cast<int>(m_emitDebt);
		m_emitDebt -= static_cast<float>(due);
		Emit(due);
		if (m_cycleTime >= duration)
		{
			if (looping)
				Play();
			else
				m_playing = false;
		}
	}
	Simulate(dt);
	DispatchCollisions();
	if (destroyWhenDone && m_everPlayed && !IsAlive() && !EffectsBelowAlive())
		GetScene().Destroy(GetSceneObject());
}

bool ParticleSystem::EffectsBelowAlive() const
{
	for (const ParticleSystem* below : GetSceneObject().GetComponentsInChildren<ParticleSystem>())
		if (below != this && below->IsAlive())
			return true;
	return false;
}

void ParticleSystem::Simulate(float dt)
{
	m_events.clear();
	const Vec3 gravity = Vec3::Down() * (cGravity * gravityModifier);
	// Heavy drag or a long frame stops a particle instead of reversing it: drag 2 over 0.05 s
	// keeps 0.9, and anything past a product of 1 keeps 0.
	const float keep = std::max(0.0f, 1.0f - drag * dt);
	const ParticleRaycast& query = Query();
	const bool canCollide = collide && worldSpace && query;
	for (Particle& p : m_particles)
	{
		p.age += dt;
		p.velocity = (p.velocity + gravity * dt) * keep;
		const Vec3 next = p.position + p.velocity * dt;
		if (canCollide)
			if (auto hit = query(GetScene(), p.position, next, collidesWith); hit && hit->object != nullptr)
			{
				m_events.push_back({hit->point, hit->normal, p.velocity, Ref<SceneObject>(hit->object)});
				// Mirrors the velocity about the surface: (3, -4, 0) on a floor facing up becomes
				// (3, 4, 0), and bounce then scales it. The event above holds the velocity before
				// the bounce.
				const Vec3 reflected = p.velocity - hit->normal * (2.0f * Dot(p.velocity, hit->normal));
				p.velocity = reflected * bounce;
				p.position = hit->point + hit->normal * 0.01f;
				// Takes a share of the remaining life: at age 1 of 4, a loss of 0.5 gives age 2.5.
				// A full loss sets the lifetime exactly, so the sweep below removes the particle
				// this step.
				p.age = lifetimeLoss >= 1.0f ? p.lifetime : p.age + (p.lifetime - p.age) * Clamp01(lifetimeLoss);
				continue;
			}
		p.position = next;
	}
	const auto end =
	    std::remove_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.age >= p.lifetime; });
	s_totalParticles -= static_cast<int>(m_particles.end() - end);
	m_particles.erase(end, m_particles.end());
}

void ParticleSystem::DispatchCollisions()
{
	// One call per object hit this frame, however many particles hit it.
	std::vector<Ref<SceneObject>> hitObjects;
	for (const auto& event : m_events)
		if (std::find(hitObjects.begin(), hitObjects.end(), event.other) == hitObjects.end())
			hitObjects.push_back(event.other);
	const Ref<SceneObject> self(GetSceneObject());
	// Handlers may add components or destroy things: walk copies of Refs.
	const auto notify = [](SceneObject& target, SceneObject& argument)
	{
		std::vector<Ref<Component>> components;
		for (const auto& component : target.GetAllComponents())
			components.emplace_back(component.get());
		for (const Ref<Component>& component : components)
			if (component && component->IsActiveAndEnabled())
				component->OnParticleCollision(argument);
	};
	// Both ends are tested again before the second call because a handler in the first may have
	// destroyed either.
	for (const Ref<SceneObject>& other : hitObjects)
	{
		if (self && other)
			notify(*self, *other);
		if (self && other)
			notify(*other, *self);
	}
}

} // namespace eng
