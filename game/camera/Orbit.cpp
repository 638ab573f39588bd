/*
 * Provides the steps of an orbiting camera: Turn updates the angles, Rotation builds a rotation
 * from them, and Chase eases the camera toward the spot given by a rotation and distance.
 */
#include "camera/Orbit.h"

namespace Rukkus::Orbit
{

void Turn(float& yawDegrees, float& pitchDegrees, eng::Vec2 look, float degreesPerUnit, bool pitchToo,
          float minPitchDegrees, float maxPitchDegrees)
{
	yawDegrees += look.x * degreesPerUnit;
	if (pitchToo)
		pitchDegrees += look.y * degreesPerUnit;
	pitchDegrees = eng::Clamp(pitchDegrees, minPitchDegrees, maxPitchDegrees);
}

// Pitch flips with the distance's sign, so 4 and -4 put the camera at the same height on opposite
// sides of the point.
eng::Quat Rotation(float yawDegrees, float pitchDegrees, float distance)
{
	return eng::Quat::Euler(distance >= 0.0f ? pitchDegrees : -pitchDegrees, yawDegrees, 0.0f);
}

eng::Vec3 Chase(eng::SceneObject& camera, eng::Vec3 point, eng::Quat rotation, float distance, float fraction)
{
	const eng::Vec3 goal = point + rotation * eng::Vec3{0.0f, 0.0f, distance};
	const eng::Vec3 position = eng::Lerp(camera.GetPosition(), goal, fraction);
	camera.SetPosition(position);
	// Aimed from the eased position, not the goal, so the point stays centred while the camera
	// lags.
	camera.SetRotation(eng::Quat::LookRotation(point - position, eng::Vec3::Up()));
	return position;
}

} // namespace Rukkus::Orbit
