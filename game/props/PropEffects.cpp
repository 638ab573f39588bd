#include "props/PropEffects.h"

#include "eng/Scene.h"
#include "eng/SoundEmitter.h"
#include "eng/Template.h"

namespace Rukkus
{

void SpawnPropEffect(eng::Scene& scene, const eng::TemplateRef& effect, eng::Vec3 at, eng::Quat rotation,
                     eng::SceneObject* parent)
{
	if (effect)
		scene.Instantiate(*effect, at, rotation, parent);
}

void PlayPropSound(eng::Scene& scene, const eng::TemplateRef& soundSource, const eng::AudioClipRef& clip, eng::Vec3 at,
                   eng::SceneObject* parent)
{
	if (!soundSource)
		return;
	eng::SceneObject& copy = scene.Instantiate(*soundSource, at, eng::Quat::Identity(), parent);
	eng::SoundEmitter* emitter = copy.GetComponentInChildren<eng::SoundEmitter>();
	if (emitter == nullptr)
		return;
	emitter->clip = clip;
	if (clip != nullptr)
		emitter->Play();
}

} // namespace Rukkus
