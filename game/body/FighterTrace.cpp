#include "body/FighterTrace.h"

#include "body/FighterReading.h"
#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "control/AttackTrace.h"
#include "control/GrabTrace.h"
#include "input/InputTrace.h"
#include "motion/MovementTrace.h"
#include "weapons/WeaponTrace.h"

#include "eng/PhysicsWorld.h"

namespace Rukkus
{

FighterTrace::FighterTrace(eng::Scene& scene, const std::string& path) : m_scene(scene), m_out(path, std::ios::trunc)
{
	// Columns only ever join at the end, so older readers of the trace keep
	// their positions: the body, its movement, its attacks, the inputs,
	// grabbing, what it holds and has lost, then the bodies put back.
	m_out << FighterTraceHeader() << MovementTraceHeader() << AttackTraceHeader() << InputTraceHeader()
	      << GrabTraceHeader() << WeaponTraceHeader() << ",recovered_bodies\n";
}

void FighterTrace::PhysicsStep(float stepSeconds)
{
	++m_step;
	m_seconds += stepSeconds;
	// Bodies of the whole scene the physics put back after they blew up, so far.
	const eng::PhysicsWorld* world = eng::PhysicsWorld::Find(m_scene);
	const int recovered = world != nullptr ? world->GetRecoveredBodyCount() : 0;
	for (const RK_Dependencies* fighter : m_scene.FindComponents<RK_Dependencies>())
	{
		WriteFighterRow(m_out, m_step, m_seconds, ReadFighter(*fighter));
		WriteMovementColumns(m_out, *fighter);
		WriteAttackColumns(m_out, *fighter);
		WriteInputColumns(m_out, *fighter);
		WriteGrabColumns(m_out, *fighter);
		WriteWeaponColumns(m_out, *fighter);
		m_out << ',' << recovered << '\n';
	}
}

} // namespace Rukkus
