/*
 * Switches off a severed part's object once it drops below a height limit, checked every late
 * update.
 */
#include "damage/RK_SeveredOutBound.h"

#include "body/RK_Dependencies.h"
#include "damage/RK_Dismemberment.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_SeveredOutBound::OnLateUpdate()
{
	eng::SceneObject& part = GetSceneObject();
	const RK_Dismemberment* dismember = dependencies != nullptr ? dependencies->dismember.Get() : nullptr;
	// Strictly below: with the default limit, y = -20 stays shown and -20.5 is hidden.
	if (part.GetPosition().y < outOfBoundsHeight && dismember != nullptr && dismember->IsSevered(part))
		part.SetActive(false);
}

void RK_SeveredOutBound::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_SeveredOutBound>("RK_SeveredOutBound")
	    .Field("dependencies", &RK_SeveredOutBound::dependencies)
	    .Field("outOfBoundsHeight", &RK_SeveredOutBound::outOfBoundsHeight);
}

} // namespace Rukkus
