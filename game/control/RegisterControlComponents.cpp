#include "control/RegisterControlComponents.h"

#include "control/RK_Controller.h"
#include "control/RK_GrabDetector.h"

namespace Rukkus
{

void RegisterControlComponents(eng::ComponentRegistry& registry)
{
	RK_Controller::Register(registry);

	RK_GrabDetector::Register(registry);
}

} // namespace Rukkus
