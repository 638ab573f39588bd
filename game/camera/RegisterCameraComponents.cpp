#include "RegisterCameraComponents.h"

#include "camera/CameraSwitch.h"
#include "camera/RK_Camera.h"
#include "camera/RK_CameraOrbit.h"

namespace Rukkus
{

void RegisterCameraComponents(eng::ComponentRegistry& registry)
{
	RK_Camera::Register(registry);

	RK_CameraOrbit::Register(registry);
	CameraSwitch::Register(registry);
}

} // namespace Rukkus
