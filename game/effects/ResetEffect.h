#pragma once

#include "eng/FieldCodec.h"
#include "eng/Math.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

/// The effect of a reset (a fighter or an object put back after a fall):
/// a copy of effect at point, unturned, under parent; nothing without both.
inline void SpawnResetEffect(eng::Scene& scene, const eng::TemplateRef& effect, const eng::SceneObject* point,
                             eng::SceneObject* parent)
{
	if (effect && point != nullptr)
		scene.Instantiate(*effect, point->GetPosition(), eng::Quat::Identity(), parent);
}

} // namespace Rukkus
