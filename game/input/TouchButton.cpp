#include "input/TouchButton.h"

#include "eng/ComponentRegistry.h"

#include <utility>

namespace Rukkus
{

bool TouchButton::TakePress() { return std::exchange(m_pressed, false); }

eng::Vec2 TouchButton::Slide() const { return m_finger != nullptr ? m_finger->delta : eng::Vec2{}; }

void TouchButton::Show(bool shown)
{
	enabled = shown;
	if (shown || m_finger == nullptr)
		return;
	VirtualButton::OnPointerUp(m_finger);
	m_finger = nullptr;
	m_pressed = false;
}

void TouchButton::OnPointerDown(const eng::PointerEventRef& event)
{
	VirtualButton::OnPointerDown(event);
	m_finger = event;
	m_pressed = true;
}

void TouchButton::OnPointerUp(const eng::PointerEventRef& event)
{
	// Only the finger that holds it lets it go: not one it was taken from,
	// nor one that held it while it was hidden.
	if (m_finger == nullptr || event->pointerId != m_finger->pointerId)
		return;
	VirtualButton::OnPointerUp(event);
	m_finger = nullptr;
}

void TouchButton::Register(eng::ComponentRegistry& registry)
{
	registry.Register<TouchButton>("TouchButton").Inherits<eng::VirtualButton>();
}

} // namespace Rukkus
