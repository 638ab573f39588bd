#pragma once

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Controller;

/// Something for the menu fighter to look at: the object drifts across the
/// view after the mouse pointer, and the fighter's head follows it. Until
/// the pointer first moves it rests where the scene data put it.
class PointerGaze : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The fighter whose head follows the point.
	eng::Ref<RK_Controller> fighter;
	/// Metres the point swings to the side and up from its rest when the
	/// pointer is at the edge of the screen, default 1.5 and 0.8.
	eng::Vec2 reach{1.5f, 0.8f};
	/// How quickly the point catches up with the pointer, per second, default 5.
	float followRate = 5.0f;

	/// Records the rest and joins the fighter's list of things to look at.
	void OnStart() override;
	void OnUpdate() override;

private:
	eng::Vec3 m_rest;
	eng::Vec2 m_pointerAtStart;
	bool m_pointerMoved = false;
};

} // namespace Rukkus
