#pragma once

#include "camera/RK_Stabilizer.h"

#include "eng/Camera.h"
#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// Moves a scene camera after its fighter.
///
/// Fixed-angle mode keeps the camera's starting offset and rotation and chases
/// the follow point axis by axis; orbit mode (cameraRotation) turns the camera
/// around the follow point by the look input at a fixed distance and keeps it
/// looking at the fighter. Beside the camera it feeds the jitter filter that
/// moves the stabilizer node after a point on the fighter.
class RK_Camera : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// The camera that is moved; the scene's main camera when none is set.
	eng::Ref<eng::Camera> followCamera;
	/// Node moved to the filtered position of stabilizeTarget.
	eng::Ref<eng::SceneObject> stabilizer;
	/// Point on the fighter that the jitter filter tracks.
	eng::Ref<eng::SceneObject> stabilizeTarget;
	/// Handed to the filter's frequency every physics step, default 0.001.
	float stabilizeFrequency = 0.001f;
	/// Point on the fighter that the camera follows and looks at.
	eng::Ref<eng::SceneObject> followPoint;
	/// Chase rate per second, default 14: the camera closes 14 x step of the
	/// gap each physics step (0.28 at 0.02 s), at most all of it.
	float followSpeed = 14.0f;
	/// Metres, default 10. Fixed-angle mode: z offset of the camera from the
	/// follow point. Orbit mode: orbit distance; a negative one puts the
	/// camera behind the orbit direction and reverses the pitch sense.
	float offset = 10.0f;
	/// Fixed-angle mode: axes that chase the follow point; an axis that does
	/// not stays at its starting coordinate (z: at offset).
	bool followX = true;
	bool followY = true;
	bool followZ = true;
	/// Selects orbit mode.
	bool cameraRotation = false;
	/// Degrees of orbit per unit of look input per second, default 12.
	float rotateSensitivity = 12.0f;
	/// Fixed-angle mode: the camera also keeps the nearest live enemy of the
	/// match in view, sliding toward it and backing off along its view as far
	/// as needed, so an enemy behind or beside the fighter is never lost.
	/// Default false: the camera follows its fighter alone.
	bool frameEnemies = false;
	/// Limits of the orbit pitch in degrees, default -70 and 5.
	float minAngle = -70.0f;
	float maxAngle = 5.0f;
	/// The jitter filter; replaced by a fresh one after the fighter is put
	/// back from out of bounds.
	RK_Stabilizer stabilizing;

	void OnStart() override;
	/// Integrates the look input into the orbit angles.
	void OnUpdate() override;
	/// Feeds the filter and moves the camera, while the fighter is alive.
	void OnFixedUpdate() override;

private:
	void OrbitAround(eng::SceneObject& camera, eng::Vec3 target, float fraction);
	void FollowFixedAngle(eng::Camera& camera, eng::Vec3 target, float fraction);
	/// Where the fixed-angle camera meant for aim stands to show the nearest
	/// live enemy as well; aim when there is none.
	eng::Vec3 FramedWithEnemy(const eng::Camera& camera, eng::Vec3 aim, eng::Vec3 target) const;

	float delta_followSpeed = 0.0f;
	/// Orbit yaw (unbounded) and pitch (clamped), degrees.
	float currentX = 0.0f;
	float currentY = 0.0f;
	eng::Vec3 distanceOffset;
	eng::Vec3 smoothedPosition;
	eng::Vec3 cameraStartOffset;
	eng::Vec3 followVectors;
	eng::Quat rotation;
};

} // namespace Rukkus
