#include "body/FighterTrace.h"

#include "body/FighterReading.h"
#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "control/AttackTrace.h"
#include "control/GrabTrace.h"
#include "damage/RK_Dismemberment.h"
#include "input/InputTrace.h"
#include "motion/MovementTrace.h"

#include "eng/PhysicsWorld.h"

namespace Rukkus
{

namespace
{

/// Parts of the fighter cut off so far. The contact that cuts a part takes
/// the part's contact readings with it, so only this shows that it happened.
int PartsCut(const RK_Dependencies& fighter)
{
	const RK_Dismemberment* dismember = fighter.dismember.Get();
	const RK_Player* player = fighter.player.Get();
	if (dismember == nullptr || player == nullptr)
		return 0;
	int cut = 0;
	for (size_t part = 0; part < cBodyPartCount; ++part)
		if (const eng::RigidBody* body = player->Physics(static_cast<EBodyPart>(part)))
			cut += dismember->IsSevered(body->GetSceneObject()) ? 1 : 0;
	return cut;
}

} // namespace

FighterTrace::FighterTrace(eng::Scene& scene, const std::string& path) : m_scene(scene), m_out(path, std::ios::trunc)
{
	// Columns only ever join at the end, so older readers of the trace keep
	// their positions: the body, its movement, its attacks, the inputs,
	// grabbing, then the parts cut off and the bodies put back.
	m_out << FighterTraceHeader() << MovementTraceHeader() << AttackTraceHeader() << InputTraceHeader()
	      << GrabTraceHeader() << ",parts_cut,recovered_bodies\n";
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
		m_out << ',' << PartsCut(*fighter) << ',' << recovered << '\n';
	}
}

} // namespace Rukkus
