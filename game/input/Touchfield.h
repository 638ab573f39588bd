#pragma once

#include "eng/Math.h"
#include "eng/UiElement.h"
#include "eng/UiTouch.h"

#include <cstdint>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// The drag area of the touch controls: a screen region whose finger stands
/// in for the mouse. Each frame it measures how far the finger pressing it
/// moved; MobileRig hands that on as the pointer movement.
class Touchfield : public eng::DragArea
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Movement of the pressing finger during the last frame, pixels; zero
	/// in a frame without movement and once the finger lifts.
	eng::Vec2 TouchDistance;
	/// The finger's position at the previous frame, pixels.
	eng::Vec2 PointerOld;
	/// The finger pressing the area (0 is the mouse).
	int32_t PointerId = 0;
	bool Pressed = false;
	/// The UI's live record of the pressing finger: its position follows the
	/// finger while it stays down.
	eng::PointerEventRef touchEventData;

	void OnPointerDown(const eng::PointerEventRef& event) override;
	void OnPointerUp(const eng::PointerEventRef& event) override;
	/// Nothing to do: the live record already follows the finger. It keeps
	/// the area taking the finger's drags.
	void OnPointerDrag(const eng::PointerEventRef&) override {}
	/// Measures this frame's movement of the pressing finger.
	void OnUpdate() override;
};

} // namespace Rukkus
