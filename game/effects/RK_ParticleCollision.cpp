#include "effects/RK_ParticleCollision.h"

#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

/// A stain sits this far below the hit point, into the surface.
constexpr float cIntoSurface = 0.05f;

} // namespace

void RK_ParticleCollision::OnCreate() { particles = GetComponent<eng::ParticleSystem>(); }

void RK_ParticleCollision::OnParticleCollision(eng::SceneObject& other)
{
	if (particles == nullptr || !stain)
		return;
	// The list is kept between frames to save allocations; this frame's hits
	// only, or every later landing would lay the earlier stains again.
	events.clear();
	particles->GetCollisionEvents(other, events);
	for (const eng::ParticleCollisionEvent& hit : events)
	{
		const eng::Quat upAlongNormal = eng::Quat::FromToRotation(eng::Vec3::Up(), hit.normal);
		GetScene().Instantiate(*stain, hit.intersection - eng::Vec3{0.0f, cIntoSurface, 0.0f}, upAlongNormal);
	}
}

} // namespace Rukkus
