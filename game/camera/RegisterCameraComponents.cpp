/*
 * Tells the component registry which camera types exist and which of their fields scene data may
 * fill, pairing each name with a member pointer. It covers the follow camera, the orbit camera,
 * the switch between views and the fighter hub's link to its camera.
 */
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
	using C = RK_Camera;
	// The strings are the keys by which scene data finds the fields, so renaming a member leaves
	// scenes intact as long as its string stays the same.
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

	using O = RK_CameraOrbit;
	registry.Register<O>("RK_CameraOrbit")
	    .Field("orbitPoint", &O::orbitPoint)
	    .Field("offset", &O::offset)
	    .Field("rotateSensitivity", &O::rotateSensitivity)
	    .Field("minAngle", &O::minAngle)
	    .Field("maxAngle", &O::maxAngle)
	    .Field("zoomMin", &O::zoomMin)
	    .Field("zoomMax", &O::zoomMax)
	    .Field("zoomSpeed", &O::zoomSpeed)
	    .Field("zoomSmoothness", &O::zoomSmoothness);
	registry.Register<CameraSwitch>("CameraSwitch")
	    .Field("followView", &CameraSwitch::followView)
	    .Field("freeView", &CameraSwitch::freeView);

	// RK_Controller reads this reference to turn keys into a walking direction; while it is empty,
	// the controller leaves its direction unchanged.
	registry.Register<RK_Dependencies>("RK_Dependencies").Field("playerCamera", &RK_Dependencies::playerCamera);
}

} // namespace Rukkus
