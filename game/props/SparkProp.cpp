/*
 * Shared behaviour for sparking hazards: derived types call Spark for the effect and sound at a
 * point, and Sever for what they touched.
 */
#include "props/SparkProp.h"

#include "damage/RK_ImpactDetect.h"
#include "effects/RK_Sound.h"
#include "props/PropEffects.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void SparkProp::Spark(eng::Vec3 at, eng::Quat facing)
{
	SpawnPropEffect(GetScene(), sparkParticle, at, facing, particleContainer.Get());
	// Only the sound depends on soundSource; the effect above is requested either way.
	if (soundSource)
		RK_Sound::PlayCopy(GetScene(), soundSource, RK_Sound::PickClip(sparkSounds), at, audioContainer.Get());
}

void SparkProp::Sever(const eng::SceneObject& touched)
{
	// The part component is looked up on the touched object itself, so an object without one is
	// left alone.
	if (RK_ImpactDetect* part = touched.GetComponent<RK_ImpactDetect>())
		part->DismemberOnCommand();
}

void SparkProp::Register(eng::ComponentRegistry& registry)
{
	using S = SparkProp;
	registry.Register<S>("SparkProp")
	    .Field("sparkParticle", &S::sparkParticle)
	    .Field("particleContainer", &S::particleContainer)
	    .Field("audioContainer", &S::audioContainer)
	    .Field("soundSource", &S::soundSource)
	    .Field("sparkSounds", &S::sparkSounds);
}

} // namespace Rukkus
