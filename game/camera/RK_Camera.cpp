/*
 * Turns a camera after a fighter in two stages: the frame update adds look input to the orbit
 * angles, and the physics step reads those angles and moves the camera, so motion stays in step
 * with the bodies it follows. The physics step first feeds the jitter filter, then hands the
 * follow point and a clamped blend fraction to either the orbit or the fixed-angle path. The
 * fixed-angle path depends on the camera position recorded at start and may widen its goal to
 * include an enemy. Missing references end the affected stage early instead of failing.
 */
#include "RK_Camera.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/FramePoints.h"
#include "camera/Orbit.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"
#include "match/EnemyManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/RigidBody.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/Screen.h"

#include <algorithm>
#include <optional>

namespace Rukkus
{

void RK_Camera::OnStart()
{
	if (followCamera == nullptr)
		followCamera = eng::Camera::GetMain(GetScene());
	if (eng::Camera* camera = followCamera.Get())
	{
		// The camera's world position at start, not its distance from the fighter, serves as the x
		// and y offset later, so it has to be read before the first physics step moves the camera.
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
	// Scaling by the frame time makes the sensitivity a rate: at 12 and a 0.02 s frame, one unit
	// of look input turns the view by 0.24 degrees. While either arm reaches, only the yaw follows
	// the input.
	Orbit::Turn(currentX, currentY, inputs->mouse_Inputs,
	            GetScene().GetEngine().GetTime().deltaTime * rotateSensitivity, !reaching, minAngle, maxAngle);
}

void RK_Camera::OnFixedUpdate()
{
	const RK_Dependencies* hub = dependencies.Get();
	const RK_State* state = hub != nullptr ? hub->state.Get() : nullptr;
	// A dead fighter leaves both the camera and the stabilizer node where they are. A missing hub
	// or state counts as alive, so a camera without a fighter still follows its point.
	if (state != nullptr && !state->isAlive)
		return;

	const eng::Time& time = GetScene().GetEngine().GetTime();
	delta_followSpeed = followSpeed * time.fixedDeltaTime;
	// The clamp keeps a high rate or a long step from overshooting: 14 per second over 0.1 s gives
	// 1.4, which becomes 1 and lands on the goal.
	const float fraction = eng::Clamp01(delta_followSpeed);

	// Copied on every step because the filter object can be replaced by a fresh one, which would
	// otherwise run on its default gain.
	stabilizing.frequency = stabilizeFrequency;
	if (stabilizer != nullptr && stabilizeTarget != nullptr)
		stabilizer->SetPosition(stabilizing.Step(time.time, stabilizeTarget->GetPosition()));

	eng::Camera* camera = followCamera.Get();
	if (camera == nullptr || followPoint == nullptr)
		return;
	if (cameraRotation)
		OrbitAround(camera->GetSceneObject(), followPoint->GetPosition(), fraction);
	else
		FollowFixedAngle(*camera, followPoint->GetPosition(), fraction);
}

void RK_Camera::OrbitAround(eng::SceneObject& camera, eng::Vec3 target, float fraction)
{
	rotation = Orbit::Rotation(currentX, currentY, offset);
	distanceOffset = eng::Vec3{0.0f, 0.0f, offset};
	smoothedPosition = Orbit::Chase(camera, target, rotation, offset, fraction);
}

void RK_Camera::FollowFixedAngle(eng::Camera& camera, eng::Vec3 target, float fraction)
{
	eng::SceneObject& view = camera.GetSceneObject();
	const eng::Vec3 now = view.GetPosition();
	// With the camera starting at x = 2, a target at x = 5 gives an aim of x = 7. On z the offset
	// field takes the place of the starting position: target 3 and offset 10 give 13.
	const eng::Vec3 aim{followX ? target.x + cameraStartOffset.x : cameraStartOffset.x,
	                    followY ? target.y + cameraStartOffset.y : cameraStartOffset.y,
	                    followZ ? target.z + offset : offset};
	// A framed view moves on every axis, so it glides there too.
	const eng::Vec3 goal = frameEnemies ? FramedWithEnemy(camera, aim, target) : aim;
	// An axis that neither follows nor frames is set to its goal at once, which also undoes any
	// displacement of the camera along it.
	followVectors.x = followX || frameEnemies ? eng::Lerp(now.x, goal.x, fraction) : goal.x;
	followVectors.y = followY || frameEnemies ? eng::Lerp(now.y, goal.y, fraction) : goal.y;
	followVectors.z = followZ || frameEnemies ? eng::Lerp(now.z, goal.z, fraction) : goal.z;
	view.SetPosition(followVectors);
}

eng::Vec3 RK_Camera::FramedWithEnemy(const eng::Camera& camera, eng::Vec3 aim, eng::Vec3 target) const
{
	// Only fighters still on the ring count: one falling into the water is
	// put back by the out-of-bounds recovery, and chasing its fall would
	// swing the view down after it.
	constexpr float cLowestFramedHips = -1.0f;
	const EnemyManager* registry = EnemyManager::GetInstance();
	if (registry == nullptr)
		return aim;
	std::optional<eng::Vec3> nearest;
	for (const eng::Ref<eng::SceneObject>& point : *registry->m_enemyList)
	{
		const RK_Dependencies* enemy = point != nullptr ? RK_Dependencies::Of(*point) : nullptr;
		const RK_Player* body = enemy != nullptr ? enemy->player.Get() : nullptr;
		if (body == nullptr || body->rootPhysics == nullptr)
			continue;
		const eng::Vec3 at = body->rootPhysics->GetPosition();
		// Distances are measured from the follow point, not from the camera. The strict comparison
		// keeps the earlier entry of the list when two enemies are equally far.
		if (at.y >= cLowestFramedHips && (!nearest || eng::Distance(at, target) < eng::Distance(*nearest, target)))
			nearest = at;
	}
	if (!nearest)
		return aim;
	// Hips kept a tenth of the screen from its edges.
	constexpr float cFramedShare = 0.8f;
	const eng::Vec2 screen = eng::Screen::GetSize();
	const eng::Vec3 points[] = {target, *nearest};
	// The camera's rotation is passed in and only a position comes back, so framing never turns
	// the view. The lower bound of 1 on the height keeps the aspect ratio finite when the screen
	// reports a height of zero.
	return FramedPosition(aim, camera.GetSceneObject().GetRotation(), points,
	                      ViewSlopeOf(camera.fieldOfView, screen.x / std::max(screen.y, 1.0f), cFramedShare));
}

void RK_Camera::Register(eng::ComponentRegistry& registry)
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
	    .Field("frameEnemies", &C::frameEnemies)
	    .Field("rotateSensitivity", &C::rotateSensitivity)
	    .Field("minAngle", &C::minAngle)
	    .Field("maxAngle", &C::maxAngle);
}

} // namespace Rukkus
