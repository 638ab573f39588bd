/*
 * Turns pointer positions into a stick direction and draws the touch controls as circles and text.
 * Follow stores the direction that the joystick's Draw later reads to place the knob. DragArea
 * draws nothing here and passes pointer events to whichever callbacks are set.
 */
#include "eng/UiTouch.h"

#include "ui/UiDrawList.h"

#include "eng/UiControls.h"

namespace eng
{

void OnScreenJoystick::Follow(Vec2 pointer)
{
	const UiRect& r = GetRect();
	// The floor of 1 keeps the division below finite when the rectangle has no size.
	const float radius = std::max(std::min(r.Size().x, r.Size().y) * 0.5f, 1.0f);
	Vec2 d = (pointer - r.Center()) / radius;
	if (d.Length() > 1.0f)
		d = d.Normalized();
	// The dead zone is a fraction of the radius. With a 200 by 100 rectangle the radius is 50, so
	// a pointer 80 to the right gives 1.6, shortened to 1.
	m_direction = d.Length() < deadZone ? Vec2{} : Vec2{Clamp(d.x, -1.0f, 1.0f), Clamp(d.y, -1.0f, 1.0f)};
}

void OnScreenJoystick::Draw(std::vector<UiDrawCommand>& out) const
{
	const UiRect& r = GetRect();
	const float radius = std::min(r.Size().x, r.Size().y) * 0.5f;
	UiDrawCommand base;
	base.kind = UiDrawCommand::EKind::Circle;
	base.min = r.Center();
	base.max = {radius, 0};
	base.color = {0.05f, 0.06f, 0.1f, 0.45f};
	out.push_back(base);
	UiDrawCommand knob = base;
	// Travel of 0.6 plus a knob of 0.4 radius keeps the knob inside the base at full deflection.
	knob.min = r.Center() + m_direction * (radius * 0.6f);
	knob.max = {radius * 0.4f, 0};
	knob.color = {UiPalette::cText.r, UiPalette::cText.g, UiPalette::cText.b, 0.75f};
	out.push_back(knob);
}

void VirtualButton::Draw(std::vector<UiDrawCommand>& out) const
{
	const UiRect& r = GetRect();
	UiDrawCommand circle;
	circle.kind = UiDrawCommand::EKind::Circle;
	circle.min = r.Center();
	circle.max = {std::min(r.Size().x, r.Size().y) * 0.5f, 0};
	circle.color = m_held ? Color{1.0f, 0.74f, 0.18f, 0.8f} : Color{0.05f, 0.06f, 0.1f, 0.5f};
	out.push_back(circle);
	if (!text.empty())
	{
		UiDrawCommand label;
		label.kind = UiDrawCommand::EKind::Text;
		label.min = r.min;
		label.max = r.max;
		label.text = text;
		label.fontSize = fontSize * GetScale();
		label.color = UiPalette::cText;
		out.push_back(label);
	}
}

void DragArea::OnPointerDown(const PointerEventRef& event)
{
	if (onPointerDown)
		onPointerDown(event);
}

void DragArea::OnPointerDrag(const PointerEventRef& event)
{
	if (onDrag)
		onDrag(event);
}

void DragArea::OnPointerUp(const PointerEventRef& event)
{
	if (onPointerUp)
		onPointerUp(event);
}

} // namespace eng
