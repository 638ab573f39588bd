#pragma once

#include "eng/FieldCodec.h"
#include "eng/Math.h"

namespace eng
{
class Scene;
class SceneObject;
} // namespace eng

namespace Rukkus
{

/// A copy of an effect template at a point, under parent; nothing without a template.
void SpawnPropEffect(eng::Scene& scene, const eng::TemplateRef& effect, eng::Vec3 at, eng::Quat rotation,
                     eng::SceneObject* parent);

} // namespace Rukkus
