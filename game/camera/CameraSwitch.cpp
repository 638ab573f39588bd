/*
 * Swaps the view between two cameras by toggling their scene objects; which one is in use is read
 * back from the free camera's object, not stored separately.
 */
#include "camera/CameraSwitch.h"

#include "input/InputBindings.h"

#include "eng/Engine.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void CameraSwitch::OnUpdate()
{
	if (InputBindings::Of(GetScene()).WentDown(EAction::Camera, eng::Engine::Current().GetInput()))
		Switch();
}

bool CameraSwitch::IsFree() const
{
	const eng::Camera* free = freeView.Get();
	return free != nullptr && free->GetSceneObject().IsActiveSelf();
}

void CameraSwitch::Switch()
{
	eng::Camera* follow = followView.Get();
	eng::Camera* free = freeView.Get();
	if (follow == nullptr || free == nullptr)
		return;
	eng::SceneObject& followObject = follow->GetSceneObject();
	eng::SceneObject& freeObject = free->GetSceneObject();
	const bool toFree = !IsFree();
	// Copied only on the way to the free camera, before it is activated, so it starts from the
	// current view.
	if (toFree)
		freeObject.SetPose(followObject.GetPosition(), followObject.GetRotation());
	freeObject.SetActive(toFree);
	followObject.SetActive(!toFree);
}

} // namespace Rukkus
