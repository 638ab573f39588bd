#pragma once

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Matrix.h"

namespace eng
{

/// A half-line in the world: from origin along a unit direction.
struct Ray
{
	Vec3 origin;
	Vec3 direction;
};

/// A view of the scene from its object's pose, looking along the object's
/// forward (+z) axis with its up (+y) up.
///
/// The main camera is the enabled camera whose object is tagged "MainCamera",
/// else the first enabled camera found.
class Camera : public Component
{
public:
	/// Full vertical angle of view in degrees, default 60.
	float fieldOfView = 60.0f;
	/// Near and far clip distances in metres.
	float nearClip = 0.1f;
	float farClip = 400.0f;

	/// The scene's main camera, or nullptr when it has none.
	static Camera* GetMain(const Scene& scene);

	/// World to view space (x right, y up, z forward), shake included.
	Mat4 GetViewMatrix() const;
	Mat4 GetProjectionMatrix(float aspect) const;
	/// Pose the view is rendered from: the object's pose plus any camera shake.
	Vec3 GetViewPosition() const;
	Quat GetViewRotation() const;
	/// Pixels of a world point on a screen of that size, origin bottom left,
	/// y up; z is the forward distance (negative behind the camera).
	Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
	/// The ray from the view position through a pixel of a screen of that
	/// size (origin bottom left, y up): every world point on it shows at that
	/// pixel. The inverse of WorldToScreenPoint.
	Ray ScreenPointToRay(Vec2 screen, Vec2 screenSize) const;
};

} // namespace eng
