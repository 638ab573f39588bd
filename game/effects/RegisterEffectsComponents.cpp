/*
 * Passes one registry to the Register method of each effect component in turn, which adds that
 * component's name and any fields scene data may set. A new effect component needs its own call
 * here to be registered along with the others.
 */
#include "RegisterEffectsComponents.h"

#include "effects/RK_FootDust.h"
#include "effects/RK_ObjectOutOfBound.h"
#include "effects/RK_OutOfBounds.h"
#include "effects/RK_ParticleCollision.h"
#include "effects/RK_SlowMotion.h"
#include "effects/RK_Sound.h"
#include "effects/RK_SoundCleaner.h"
#include "effects/RK_Stain.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterEffectsComponents(eng::ComponentRegistry& registry)
{
	RK_Sound::Register(registry);
	RK_SoundCleaner::Register(registry);

	RK_SlowMotion::Register(registry);
	RK_FootDust::Register(registry);
	RK_OutOfBounds::Register(registry);
	RK_ObjectOutOfBound::Register(registry);
	RK_ParticleCollision::Register(registry);
	RK_Stain::Register(registry);
}

} // namespace Rukkus
