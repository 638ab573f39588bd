/*
 * Checks an object's height every frame and moves it to its reset point when it is too low.
 */
#include "effects/RK_ObjectOutOfBound.h"

#include "effects/ResetEffect.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_ObjectOutOfBound::OnUpdate()
{
	if (objectResetPoint == nullptr || GetSceneObject().GetPosition().y >= outOfBoundsHeight)
		return;
	// The reset point should lie at or above the limit; from a lower one the move and effect would
	// repeat every frame.
	GetSceneObject().SetPosition(objectResetPoint->GetPosition());
	SpawnResetEffect(GetScene(), resetParticle, particlePoint.Get(), nullptr);
}

void RK_ObjectOutOfBound::Register(eng::ComponentRegistry& registry)
{
	using B = RK_ObjectOutOfBound;
	registry.Register<B>("RK_ObjectOutOfBound")
	    .Field("outOfBoundsHeight", &B::outOfBoundsHeight)
	    .Field("objectResetPoint", &B::objectResetPoint)
	    .Field("particlePoint", &B::particlePoint)
	    .Field("resetParticle", &B::resetParticle);
}

} // namespace Rukkus
