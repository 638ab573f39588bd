/*
 * Turns its object toward the camera each update, keeping the old rotation without a camera or
 * when positions coincide.
 */
#include "weapons/Weapon_Indicator.h"

namespace Rukkus
{

void Weapon_Indicator::OnUpdate()
{
	const eng::SceneObject* camera = cameraToFace.Get();
	if (camera == nullptr)
		return;
	const eng::Vec3 toCamera = camera->GetPosition() - GetSceneObject().GetPosition();
	if (!toCamera.IsZero())
		GetSceneObject().SetRotation(eng::Quat::LookRotation(toCamera));
}

} // namespace Rukkus
