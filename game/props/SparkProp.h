#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
class SceneObject;
} // namespace eng

namespace Rukkus
{

/// A hazard that throws sparks where it cuts: an effect and, when it has an
/// emitter template, one of its spark sounds at the point.
class SparkProp : public eng::Component
{
public:
	eng::TemplateRef sparkParticle;
	eng::Ref<eng::SceneObject> particleContainer;
	eng::Ref<eng::SceneObject> audioContainer;
	/// Copied for every spark sound; none plays no sound.
	eng::TemplateRef soundSource;
	std::vector<eng::AudioClipRef> sparkSounds;

	/// The fields every sparking hazard shares; each kind registers them under its own name.
	static void Register(eng::ComponentRegistry& registry);

protected:
	void Spark(eng::Vec3 at, eng::Quat facing);
	/// Cuts off the body part a collider belongs to, when it is a fighter's.
	static void Sever(const eng::SceneObject& touched);
};

} // namespace Rukkus
