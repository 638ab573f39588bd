#pragma once

#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class SceneObject;
} // namespace eng

namespace Rukkus
{

/// Puts a single object (a dropped weapon, a prop) back once it falls below a
/// height, with an effect; its velocity stays as it was.
class RK_ObjectOutOfBound : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Default -20.
	float outOfBoundsHeight = -20.0f;
	/// None switches the component off.
	eng::Ref<eng::SceneObject> objectResetPoint;
	eng::Ref<eng::SceneObject> particlePoint;
	eng::TemplateRef resetParticle;

	void OnUpdate() override;
};

} // namespace Rukkus
