/*
 * Turns an object by a small extra rotation on each fixed update, scaled by the step length.
 */
#include "props/Spinner.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void Spinner::OnFixedUpdate()
{
	// A zero axis has no direction to normalise.
	if (axis.IsZero())
		return;
	const float degrees = degreesPerSecond * GetScene().GetEngine().GetTime().fixedDeltaTime;
	eng::SceneObject& self = GetSceneObject();
	// Multiplying on the right applies the turn in the object's own frame, so the axis tilts with
	// it.
	self.SetLocalRotation(self.GetLocalRotation() * eng::Quat::AngleAxis(degrees, axis.Normalized()));
}

void Spinner::Register(eng::ComponentRegistry& registry)
{
	registry.Register<Spinner>("Spinner")
	    .Field("axis", &Spinner::axis)
	    .Field("degreesPerSecond", &Spinner::degreesPerSecond);
}

} // namespace Rukkus
