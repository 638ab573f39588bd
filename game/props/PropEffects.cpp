/*
 * Instantiates an effect template for the props, treating an unset template as no effect.
 */
#include "props/PropEffects.h"

#include "eng/Scene.h"

namespace Rukkus
{

void SpawnPropEffect(eng::Scene& scene, const eng::TemplateRef& effect, eng::Vec3 at, eng::Quat rotation,
                     eng::SceneObject* parent)
{
	if (effect)
		scene.Instantiate(*effect, at, rotation, parent);
}

} // namespace Rukkus
