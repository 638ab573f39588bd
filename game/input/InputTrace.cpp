/*
 * Builds the table of trace columns for a fighter's input: each row pairs a column name with a
 * function that goes from RK_Dependencies through its inputs reference to one value.
 */
#include "input/InputTrace.h"

#include "body/RK_Dependencies.h"
#include "input/RK_Inputs.h"

namespace Rukkus
{

const TraceTable<RK_Dependencies>& InputTraceColumns()
{
	using F = const RK_Dependencies&;
	using I = const RK_Inputs&;
	// Built at the first call and shared by later ones. The x and y columns need an inner lambda,
	// because a member pointer cannot reach inside a vector field.
	static const TraceTable<RK_Dependencies> table{
	    {"move_x", [](F f) { return ValueOf(f.inputs.Get(), [](I i) { return i.key_Inputs.x; }); }},
	    {"move_y", [](F f) { return ValueOf(f.inputs.Get(), [](I i) { return i.key_Inputs.y; }); }},
	    {"mouse_x", [](F f) { return ValueOf(f.inputs.Get(), [](I i) { return i.mouse_Inputs.x; }); }},
	    {"mouse_y", [](F f) { return ValueOf(f.inputs.Get(), [](I i) { return i.mouse_Inputs.y; }); }},
	    {"jump_input", [](F f) { return ValueOf(f.inputs.Get(), &RK_Inputs::keyJump_Input); }},
	    {"run_input", [](F f) { return ValueOf(f.inputs.Get(), &RK_Inputs::keyRun_Input); }},
	    {"look_input", [](F f) { return ValueOf(f.inputs.Get(), &RK_Inputs::keyLook_Input); }},
	    {"equip_right_input", [](F f) { return ValueOf(f.inputs.Get(), &RK_Inputs::keyEquipRight_Input); }},
	    {"slow_motion_input", [](F f) { return ValueOf(f.inputs.Get(), &RK_Inputs::slowMotion_Input); }},
	};
	return table;
}

} // namespace Rukkus
