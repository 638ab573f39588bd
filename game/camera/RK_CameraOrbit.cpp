#include "camera/RK_CameraOrbit.h"

#include "body/RK_Dependencies.h"
#include "camera/Orbit.h"
#include "input/InputBindings.h"
#include "weapons/RK_Weapons.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/UiSystem.h"

namespace Rukkus
{

namespace
{

/// The chase rate per second: a fifth of the gap per 0.02 s step.
constexpr float cFollowRate = 10.0f;
/// A wheel movement this short or shorter counts as none.
constexpr float cNoScroll = 0.00001f;

} // namespace

void RK_CameraOrbit::OnStart()
{
	cameraStartOffset = GetSceneObject().GetPosition();
	rotation = GetSceneObject().GetRotation();
	if (const eng::Camera* camera = GetComponent<eng::Camera>())
		zoom = camera->fieldOfView;
}

void RK_CameraOrbit::OnUpdate()
{
	eng::Engine& engine = GetScene().GetEngine();
	const eng::Input& input = engine.GetInput();
	const float dt = engine.GetTime().deltaTime;
	// The mouse is finger 0: dragging a control of the UI is not looking
	// about. The pad's look stick turns it as the mouse does.
	const eng::UiSystem* ui = GetScene().GetSystem<eng::UiSystem>();
	const RK_Weapons* aim = holdWhileAiming != nullptr ? holdWhileAiming->weapons.Get() : nullptr;
	const bool aiming = aim != nullptr && (aim->shootingLeft || aim->shootingRight);
	if ((ui == nullptr || !ui->IsPointerCaptured(0)) && !aiming)
		Orbit::Turn(currentX, currentY, InputBindings::Of(GetScene()).LookPixels(input), dt * rotateSensitivity, true,
		            minAngle, maxAngle);

	eng::Camera* camera = GetComponent<eng::Camera>();
	if (camera == nullptr)
		return;
	// Each notch counts alike, however far the wheel reports it. A zoom
	// outside its limits (a camera that starts out of them) is first brought
	// inside before the wheel moves it.
	const eng::Vec2 scroll = input.GetScroll();
	if (scroll.y != 0.0f && zoom >= zoomMin && zoom <= zoomMax)
	{
		const float length = scroll.Length();
		const eng::Vec2 notch = length > cNoScroll ? scroll / length : eng::Vec2{};
		zoom = camera->fieldOfView - notch.y * zoomSpeed;
	}
	zoom = eng::Clamp(zoom, zoomMin, zoomMax);
	camera->fieldOfView += (zoom - camera->fieldOfView) * eng::Clamp01(zoomSmoothness * dt);
}

void RK_CameraOrbit::OnFixedUpdate()
{
	delta_followSpeed = cFollowRate * GetScene().GetEngine().GetTime().fixedDeltaTime;
	rotation = Orbit::Rotation(currentX, currentY, offset);
	distanceOffset = eng::Vec3{0.0f, 0.0f, offset};
	if (const eng::SceneObject* point = orbitPoint.Get())
		smoothedPosition =
		    Orbit::Chase(GetSceneObject(), point->GetPosition(), rotation, offset, eng::Clamp01(delta_followSpeed));
}

void RK_CameraOrbit::Register(eng::ComponentRegistry& registry)
{
	using O = RK_CameraOrbit;
	registry.Register<O>("RK_CameraOrbit")
	    .Field("orbitPoint", &O::orbitPoint)
	    .Field("holdWhileAiming", &O::holdWhileAiming)
	    .Field("offset", &O::offset)
	    .Field("rotateSensitivity", &O::rotateSensitivity)
	    .Field("minAngle", &O::minAngle)
	    .Field("maxAngle", &O::maxAngle)
	    .Field("zoomMin", &O::zoomMin)
	    .Field("zoomMax", &O::zoomMax)
	    .Field("zoomSpeed", &O::zoomSpeed)
	    .Field("zoomSmoothness", &O::zoomSmoothness);
}

} // namespace Rukkus
