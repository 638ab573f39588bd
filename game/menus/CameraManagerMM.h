#pragma once

#include "core/Singleton.h"

#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/Sequence.h"

namespace eng
{
class Camera;
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// Glides the menu camera to a preset view of the part being edited: the
/// camera takes each preset node's world position and world rotation. The
/// position moves at once over 1.2 s; the turn waits 0.5 s and takes 1 s, so
/// the camera travels before it looks round and arrives turned after 1.5 s.
/// A new move does not stop an earlier one: quick moves overlap.
class CameraManagerMM : public Singleton<CameraManagerMM>
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	static constexpr float cMoveSeconds = 1.2f;
	static constexpr float cTurnDelaySeconds = 0.5f;
	static constexpr float cTurnSeconds = 1.0f;

	eng::Ref<eng::SceneObject> mainPos;
	eng::Ref<eng::SceneObject> headPos;
	/// The view named for the right shoulder; the left shoulder is edited from it.
	eng::Ref<eng::SceneObject> rigthtSoulderPos;
	/// The view named for the left shoulder; the right shoulder is edited from it.
	eng::Ref<eng::SceneObject> leftShoulderPos;
	eng::Ref<eng::SceneObject> kneePos;
	eng::Ref<eng::SceneObject> weaponPos;
	eng::Ref<eng::SceneObject> shieldPos;
	/// The menu camera; the scene's main camera unless scene data names one.
	eng::Ref<eng::Camera> cameraz;

	void OnStart() override;

	void DoMoveToMainPos();
	void DoMoveToHeadPos();
	void DoMoveToKneePos();
	void DoMoveToLeftShoulderPos();
	void DoMoveToRightShoulderPos();
	void DoMoveToWeaponPos();
	void DoMoveToShieldPos();

private:
	void MoveTo(const eng::Ref<eng::SceneObject>& preset);
	eng::Sequence TurnAfterDelay(eng::Quat rotation);
};

} // namespace Rukkus
