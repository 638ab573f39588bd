#include "control/RegisterControlComponents.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"

#include "eng/ComponentRegistry.h"
#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"

namespace Rukkus
{

void RegisterControlComponents(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Dependencies>("RK_Dependencies").Field("controller", &RK_Dependencies::controller);

	using C = RK_Controller;
	registry.Register<C>("RK_Controller")
	    .Field("dependencies", &C::dependencies)
	    .Field("enableMove", &C::enableMove)
	    .Field("velocityMode", &C::velocityMode)
	    .Field("moveVelocity", &C::moveVelocity)
	    .Field("runVelocity", &C::runVelocity)
	    .Field("maximumVelocity", &C::maximumVelocity)
	    .Field("accelerationSmoothness", &C::accelerationSmoothness)
	    .Field("deccelerationSmoothness", &C::deccelerationSmoothness)
	    .Field("moveDir", &C::moveDir)
	    .Field("enableRotate", &C::enableRotate)
	    .Field("turnSmoothness", &C::turnSmoothness)
	    .Field("enableJump", &C::enableJump)
	    .Field("jumpVelocity", &C::jumpVelocity)
	    .Field("maximumJumpVelocity", &C::maximumJumpVelocity)
	    .Field("jumpDuration", &C::jumpDuration)
	    .Field("enableKneel", &C::enableKneel)
	    .Field("enableHeadTracking", &C::enableHeadTracking)
	    .Field("headTracker", &C::headTracker)
	    .Field("headTrackDistance", &C::headTrackDistance)
	    .Field("lookAtSpeed", &C::lookAtSpeed)
	    .Field("enableReach", &C::enableReach)
	    .Field("reachSensitivity", &C::reachSensitivity)
	    .Field("enableGrab", &C::enableGrab)
	    .Field("grabForce", &C::grabForce)
	    .Field("grabDetectLeft", &C::grabDetectLeft)
	    .Field("grabDetectRight", &C::grabDetectRight)
	    .Field("grabLeft", &C::grabLeft)
	    .Field("grabRight", &C::grabRight)
	    .Field("enablePunch", &C::enablePunch)
	    .Field("punchForce", &C::punchForce)
	    .Field("enableKick", &C::enableKick)
	    .Field("kickForce", &C::kickForce)
	    .Field("supportForce", &C::supportForce)
	    .Field("leftShoe", &C::leftShoe)
	    .Field("rightShoe", &C::rightShoe);

	RK_GrabDetector::Register(registry);
}

} // namespace Rukkus
