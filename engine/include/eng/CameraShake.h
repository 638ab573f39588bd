#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

namespace eng
{

class Scene;

/// Shakes the view of the camera on the same object without moving the object
/// itself, so camera logic that reads or writes the pose is not disturbed.
///
/// Strength is in the game's units: 50 is a heavy stomp (about 0.2 m of sway
/// and 1.5 degrees of roll at its start); the shake dies out over duration.
class CameraShake : public Component
{
public:
	/// Seconds of game time a shake of full strength takes to die out.
	float duration = 0.6f;
	/// Sways per second.
	float frequency = 18.0f;

	/// Starts a shake; a stronger shake replaces a weaker one still running.
	void Shake(float strength);
	/// Shakes the scene's main camera (adding this component when it lacks
	/// one); does nothing when there is no camera.
	static void ShakeMain(Scene& scene, float strength);

	/// The current offset in the camera's own frame and roll in degrees.
	Vec3 GetOffset() const;
	float GetRollDegrees() const;
	bool IsShaking() const { return m_remaining > 0.0f; }

	void OnUpdate() override;

private:
	float m_strength = 0.0f;
	float m_remaining = 0.0f;
	float m_phase = 0.0f;
};

} // namespace eng
