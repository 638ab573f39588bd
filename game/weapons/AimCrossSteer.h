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

/// Moves the aiming cross (the screen element on its object) with the
/// pointer while its fighter aims a gun, so that a player aims by moving the
/// mouse (or dragging a finger) with the fire button held, wherever the
/// camera looks from. The cross stays on the screen and keeps its place when
/// the aim ends. Turning the fighter (the look control held) leaves it still.
class AimCrossSteer : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The fighter whose aim the cross shows.
	eng::Ref<RK_Dependencies> dependencies;
	/// Screen pixels the cross moves per pixel of pointer motion, default 1.
	float sensitivity = 1.0f;

	void OnUpdate() override;
};

} // namespace Rukkus
