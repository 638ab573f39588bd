/*
 * Moves its object under the scene's world canvas once, at start, and then sets only its position
 * each frame, never its rotation.
 */
#include "match/LockChildRotation.h"

#include "eng/ComponentRegistry.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/UiElement.h"

namespace Rukkus
{

void LockChildRotation::OnStart()
{
	eng::SceneObject* holder = GetScene().FindByName("CanvasWorld");
	// Without the canvas the object stays under its old parent, and OnUpdate still places it.
	if (eng::WorldCanvas* canvas = holder != nullptr ? holder->GetComponent<eng::WorldCanvas>() : nullptr)
		SetUpHealthBar(*canvas);
}

void LockChildRotation::OnUpdate()
{
	// Once the target is gone the object stays where it was last put.
	if (const eng::SceneObject* target = Target.Get())
		GetSceneObject().SetPosition(target->GetPosition() + Offset);
}

void LockChildRotation::SetUpHealthBar(eng::WorldCanvas& canvas)
{
	GetSceneObject().SetParent(&canvas.GetSceneObject(), true);
}

void LockChildRotation::DestoryThis() { GetScene().Destroy(GetSceneObject()); }

void LockChildRotation::Register(eng::ComponentRegistry& registry)
{
	registry.Register<LockChildRotation>("LockChildRotation")
	    .Field("Target", &LockChildRotation::Target)
	    .Field("Offset", &LockChildRotation::Offset);
}

} // namespace Rukkus
