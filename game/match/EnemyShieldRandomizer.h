#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <vector>

namespace eng
{
class SceneObject;
}

namespace Rukkus
{

/// Gives an enemy one of its shields at its first frame, each equally
/// likely; the template holds them all hidden.
class EnemyShieldRandomizer : public eng::Component
{
public:
	std::vector<eng::Ref<eng::SceneObject>> shields;

	void OnStart() override;
};

} // namespace Rukkus
