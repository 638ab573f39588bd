#include "control/GrabTrace.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"

#include <array>

namespace Rukkus
{

namespace
{

/// One column: its name and how a fighter's value is read (false when the part is missing).
struct GrabColumn
{
	const char* name;
	bool (*read)(const RK_Dependencies&);
};

constexpr std::array<GrabColumn, 3> cColumns{{
    {"grabbing_left",
     [](const RK_Dependencies& f) { return f.controller != nullptr && f.controller->IsGrabbingLeft(); }},
    {"grabbing_right",
     [](const RK_Dependencies& f) { return f.controller != nullptr && f.controller->IsGrabbingRight(); }},
    {"picked_up", [](const RK_Dependencies& f) { return f.state != nullptr && f.state->isBeingPickedUp; }},
}};

} // namespace

std::string GrabTraceHeader()
{
	std::string header;
	for (const GrabColumn& column : cColumns)
		header += std::string(",") + column.name;
	return header;
}

void WriteGrabColumns(std::ostream& out, const RK_Dependencies& fighter)
{
	for (const GrabColumn& column : cColumns)
		out << ',' << (column.read(fighter) ? 1 : 0);
}

} // namespace Rukkus
