#include "damage/RegisterImpactComponents.h"

#include "body/RK_Dependencies.h"
#include "damage/RK_ImpactDetect.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterImpactComponents(eng::ComponentRegistry& registry)
{
	using I = RK_ImpactDetect;
	registry.Register<I>("RK_ImpactDetect").Field("dependencies", &I::dependencies);
}

} // namespace Rukkus
