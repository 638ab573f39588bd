#pragma once

#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Object.h"
#include "eng/ParticleSystem.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// Leaves a stain wherever the particles of the effect on its object hit.
class RK_ParticleCollision : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::TemplateRef stain;

	void OnCreate() override;
	void OnParticleCollision(eng::SceneObject& other) override;

private:
	eng::Ref<eng::ParticleSystem> particles;
	/// Reused for every hit object.
	std::vector<eng::ParticleCollisionEvent> events;
};

} // namespace Rukkus
