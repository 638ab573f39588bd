#include "damage/RegisterImpactComponents.h"

#include "body/RK_Dependencies.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"
#include "damage/RK_SeverAudio.h"
#include "damage/RK_SeveredOutBound.h"
#include "effects/RK_Sound.h"

#include "eng/ComponentRegistry.h"
#include "eng/HealthBar.h"

namespace Rukkus
{

void RegisterImpactComponents(eng::ComponentRegistry& registry)
{
	using I = RK_ImpactDetect;
	registry.Register<I>("RK_ImpactDetect").Field("dependencies", &I::dependencies);
	using M = RK_Dismemberment;
	registry.Register<M>("RK_Dismemberment")
	    .Field("dependencies", &M::dependencies)
	    .Field("dismemberForce", &M::dismemberForce)
	    .Field("dismemberRequiredForce", &M::dismemberRequiredForce)
	    .Field("dismemberContainer", &M::dismemberContainer)
	    .Field("bodyLowerSelfWound", &M::bodyLowerSelfWound)
	    .Field("bodyLowerOtherWound", &M::bodyLowerOtherWound)
	    .Field("bodyUpperSelfWound", &M::bodyUpperSelfWound)
	    .Field("bodyUpperOtherWound", &M::bodyUpperOtherWound)
	    .Field("headSelfWound", &M::headSelfWound)
	    .Field("headOtherWound", &M::headOtherWound)
	    .Field("armLeftSelfWound", &M::armLeftSelfWound)
	    .Field("armLeftOtherWound", &M::armLeftOtherWound)
	    .Field("armRightSelfWound", &M::armRightSelfWound)
	    .Field("armRightOtherWound", &M::armRightOtherWound)
	    .Field("handLeftSelfWound", &M::handLeftSelfWound)
	    .Field("handLeftOtherWound", &M::handLeftOtherWound)
	    .Field("handRightSelfWound", &M::handRightSelfWound)
	    .Field("handRightOtherWound", &M::handRightOtherWound)
	    .Field("legLeftSelfWound", &M::legLeftSelfWound)
	    .Field("legLeftOtherWound", &M::legLeftOtherWound)
	    .Field("legRightSelfWound", &M::legRightSelfWound)
	    .Field("legRightOtherWound", &M::legRightOtherWound)
	    .Field("footLeftSelfWound", &M::footLeftSelfWound)
	    .Field("footLeftOtherWound", &M::footLeftOtherWound)
	    .Field("footRightSelfWound", &M::footRightSelfWound)
	    .Field("footRightOtherWound", &M::footRightOtherWound);
	registry.Register<RK_SeverAudio>("RK_SeverAudio").Field("soundPlayer", &RK_SeverAudio::soundPlayer);
	registry.Register<RK_SeveredOutBound>("RK_SeveredOutBound")
	    .Field("dependencies", &RK_SeveredOutBound::dependencies)
	    .Field("outOfBoundsHeight", &RK_SeveredOutBound::outOfBoundsHeight);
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
