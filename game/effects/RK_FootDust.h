#pragma once

#include "eng/Collision.h"
#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// A puff of dust where a running foot strikes the ground. It sits on a foot.
class RK_FootDust : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	eng::TemplateRef dustParticle;

	void OnCollisionEnter(const eng::Collision& collision) override;
};

} // namespace Rukkus
