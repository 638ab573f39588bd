#pragma once

#include "eng/Component.h"
#include "eng/Object.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

class RK_Dependencies;

/// Cuts body parts off a fighter. Severed parts are re-parented under the
/// scene's dismember container, which is how the rest of the game tells a
/// severed part from an attached one.
class RK_Dismemberment : public eng::Component
{
public:
	eng::Ref<RK_Dependencies> dependencies;
	/// Parent of severed body parts; from CointainerManager unless set.
	eng::Ref<eng::SceneObject> dismemberContainer;

	/// Takes the scene's container unless the fighter has its own.
	void OnStart() override;

	/// Whether a body part's object hangs directly under the dismember container.
	bool IsSevered(const eng::SceneObject& part) const;
};

} // namespace Rukkus
