/*
 * Sets the engine's global time scale and eases the follow camera's field of view to match. Each
 * late update runs in one of two modes: with noInputMotion the speed follows HasInput directly,
 * otherwise the slow-motion input flips it. The time scale itself is the only record of being
 * slowed, so the toggle mode reads it back to choose which way the view eases.
 */
#include "effects/RK_SlowMotion.h"

#include "body/RK_Dependencies.h"
#include "camera/RK_Camera.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Math.h"

namespace Rukkus
{

namespace
{

/// Field of view at full speed and while slowed, degrees, and the rates the
/// view eases toward them.
constexpr float cNormalFieldOfView = 70.0f;
constexpr float cSlowFieldOfView = 40.0f;
constexpr float cToNormalRate = 6.0f;
constexpr float cToSlowRate = 3.0f;

} // namespace

bool RK_SlowMotion::HasInput() const
{
	const RK_Inputs& inputs = *dependencies->inputs;
	const RK_Controller& controller = *dependencies->controller;
	return !controller.moveDir.IsZero() || inputs.mouseLeft_input || inputs.mouseRight_input || controller.jumping ||
	       inputs.keyKickLeft_Input || inputs.keyKickRight_Input || inputs.keyPunchLeft_Input ||
	       inputs.keyPunchRight_Input;
}

void RK_SlowMotion::EaseFieldOfView(float target, float rate) const
{
	const RK_Camera* camera = dependencies->playerCamera.Get();
	eng::Camera* view = camera != nullptr ? camera->followCamera.Get() : nullptr;
	if (view == nullptr)
		return;
	// The step is a share of the remaining gap, so the view slows as it nears the target: at 1/60
	// s and rate 6 the share is 0.1, and a view at 40 heading for 70 moves to 43. The clamp keeps
	// a long frame from overshooting.
	const float fraction = eng::Clamp01(GetScene().GetEngine().GetTime().deltaTime * rate);
	view->fieldOfView += (target - view->fieldOfView) * fraction;
}

void RK_SlowMotion::OnLateUpdate()
{
	const RK_Dependencies* hub = dependencies.Get();
	if (hub == nullptr || hub->inputs == nullptr || hub->controller == nullptr)
		return;
	float& timeScale = GetScene().GetEngine().GetTime().timeScale;
	if (noInputMotion)
	{
		if (HasInput())
		{
			timeScale = 1.0f;
			EaseFieldOfView(cNormalFieldOfView, cToNormalRate);
		}
		else
		{
			timeScale = slowMotionSpeed;
			EaseFieldOfView(cSlowFieldOfView, cToSlowRate);
		}
		return;
	}
	// A toggle from any other speed (a pause, say) first comes back to 1.
	if (hub->inputs->slowMotion_Input)
		timeScale = timeScale != 1.0f ? 1.0f : slowMotionSpeed;
	// Exact comparison works because the toggle assigns these very values; at any third speed the
	// view stays as it is.
	if (timeScale == 1.0f)
		EaseFieldOfView(cNormalFieldOfView, cToNormalRate);
	else if (timeScale == slowMotionSpeed)
		EaseFieldOfView(cSlowFieldOfView, cToSlowRate);
}

void RK_SlowMotion::Register(eng::ComponentRegistry& registry)
{
	using M = RK_SlowMotion;
	registry.Register<M>("RK_SlowMotion")
	    .Field("dependencies", &M::dependencies)
	    .Field("slowMotionSpeed", &M::slowMotionSpeed)
	    .Field("noInputMotion", &M::noInputMotion);
}

} // namespace Rukkus
