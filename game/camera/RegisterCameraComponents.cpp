#include "RegisterCameraComponents.h"

#include "body/RK_Dependencies.h"
#include "camera/RK_Camera.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RegisterCameraComponents(eng::ComponentRegistry& registry)
{
	using C = RK_Camera;
	registry.Register<C>("RK_Camera")
	    .Field("dependencies", &C::dependencies)
	    .Field("followCamera", &C::followCamera)
	    .Field("stabilizer", &C::stabilizer)
	    .Field("stabilizeTarget", &C::stabilizeTarget)
	    .Field("stabilizeFrequency", &C::stabilizeFrequency)
	    .Field("followPoint", &C::followPoint)
	    .Field("followSpeed", &C::followSpeed)
	    .Field("offset", &C::offset)
	    .Field("followX", &C::followX)
	    .Field("followY", &C::followY)
	    .Field("followZ", &C::followZ)
	    .Field("cameraRotation", &C::cameraRotation)
	    .Field("rotateSensitivity", &C::rotateSensitivity)
	    .Field("minAngle", &C::minAngle)
	    .Field("maxAngle", &C::maxAngle);

	registry.Register<RK_Dependencies>("RK_Dependencies").Field("playerCamera", &RK_Dependencies::playerCamera);
}

} // namespace Rukkus
