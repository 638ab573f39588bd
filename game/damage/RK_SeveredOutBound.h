#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// Hides a severed body part that has fallen out of the world. Parts still
/// attached are left to the fighter's own out-of-bounds recovery.
class RK_SeveredOutBound : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Default -20.
	float outOfBoundsHeight = -20.0f;

	/// After every other per-frame update.
	void OnLateUpdate() override;
};

} // namespace Rukkus
