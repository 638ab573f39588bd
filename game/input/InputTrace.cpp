#include "input/InputTrace.h"

#include "body/RK_Dependencies.h"
#include "input/RK_Inputs.h"

namespace Rukkus
{

std::string InputTraceHeader()
{
	return ",move_x,move_y,mouse_x,mouse_y,jump_input,run_input,look_input,equip_right_input,slow_motion_input";
}

void WriteInputColumns(std::ostream& out, const RK_Dependencies& fighter)
{
	const RK_Inputs* inputs = fighter.inputs.Get();
	if (inputs == nullptr)
	{
		out << ",0,0,0,0,0,0,0,0,0";
		return;
	}
	auto flag = [&](bool value) { out << ',' << (value ? 1 : 0); };
	out << ',' << inputs->key_Inputs.x << ',' << inputs->key_Inputs.y << ',' << inputs->mouse_Inputs.x << ','
	    << inputs->mouse_Inputs.y;
	flag(inputs->keyJump_Input);
	flag(inputs->keyRun_Input);
	flag(inputs->keyLook_Input);
	flag(inputs->keyEquipRight_Input);
	flag(inputs->slowMotion_Input);
}

} // namespace Rukkus
