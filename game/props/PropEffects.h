#pragma once

#include "eng/AudioClip.h"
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

/// A copy of a sound-emitter template at a point, under parent, playing clip
/// once (the template's cleaner removes it when the clip ends); nothing
/// without a template.
void PlayPropSound(eng::Scene& scene, const eng::TemplateRef& soundSource, const eng::AudioClipRef& clip, eng::Vec3 at,
                   eng::SceneObject* parent);

} // namespace Rukkus
