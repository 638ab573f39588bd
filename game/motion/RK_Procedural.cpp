#include "RK_Procedural.h"

#include "body/RK_Dependencies.h"

namespace Rukkus
{

void RK_Procedural::OnStart() { Records(); }

void RK_Procedural::Records()
{
	RK_Player* player = dependencies ? dependencies->player.Get() : nullptr;
	if (player == nullptr)
		return;
	for (size_t i = 0; i < cBodyPartCount; ++i)
	{
		const auto part = static_cast<EBodyPart>(i);
		if (const eng::ConfigurableJoint* joint = player->Joint(part))
			RestTarget(part) = joint->targetRotation;
	}
	bendTargetRotation = bodyUpperTarget;
}

eng::Quat& RK_Procedural::RestTarget(EBodyPart part)
{
	switch (part)
	{
	case EBodyPart::Root:
		return rootTarget;
	case EBodyPart::BodyLower:
		return bodyLowerTarget;
	case EBodyPart::BodyUpper:
		return bodyUpperTarget;
	case EBodyPart::Head:
		return headTarget;
	case EBodyPart::ArmLeft:
		return armLeftTarget;
	case EBodyPart::ArmRight:
		return armRightTarget;
	case EBodyPart::HandLeft:
		return handLeftTarget;
	case EBodyPart::HandRight:
		return handRightTarget;
	case EBodyPart::LegLeft:
		return legLeftTarget;
	case EBodyPart::LegRight:
		return legRightTarget;
	case EBodyPart::FootLeft:
		return footLeftTarget;
	case EBodyPart::FootRight:
		break;
	}
	return footRightTarget;
}

} // namespace Rukkus
