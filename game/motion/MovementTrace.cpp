#include "motion/MovementTrace.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "motion/RK_Procedural.h"

namespace Rukkus
{

std::string MovementTraceHeader() { return ",moveDir_x,moveDir_z,running,jumping,kneeling,walk,offBalance"; }

void WriteMovementColumns(std::ostream& out, const RK_Dependencies& fighter)
{
	auto flag = [](bool value) { return value ? 1 : 0; };
	const RK_Controller* controller = fighter.controller.Get();
	const RK_Procedural* procedural = fighter.procedural.Get();
	if (controller != nullptr)
		out << ',' << controller->moveDir.x << ',' << controller->moveDir.z << ',' << flag(controller->running) << ','
		    << flag(controller->jumping) << ',' << flag(controller->kneeling);
	else
		out << ",0,0,0,0,0";
	if (procedural != nullptr)
		out << ',' << flag(procedural->IsWalking()) << ',' << flag(procedural->IsOffBalance());
	else
		out << ",0,0";
}

} // namespace Rukkus
