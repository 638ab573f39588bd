/*
 * Supplies the values recorded about a fighter's grabbing from one table built on first use; a
 * fighter without a controller or state reads as false.
 */
#include "control/GrabTrace.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"

namespace Rukkus
{

const TraceTable<RK_Dependencies>& GrabTraceColumns()
{
	using F = const RK_Dependencies&;
	static const TraceTable<RK_Dependencies> table{
	    {"grabbing_left", [](F f) { return f.controller != nullptr && f.controller->IsGrabbingLeft(); }},
	    {"grabbing_right", [](F f) { return f.controller != nullptr && f.controller->IsGrabbingRight(); }},
	    {"picked_up", [](F f) { return f.state != nullptr && f.state->isBeingPickedUp; }},
	};
	return table;
}

} // namespace Rukkus
