#include "RegisterCameraComponents.h"

#include "body/RK_Dependencies.h"
#include "camera/CameraSwitch.h"
#include "camera/RK_Camera.h"
#include "camera/RK_CameraOrbit.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RegisterCameraComponents(eng::ComponentRegistry& registry)
{
	RK_Camera::Register(registry);

	RK_CameraOrbit::Register(registry);
	CameraSwitch::Register(registry);
}

} // namespace Rukkus
