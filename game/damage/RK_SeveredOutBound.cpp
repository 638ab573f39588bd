#include "damage/RK_SeveredOutBound.h"

#include "body/RK_Dependencies.h"
#include "damage/RK_Dismemberment.h"

#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_SeveredOutBound::OnLateUpdate()
{
	eng::SceneObject& part = GetSceneObject();
	const RK_Dismemberment* dismember = dependencies != nullptr ? dependencies->dismember.Get() : nullptr;
	if (part.GetPosition().y < outOfBoundsHeight && dismember != nullptr && dismember->IsSevered(part))
		part.SetActive(false);
}

} // namespace Rukkus
