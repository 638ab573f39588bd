/*
 * Defines the movement columns of a fighter's trace as a table of names and reader functions. Each
 * reader starts from the fighter's RK_Dependencies and goes through its controller or procedural
 * reference when called, so the table itself holds no fighter's state.
 */
#include "motion/MovementTrace.h"

#include "body/RK_Dependencies.h"
#include "control/RK_Controller.h"
#include "motion/RK_Procedural.h"

namespace Rukkus
{

const TraceTable<RK_Dependencies>& MovementTraceColumns()
{
	using F = const RK_Dependencies&;
	using C = const RK_Controller&;
	// Built once, on the first call, and shared by every fighter; being static, the returned
	// reference stays valid after the function returns.
	static const TraceTable<RK_Dependencies> table{
	    {"moveDir_x", [](F f) { return ValueOf(f.controller.Get(), [](C c) { return c.moveDir.x; }); }},
	    {"moveDir_z", [](F f) { return ValueOf(f.controller.Get(), [](C c) { return c.moveDir.z; }); }},
	    {"running", [](F f) { return ValueOf(f.controller.Get(), &RK_Controller::running); }},
	    {"jumping", [](F f) { return ValueOf(f.controller.Get(), &RK_Controller::jumping); }},
	    {"kneeling", [](F f) { return ValueOf(f.controller.Get(), &RK_Controller::kneeling); }},
	    {"walk", [](F f) { return ValueOf(f.procedural.Get(), &RK_Procedural::IsWalking); }},
	    {"offBalance", [](F f) { return ValueOf(f.procedural.Get(), &RK_Procedural::IsOffBalance); }},
	};
	return table;
}

} // namespace Rukkus
