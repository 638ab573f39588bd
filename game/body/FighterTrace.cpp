#include "body/FighterTrace.h"

#include "body/FighterReading.h"
#include "body/RK_Dependencies.h"
#include "camera/CameraTrace.h"
#include "control/AttackTrace.h"
#include "control/GrabTrace.h"
#include "input/InputTrace.h"
#include "motion/MovementTrace.h"
#include "weapons/WeaponTrace.h"

#include "eng/PhysicsWorld.h"

namespace Rukkus
{

namespace
{

/// What one row of the trace is read from.
struct Row
{
	unsigned long long step = 0;
	double seconds = 0.0;
	const RK_Dependencies& fighter;
	const FighterReading& reading;
	/// Bodies of the whole scene the physics put back after they blew up, so far.
	int recoveredBodies = 0;
};

const RK_Dependencies& Fighter(const Row& row) { return row.fighter; }
const FighterReading& Reading(const Row& row) { return row.reading; }

const TraceTable<Row>& Columns()
{
	static const TraceTable<Row> table = []
	{
		TraceTable<Row> columns{
		    {"step", [](const Row& row) { return row.step; }},
		    {"t", [](const Row& row) { return row.seconds; }},
		};
		// Readers find a column by its name in the header line. The order:
		// the body, its movement, its attacks, the inputs, grabbing, what it
		// holds, aims and has lost, the bodies put back, then whether the main
		// camera shows it.
		AppendTraceColumns(columns, FighterReadingColumns(), Reading);
		for (const TraceTable<RK_Dependencies>* part :
		     {&MovementTraceColumns(), &AttackTraceColumns(), &InputTraceColumns(), &GrabTraceColumns(),
		      &WeaponTraceColumns()})
			AppendTraceColumns(columns, *part, Fighter);
		columns.push_back({"recovered_bodies", [](const Row& row) { return row.recoveredBodies; }});
		AppendTraceColumns(columns, CameraTraceColumns(), Fighter);
		return columns;
	}();
	return table;
}

} // namespace

FighterTrace::FighterTrace(eng::Scene& scene, const std::string& path) : m_scene(scene), m_out(path, std::ios::trunc)
{
	m_out << TraceHeader<Row>(Columns()) << '\n';
}

void FighterTrace::PhysicsStep(float stepSeconds)
{
	++m_step;
	m_seconds += stepSeconds;
	const eng::PhysicsWorld* world = eng::PhysicsWorld::Find(m_scene);
	const int recovered = world != nullptr ? world->GetRecoveredBodyCount() : 0;
	for (const RK_Dependencies* fighter : m_scene.FindComponents<RK_Dependencies>())
	{
		const FighterReading reading = ReadFighter(*fighter);
		WriteTraceRow<Row>(m_out, Columns(), Row{m_step, m_seconds, *fighter, reading, recovered});
		m_out << '\n';
	}
}

} // namespace Rukkus
