#include "RegisterEffectsComponents.h"

#include "body/RK_Dependencies.h"
#include "effects/RK_Sound.h"
#include "effects/RK_SoundCleaner.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RegisterEffectsComponents(eng::ComponentRegistry& registry)
{
	using S = RK_Sound;
	registry.Register<S>("RK_Sound")
	    .Field("dependencies", &S::dependencies)
	    .Field("soundSource", &S::soundSource)
	    .Field("audioContainer", &S::audioContainer)
	    .Field("jumpSounds", &S::jumpSounds)
	    .Field("attackSounds", &S::attackSounds)
	    .Field("knockoutSound", &S::knockoutSound)
	    .Field("fleshImpactSounds", &S::fleshImpactSounds)
	    .Field("dismemberSounds", &S::dismemberSounds)
	    .Field("equipSound", &S::equipSound)
	    .Field("dropSound", &S::dropSound);
	registry.Register<RK_SoundCleaner>("RK_SoundCleaner");

	registry.Register<RK_Dependencies>("RK_Dependencies").Field("sound", &RK_Dependencies::sound);
}

} // namespace Rukkus
