/*
 * Chooses the scene's main camera and converts between world space and screen points. Position and
 * rotation include the sway and roll of a CameraShake on the same object, and both conversions
 * start from that shaken pose, so drawing and picking agree while the camera shakes.
 */
#include "eng/Camera.h"

#include "eng/CameraShake.h"
#include "eng/Scene.h"

#include <cmath>

namespace eng
{

// The first enabled camera tagged "MainCamera" wins, else the first enabled one; null when none is
// enabled.
Camera* Camera::GetMain(const Scene& scene)
{
	Camera* first = nullptr;
	for (Camera* camera : scene.FindComponents<Camera>())
	{
		if (!camera->enabled)
			continue;
		if (camera->GetSceneObject().tag == "MainCamera")
			return camera;
		if (first == nullptr)
			first = camera;
	}
	return first;
}

Vec3 Camera::GetViewPosition() const
{
	const SceneObject& object = GetSceneObject();
	const auto* shake = object.GetComponent<CameraShake>();
	if (shake == nullptr || !shake->IsShaking())
		return object.GetPosition();
	// The offset is turned by the object's rotation, so the sway runs along the camera's own right
	// and up axes.
	return object.GetPosition() + object.GetRotation() * shake->GetOffset();
}

Quat Camera::GetViewRotation() const
{
	const SceneObject& object = GetSceneObject();
	const auto* shake = object.GetComponent<CameraShake>();
	if (shake == nullptr || !shake->IsShaking())
		return object.GetRotation();
	return object.GetRotation() * Quat::AngleAxis(shake->GetRollDegrees(), Vec3::Forward());
}

Mat4 Camera::GetViewMatrix() const { return Mat4::InverseOfPose(GetViewPosition(), GetViewRotation()); }

Mat4 Camera::GetProjectionMatrix(float aspect) const
{
	// At 0 or 180 degrees the tangent in the projection would make the scale infinite or zero.
	return Mat4::Perspective(Clamp(fieldOfView, 1.0f, 179.0f), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const
{
	const Vec3 view = GetViewMatrix().TransformPoint(world);
	const auto clip = GetProjectionMatrix(screenSize.x / screenSize.y).TransformHomogeneous(view);
	const float w = std::abs(clip[3]) > 1e-6f ? clip[3] : 1e-6f;
	// Maps -1..1 to 0..size, so a point straight ahead lands at half the width and height. The
	// third value is the distance ahead, negative behind the camera.
	return {(clip[0] / w * 0.5f + 0.5f) * screenSize.x, (clip[1] / w * 0.5f + 0.5f) * screenSize.y, view.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen, Vec2 screenSize) const
{
	// The pixel as a point of the view plane one metre ahead: the projection
	// scales x by f / aspect and y by f, with f = 1 / tan(half the angle).
	const float aspect = screenSize.x / screenSize.y;
	const float halfHeight = std::tan(Clamp(fieldOfView, 1.0f, 179.0f) * cDegToRad * 0.5f);
	const Vec2 ndc{screen.x / screenSize.x * 2.0f - 1.0f, screen.y / screenSize.y * 2.0f - 1.0f};
	// At 90 degrees on an 800 by 600 screen, pixel (800, 300) gives ndc (1, 0) and the point
	// (1.333, 0, 1).
	const Vec3 view{ndc.x * halfHeight * aspect, ndc.y * halfHeight, 1.0f};
	return {GetViewPosition(), (GetViewRotation() * view).Normalized()};
}

} // namespace eng
