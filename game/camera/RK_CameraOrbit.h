#pragma once

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/SceneObject.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// A free camera that orbits a point under the mouse: moving the mouse turns
/// it around the point, the wheel zooms by narrowing or widening the field of
/// view. It goes on a camera object and reads the mouse itself, not a
/// fighter's snapshot; while the UI holds the mouse's pointer (a slider, the
/// touch stick under the mouse) or the mouse steers a fighter's aiming cross
/// it does not turn.
class RK_CameraOrbit : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The point orbited and looked at.
	eng::Ref<eng::SceneObject> orbitPoint;
	/// A fighter whose aim the mouse steers: while it aims a gun the mouse
	/// moves its cross, as in any other view, and the camera holds still (or
	/// the cross and the world would slide apart under the same hand). None:
	/// the mouse always turns the camera.
	eng::Ref<RK_Dependencies> holdWhileAiming;
	/// Orbit distance in metres, default 10; a negative one orbits on the
	/// other side with the pitch reversed.
	float offset = 10.0f;
	/// Degrees of turn per pixel of mouse motion per second, default 12.
	float rotateSensitivity = 12.0f;
	/// Pitch limits in degrees, default -70 and 5; the yaw is unbounded.
	float minAngle = -70.0f;
	float maxAngle = 5.0f;
	/// Field-of-view limits in degrees, default 70 and 100.
	float zoomMin = 70.0f;
	float zoomMax = 100.0f;
	/// Degrees of field of view per wheel notch, default 10; a notch is a
	/// notch however far the wheel reports it.
	float zoomSpeed = 10.0f;
	/// Rate per second at which the field of view follows the zoom, default 2.
	float zoomSmoothness = 2.0f;

	/// Takes the camera's field of view as the zoom.
	void OnStart() override;
	/// Turns by the mouse and zooms by the wheel.
	void OnUpdate() override;
	/// Closes 10 × step of the gap to the orbit position (a fifth at 0.02 s)
	/// and looks at the point.
	void OnFixedUpdate() override;

private:
	float delta_followSpeed = 0.0f;
	/// Yaw (unbounded) and pitch (clamped), degrees.
	float currentX = 0.0f;
	float currentY = 0.0f;
	/// The field of view the camera eases toward, degrees.
	float zoom = 0.0f;
	eng::Vec3 distanceOffset;
	eng::Vec3 smoothedPosition;
	/// Where the camera stood at its first frame.
	eng::Vec3 cameraStartOffset;
	eng::Quat rotation;
};

} // namespace Rukkus
