/*
 * Passes one registry to the Register function of each damage component; a new component here
 * needs its own call to be usable from scene data.
 */
#include "damage/RegisterImpactComponents.h"

#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"
#include "damage/RK_SeverAudio.h"
#include "damage/RK_SeveredOutBound.h"

namespace Rukkus
{

void RegisterImpactComponents(eng::ComponentRegistry& registry)
{
	RK_ImpactDetect::Register(registry);
	RK_Dismemberment::Register(registry);
	RK_SeverAudio::Register(registry);
	RK_SeveredOutBound::Register(registry);
	RK_Health::Register(registry);
}

} // namespace Rukkus
