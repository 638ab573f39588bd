/*
 * Binds ten members of RK_Procedural to the names under which scene data sets them.
 */
#include "motion/RegisterMotionComponents.h"

#include "body/RK_Dependencies.h"
#include "motion/RK_Procedural.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RegisterMotionComponents(eng::ComponentRegistry& registry)
{
	using P = RK_Procedural;
	// Scene data finds a member by its string, so a renamed member must keep its string. The
	// recorded gait and rest targets are left out because they are taken at the first frame.
	registry.Register<P>("RK_Procedural")
	    .Field("dependencies", &P::dependencies)
	    .Field("stepDuration", &P::stepDuration)
	    .Field("stepHeight", &P::stepHeight)
	    .Field("enableStepPrediction", &P::enableStepPrediction)
	    .Field("offBalanceLeanDistance", &P::offBalanceLeanDistance)
	    .Field("pushUpLeanDistance", &P::pushUpLeanDistance)
	    .Field("centerMassPoint", &P::centerMassPoint)
	    .Field("centerCheckPoint", &P::centerCheckPoint)
	    .Field("restorePoseSpeed", &P::restorePoseSpeed)
	    .Field("standUpSpeed", &P::standUpSpeed);
}

} // namespace Rukkus
