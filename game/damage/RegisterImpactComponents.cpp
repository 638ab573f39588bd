#include "damage/RegisterImpactComponents.h"

#include "body/RK_Dependencies.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"

#include "eng/ComponentRegistry.h"
#include "eng/HealthBar.h"

namespace Rukkus
{

void RegisterImpactComponents(eng::ComponentRegistry& registry)
{
	using I = RK_ImpactDetect;
	registry.Register<RK_Dependencies>("RK_Dependencies").Field("health", &RK_Dependencies::health);
	registry.Register<I>("RK_ImpactDetect").Field("dependencies", &I::dependencies);
	using H = RK_Health;
	registry.Register<H>("RK_Health")
	    .Field("dependencies", &H::dependencies)
	    .Field("playerHealth", &H::playerHealth)
	    .Field("isEnemy", &H::isEnemy)
	    .Field("targetPos", &H::targetPos)
	    .Field("isShieldActive", &H::isShieldActive)
	    .Field("healtBar", &H::healtBar);
}

} // namespace Rukkus
