#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// Slow motion for the whole game, with the view narrowing while it lasts: a
/// toggle (N) by default, or, with noInputMotion, whenever the player gives
/// no input. It goes on the player's fighter.
class RK_SlowMotion : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Time scale while slowed, default 0.3.
	float slowMotionSpeed = 0.3f;
	/// true: slow whenever the fighter is given nothing to do; false: the toggle.
	bool noInputMotion = false;

	/// After every other per-frame update.
	void OnLateUpdate() override;

private:
	/// Whether anything asks the fighter to act this frame.
	bool HasInput() const;
	/// Eases the follow camera's field of view toward target at rate (1/s).
	void EaseFieldOfView(float target, float rate) const;
};

} // namespace Rukkus
