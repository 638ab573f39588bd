#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
class SceneObject;
} // namespace eng

namespace Rukkus
{

/// Gives an enemy one of its shields at its first frame, each equally
/// likely; the template holds them all hidden.
class EnemyShieldRandomizer : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	std::vector<eng::Ref<eng::SceneObject>> shields;

	void OnStart() override;
};

} // namespace Rukkus
