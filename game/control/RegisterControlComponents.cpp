/*
 * Passes one registry to the Register functions of four component classes, so what is registered
 * for each is decided in that class.
 */
#include "control/RegisterControlComponents.h"

#include "control/GloveTwister.h"
#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"
#include "control/ShieldObject.h"

namespace Rukkus
{

void RegisterControlComponents(eng::ComponentRegistry& registry)
{
	RK_Controller::Register(registry);
	RK_GrabDetector::Register(registry);
	ShieldObject::Register(registry);
	GloveTwister::Register(registry);
}

} // namespace Rukkus
