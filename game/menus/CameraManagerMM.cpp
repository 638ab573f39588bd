/*
 * Moves the menu camera between preset views. The public moves differ only in the preset they hand
 * to MoveTo, which starts the position tween at once and leaves the turn to a sequence that waits
 * first. Both halves act on the camera held in cameraz, which OnStart fills when scene data leaves
 * it empty.
 */
#include "menus/CameraManagerMM.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"
#include "eng/Tween.h"

namespace Rukkus
{

void CameraManagerMM::OnStart()
{
	if (cameraz == nullptr)
		cameraz = eng::Camera::GetMain(GetScene());
}

void CameraManagerMM::DoMoveToMainPos() { MoveTo(mainPos); }
void CameraManagerMM::DoMoveToHeadPos() { MoveTo(headPos); }
void CameraManagerMM::DoMoveToKneePos() { MoveTo(kneePos); }
void CameraManagerMM::DoMoveToLeftShoulderPos() { MoveTo(leftShoulderPos); }
void CameraManagerMM::DoMoveToRightShoulderPos() { MoveTo(rigthtSoulderPos); }
void CameraManagerMM::DoMoveToWeaponPos() { MoveTo(weaponPos); }
void CameraManagerMM::DoMoveToShieldPos() { MoveTo(shieldPos); }

void CameraManagerMM::MoveTo(const eng::Ref<eng::SceneObject>& preset)
{
	// A preset that is not set, or a missing camera, makes the move do nothing, so neither half of
	// it starts alone.
	const eng::SceneObject* view = preset.Get();
	eng::Camera* camera = cameraz.Get();
	if (view == nullptr || camera == nullptr)
		return;
	// The camera's own pose takes the view's world pose: the menu camera
	// hangs at the top of the scene.
	eng::Tween::MoveLocal(camera->GetSceneObject(), view->GetPosition(), cMoveSeconds);
	StartSequence(TurnAfterDelay(view->GetRotation()));
}

// The rotation is taken by value because the sequence outlives the call that starts it; the turn
// therefore aims at the rotation the preset had when the move began.
eng::Sequence CameraManagerMM::TurnAfterDelay(eng::Quat rotation)
{
	co_await eng::Wait(cTurnDelaySeconds);
	// The camera is fetched again after the wait, since it may have gone in the meantime.
	if (eng::Camera* camera = cameraz.Get())
		eng::Tween::RotateLocal(camera->GetSceneObject(), rotation, cTurnSeconds);
}

void CameraManagerMM::Register(eng::ComponentRegistry& registry)
{
	using C = CameraManagerMM;
	registry.Register<C>("CameraManagerMM")
	    .Field("mainPos", &C::mainPos)
	    .Field("headPos", &C::headPos)
	    .Field("rigthtSoulderPos", &C::rigthtSoulderPos)
	    .Field("leftShoulderPos", &C::leftShoulderPos)
	    .Field("kneePos", &C::kneePos)
	    .Field("weaponPos", &C::weaponPos)
	    .Field("shieldPos", &C::shieldPos)
	    .Field("cameraz", &C::cameraz);
}

} // namespace Rukkus
