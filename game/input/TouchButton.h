#pragma once

#include "eng/Math.h"
#include "eng/UiTouch.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// A button of the touch controls that knows the finger holding it: besides
/// the held state it counts a press until the controls take it (so a tap
/// shorter than a frame is not lost), tells how far its finger slid during
/// the last frame, on the button or off it, and can be hidden, which lets it
/// go at once. A second finger on it takes it over; the first one lifting
/// then leaves it held.
class TouchButton : public eng::VirtualButton
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Whether it went down since the last call: each press is taken once.
	bool TakePress();
	/// Movement of the holding finger during the last frame, in pixels;
	/// zero while nothing holds it.
	eng::Vec2 Slide() const;
	/// Shows it, or hides it: hidden it takes no finger, and the one holding
	/// it no longer does.
	void Show(bool shown);

	void OnPointerDown(const eng::PointerEventRef& event) override;
	void OnPointerUp(const eng::PointerEventRef& event) override;

private:
	/// The UI's live record of the holding finger, none while not held.
	eng::PointerEventRef m_finger;
	bool m_pressed = false;
};

} // namespace Rukkus
