#include "RegisterEffectsComponents.h"

#include "body/RK_Dependencies.h"
#include "effects/RK_FootDust.h"
#include "effects/RK_OutOfBounds.h"
#include "effects/RK_ParticleCollision.h"
#include "effects/RK_SlowMotion.h"
#include "effects/RK_Sound.h"
#include "effects/RK_SoundCleaner.h"
#include "effects/RK_Stain.h"

#include "eng/ComponentRegistry.h"
#include "eng/PresentationFields.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"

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

	using M = RK_SlowMotion;
	registry.Register<M>("RK_SlowMotion")
	    .Field("dependencies", &M::dependencies)
	    .Field("slowMotionSpeed", &M::slowMotionSpeed)
	    .Field("noInputMotion", &M::noInputMotion);
	registry.Register<RK_FootDust>("RK_FootDust")
	    .Field("dependencies", &RK_FootDust::dependencies)
	    .Field("dustParticle", &RK_FootDust::dustParticle);
	using O = RK_OutOfBounds;
	registry.Register<O>("RK_OutOfBounds")
	    .Field("dependencies", &O::dependencies)
	    .Field("resetPoint", &O::resetPoint)
	    .Field("maintainVelocity", &O::maintainVelocity)
	    .Field("outOfBoundsHeight", &O::outOfBoundsHeight)
	    .Field("cameraFollowsThisPlayer", &O::cameraFollowsThisPlayer)
	    .Field("instantCameraUpdate", &O::instantCameraUpdate)
	    .Field("particleContainer", &O::particleContainer)
	    .Field("particlePoint", &O::particlePoint)
	    .Field("resetParticle", &O::resetParticle)
	    .Field("resetAudioSource", &O::resetAudioSource);
	using B = RK_ObjectOutOfBound;
	registry.Register<B>("RK_ObjectOutOfBound")
	    .Field("outOfBoundsHeight", &B::outOfBoundsHeight)
	    .Field("objectResetPoint", &B::objectResetPoint)
	    .Field("particlePoint", &B::particlePoint)
	    .Field("resetParticle", &B::resetParticle);
	registry.Register<RK_ParticleCollision>("RK_ParticleCollision").Field("stain", &RK_ParticleCollision::stain);
	using T = RK_Stain;
	registry.Register<T>("RK_Stain")
	    .Field("stainDuration", &T::stainDuration)
	    .Field("fadeSpeed", &T::fadeSpeed)
	    .Field("startSize", &T::startSize)
	    .Field("minSize", &T::minSize)
	    .Field("maxSize", &T::maxSize)
	    .Field("lightVariant", &T::lightVariant)
	    .Field("darkVariant", &T::darkVariant)
	    .Field("containerName", &T::containerName);
}

} // namespace Rukkus
