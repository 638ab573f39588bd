#include "weapons/Weapon_Indicator.h"

#include "eng/ComponentRegistry.h"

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

void Weapon_Indicator::Register(eng::ComponentRegistry& registry)
{
	registry.Register<Weapon_Indicator>("Weapon_Indicator").Field("cameraToFace", &Weapon_Indicator::cameraToFace);
}

} // namespace Rukkus
