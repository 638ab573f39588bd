#include "control/AttackTrace.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "damage/RK_ImpactDetect.h"

#include "eng/SceneObject.h"

#include <algorithm>

namespace Rukkus
{

namespace
{

float Speed(const eng::Ref<eng::RigidBody>& body) { return body != nullptr ? body->GetVelocity().Length() : 0.0f; }

} // namespace

std::string AttackTraceHeader()
{
	return ",punching,kicking,handRight_speed,footLeft_speed,footRight_speed,max_contact_speed";
}

void WriteAttackColumns(std::ostream& out, const RK_Dependencies& fighter)
{
	const RK_Controller* controller = fighter.controller.Get();
	const RK_Player* player = fighter.player.Get();
	out << ',' << (controller != nullptr && controller->punching ? 1 : 0) << ','
	    << (controller != nullptr && controller->kicking ? 1 : 0);
	if (player != nullptr)
		out << ',' << Speed(player->handRightPhysics) << ',' << Speed(player->footLeftPhysics) << ','
		    << Speed(player->footRightPhysics);
	else
		out << ",0,0,0";
	out << ',' << LargestContactSpeed(fighter);
}

float LargestContactSpeed(const RK_Dependencies& fighter)
{
	float largest = 0.0f;
	for (const RK_ImpactDetect* detector :
	     fighter.GetSceneObject().GetRoot().GetComponentsInChildren<RK_ImpactDetect>(true))
		largest = std::max(largest, detector->StepContactSpeed());
	return largest;
}

} // namespace Rukkus
