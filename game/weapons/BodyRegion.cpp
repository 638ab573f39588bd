/*
 * Finds which region of a fighter a struck object is by comparing it with the object of each body
 * part's rigid body. Without a player, or without a match, the answer is None.
 */
#include "weapons/BodyRegion.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"

namespace Rukkus
{

EBodyRegion RegionOf(const RK_Dependencies& fighter, const eng::SceneObject& struck)
{
	const RK_Player* player = fighter.player.Get();
	if (player == nullptr)
		return EBodyRegion::None;
	for (size_t index = 0; index < cBodyPartCount; ++index)
	{
		const EBodyPart part = static_cast<EBodyPart>(index);
		const eng::RigidBody* body = player->Physics(part);
		if (body == nullptr || &body->GetSceneObject() != &struck)
			continue;
		// Parts that are neither the head nor one of the three trunk parts count as limbs.
		if (part == EBodyPart::Head)
			return EBodyRegion::Head;
		const bool trunk = part == EBodyPart::Root || part == EBodyPart::BodyLower || part == EBodyPart::BodyUpper;
		return trunk ? EBodyRegion::Trunk : EBodyRegion::Limb;
	}
	return EBodyRegion::None;
}

} // namespace Rukkus
