#include "RK_Camera.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "camera/Orbit.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/Engine.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_Camera::OnStart()
{
	if (followCamera == nullptr)
		followCamera = eng::Camera::GetMain(GetScene());
	if (eng::Camera* camera = followCamera.Get())
	{
		cameraStartOffset = camera->GetSceneObject().GetPosition();
		rotation = camera->GetSceneObject().GetRotation();
	}
}

void RK_Camera::OnUpdate()
{
	RK_Dependencies* hub = dependencies.Get();
	const RK_Inputs* inputs = hub != nullptr ? hub->inputs.Get() : nullptr;
	if (inputs == nullptr)
		return;
	// Vertical pointer motion sets the reach height while reaching, so it must
	// not tilt the view at the same time.
	const RK_Controller* controller = hub->controller.Get();
	const bool reaching = controller != nullptr && (controller->reachingLeft || controller->reachingRight);
	Orbit::Turn(currentX, currentY, inputs->mouse_Inputs,
	            eng::Engine::Current().GetTime().deltaTime * rotateSensitivity, !reaching, minAngle, maxAngle);
}

void RK_Camera::OnFixedUpdate()
{
	const RK_Dependencies* hub = dependencies.Get();
	const RK_State* state = hub != nullptr ? hub->state.Get() : nullptr;
	if (state != nullptr && !state->isAlive)
		return;

	const eng::Time& time = eng::Engine::Current().GetTime();
	delta_followSpeed = followSpeed * time.fixedDeltaTime;
	const float fraction = eng::Clamp01(delta_followSpeed);

	stabilizing.frequency = stabilizeFrequency;
	if (stabilizer != nullptr && stabilizeTarget != nullptr)
		stabilizer->SetPosition(stabilizing.Step(time.time, stabilizeTarget->GetPosition()));

	eng::Camera* camera = followCamera.Get();
	if (camera == nullptr || followPoint == nullptr)
		return;
	if (cameraRotation)
		OrbitAround(camera->GetSceneObject(), followPoint->GetPosition(), fraction);
	else
		FollowFixedAngle(camera->GetSceneObject(), followPoint->GetPosition(), fraction);
}

void RK_Camera::OrbitAround(eng::SceneObject& camera, eng::Vec3 target, float fraction)
{
	rotation = Orbit::Rotation(currentX, currentY, offset);
	distanceOffset = eng::Vec3{0.0f, 0.0f, offset};
	smoothedPosition = Orbit::Chase(camera, target, rotation, offset, fraction);
}

void RK_Camera::FollowFixedAngle(eng::SceneObject& camera, eng::Vec3 target, float fraction)
{
	const eng::Vec3 now = camera.GetPosition();
	followVectors.x = followX ? eng::Lerp(now.x, target.x + cameraStartOffset.x, fraction) : cameraStartOffset.x;
	followVectors.y = followY ? eng::Lerp(now.y, target.y + cameraStartOffset.y, fraction) : cameraStartOffset.y;
	followVectors.z = followZ ? eng::Lerp(now.z, target.z + offset, fraction) : offset;
	camera.SetPosition(followVectors);
}

} // namespace Rukkus
