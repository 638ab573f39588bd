/*
 * Implements the stock controls: each turns its laid-out rectangle and state into draw commands,
 * and the interactive ones turn pointer events into notifications. Commands are painted in the
 * order they are pushed, so backgrounds come before faces and text. Sizes set on a control are
 * multiplied by GetScale(), while the rectangle is already in screen pixels. State is changed
 * before anyone is told, and listeners run ahead of the bindings, which go through UiActions.
 */
#include "eng/UiControls.h"

#include "ui/UiDrawList.h"

#include "eng/Scene.h"
#include "eng/UiPanel.h"

namespace eng
{

namespace
{

// A thickness of 0 fills the shape; a positive one draws just the outline.
UiDrawCommand Rect(const UiRect& r, Color color, float rounding, float thickness = 0.0f)
{
	UiDrawCommand c;
	c.kind = UiDrawCommand::EKind::Rect;
	c.min = r.min;
	c.max = r.max;
	c.color = color;
	c.rounding = rounding;
	c.thickness = thickness;
	return c;
}

UiDrawCommand Text(const UiRect& r, const std::string& text, float fontSize, Color color, Vec2 align)
{
	UiDrawCommand c;
	c.kind = UiDrawCommand::EKind::Text;
	c.min = r.min;
	c.max = r.max;
	c.text = text;
	c.fontSize = fontSize;
	c.color = color;
	c.align = align;
	return c;
}

// Alpha is kept, so a darker shade is as opaque as the original.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

UiValue BoolValue(bool on)
{
	UiValue v;
	v.kind = UiValue::EKind::Bool;
	v.boolValue = on;
	return v;
}

} // namespace

void Panel::Show(bool show)
{
	// Hides by opacity and flags and leaves the object active. All three change together, or an
	// invisible panel would go on taking presses.
	alpha = show ? 1.0f : 0.0f;
	interactable = show;
	blocksPointer = show;
}

void Panel::Draw(std::vector<UiDrawCommand>& out) const
{
	if (background.a > 0.0f)
		out.push_back(Rect(GetRect(), background, rounding * GetScale()));
	if (borderWidth > 0.0f && border.a > 0.0f)
		out.push_back(Rect(GetRect(), border, rounding * GetScale(), borderWidth * GetScale()));
}

void Label::Draw(std::vector<UiDrawCommand>& out) const
{
	if (text.empty())
		return;
	UiRect r = GetRect();
	if (scale != 1.0f)
	{
		// Grows around the centre, so an animated label does not drift: a 100 wide rectangle at
		// scale 1.45 gains 22.5 on each side.
		const Vec2 c = r.Center();
		r = {c + (r.min - c) * scale, c + (r.max - c) * scale};
	}
	// The font size takes both the canvas scale and the label's own.
	out.push_back(Text(r, text, fontSize * GetScale() * scale, color, align));
}

void Button::OnPointerClick(const PointerEventRef&)
{
	// Copies: a listener may destroy this button (a menu closing itself).
	const auto listeners = onClick;
	const auto bindings = onClickBindings;
	for (const auto& listener : listeners)
		listener();
	for (const UiBinding& binding : bindings)
		UiActions::Invoke(binding, {});
}

namespace
{

/// Takes a copy: an operation may destroy the button (a menu closing itself).
void InvokeAll(std::vector<UiBinding> bindings)
{
	for (const UiBinding& binding : bindings)
		UiActions::Invoke(binding, {});
}

} // namespace

void Button::OnPointerEnter() { InvokeAll(onPointerEnterBindings); }

void Button::OnPointerExit() { InvokeAll(onPointerExitBindings); }

void Button::Draw(std::vector<UiDrawCommand>& out) const
{
	const float s = GetScale();
	UiRect r = GetRect();
	// A drop shadow under the face; pressing pushes the face down onto it.
	const Vec2 drop{0.0f, 5.0f * s};
	// With y pointing up, subtracting the drop moves the shadow down.
	out.push_back(Rect({r.min - drop, r.max - drop}, Scaled(color, 0.45f), rounding * s));
	if (m_pressed)
		r = {r.min - drop * 0.6f, r.max - drop * 0.6f};
	// A button that is not interactable turns grey whether or not it is pressed.
	const Color face = IsInteractable() ? (m_pressed ? Scaled(color, 0.75f) : color) : Color{0.4f, 0.4f, 0.45f, 1};
	out.push_back(Rect(r, face, rounding * s));
	out.push_back(Text(r, text, fontSize * s, textColor, {0.5f, 0.5f}));
}

// Turning a grouped toggle on switches its peers off through this same method, so they notify
// their own listeners, and do so before this toggle's listeners run. The early return for an
// unchanged state avoids repeated notifications. Turning one off does not touch the group, which
// ends the recursion.
void Toggle::SetIsOn(bool on)
{
	if (on == isOn)
		return;
	isOn = on;
	if (on && !group.empty())
		for (Toggle* other : GetScene().FindComponents<Toggle>())
			if (other != this && other->group == group)
				other->SetIsOn(false);
	const auto listeners = onValueChanged;
	const auto bindings = onValueChangedBindings;
	for (const auto& listener : listeners)
		listener(on);
	for (const UiBinding& binding : bindings)
		UiActions::Invoke(binding, BoolValue(on));
}

void Toggle::OnPointerClick(const PointerEventRef&)
{
	// A click cannot turn off the chosen member of a group; picking another member does that, so
	// clicks do not leave the group empty.
	if (isOn && !group.empty())
		return;
	SetIsOn(!isOn);
}

void Toggle::Draw(std::vector<UiDrawCommand>& out) const
{
	const float s = GetScale();
	const UiRect& r = GetRect();
	// The box is a square as tall as the rectangle, and the text starts 1.3 box widths in.
	const float box = r.Size().y;
	const UiRect boxRect{r.min, r.min + Vec2{box, box}};
	out.push_back(Rect(boxRect, UiPalette::cTrack, 8.0f * s));
	out.push_back(Rect(boxRect, UiPalette::cAccent, 8.0f * s, 3.0f * s));
	if (isOn)
	{
		const float inset = box * 0.22f;
		out.push_back(
		    Rect({boxRect.min + Vec2{inset, inset}, boxRect.max - Vec2{inset, inset}}, UiPalette::cAccent, 5.0f * s));
	}
	out.push_back(Text({r.min + Vec2{box * 1.3f, 0.0f}, r.max}, text, fontSize * s, UiPalette::cText, {0.0f, 0.5f}));
}

void Slider::SetValue(float newValue)
{
	// The ends may be given in reverse order, so they are sorted before clamping.
	const float lo = std::min(minValue, maxValue);
	const float hi = std::max(minValue, maxValue);
	newValue = Clamp(newValue, lo, hi);
	// Dragging calls this on each pointer move; an unchanged value stays silent.
	if (newValue == value)
		return;
	value = newValue;
	const auto listeners = onValueChanged;
	const auto bindings = onValueChangedBindings;
	for (const auto& listener : listeners)
		listener(value);
	UiValue v;
	v.kind = UiValue::EKind::Number;
	v.number = value;
	for (const UiBinding& binding : bindings)
		UiActions::Invoke(binding, v);
}

float Slider::GetNormalizedValue() const
{
	// An empty range would divide by zero and reads as 0. A reversed range works: from 10 to 0,
	// the value 7.5 gives 0.25.
	return maxValue == minValue ? 0.0f : Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetFromPointer(float x)
{
	const UiRect& r = GetRect();
	// Half the height is kept free at both ends so the knob stays inside the rectangle. For a
	// slider 200 wide and 20 high, 180 pixels are usable, and a pointer 100 from the left gives
	// (100 - 10) / 180 = 0.5. Draw must use the same inset, or the knob would slip from under the
	// pointer.
	const float knob = r.Size().y * 0.5f;
	const float width = std::max(r.Size().x - 2.0f * knob, 1.0f);
	SetValue(Lerp(minValue, maxValue, Clamp01((x - r.min.x - knob) / width)));
}

void Slider::Draw(std::vector<UiDrawCommand>& out) const
{
	const UiRect& r = GetRect();
	const float h = r.Size().y;
	const float knob = h * 0.5f;
	const float trackY = r.Center().y;
	const UiRect track{{r.min.x + knob, trackY - h * 0.15f}, {r.max.x - knob, trackY + h * 0.15f}};
	out.push_back(Rect(track, UiPalette::cTrack, h * 0.15f));
	const float x = Lerp(track.min.x, track.max.x, GetNormalizedValue());
	out.push_back(Rect({track.min, {x, track.max.y}}, UiPalette::cAccent, h * 0.15f));
	UiDrawCommand handle;
	handle.kind = UiDrawCommand::EKind::Circle;
	handle.min = {x, trackY};
	// For a circle, max.x carries the radius.
	handle.max = {knob * 0.9f, 0.0f};
	handle.color = UiPalette::cText;
	out.push_back(handle);
}

void FilledImage::Draw(std::vector<UiDrawCommand>& out) const
{
	const UiRect& r = GetRect();
	const float s = GetScale();
	if (background.a > 0.0f)
		out.push_back(Rect(r, background, rounding * s));
	// The stored amount may lie outside 0 to 1; clamping keeps the bar within its rectangle.
	const float fill = Clamp01(fillAmount);
	if (fill > 0.0f)
		out.push_back(Rect({r.min, {Lerp(r.min.x, r.max.x, fill), r.max.y}}, color, rounding * s));
}

void AimCross::Draw(std::vector<UiDrawCommand>& out) const
{
	const UiRect& r = GetRect();
	const float s = GetScale();
	const Vec2 c = r.Center();
	const Vec2 half = r.Size() * 0.5f;
	const float w = thickness * s * 0.5f;
	const float open = gap * s;
	const float outline = s;
	// Left, right, below, above: each arm from the open centre to the edge.
	const UiRect arms[] = {
	    {{c.x - half.x, c.y - w}, {c.x - open, c.y + w}}, {{c.x + open, c.y - w}, {c.x + half.x, c.y + w}},
	    {{c.x - w, c.y - half.y}, {c.x + w, c.y - open}}, {{c.x - w, c.y + open}, {c.x + w, c.y + half.y}},
	    {{c.x - w, c.y - w}, {c.x + w, c.y + w}},
	};
	// The outlines of all arms go first; drawn arm by arm, a later outline could cover part of an
	// earlier arm. The last entry is the centre dot.
	for (const UiRect& arm : arms)
		out.push_back(Rect({arm.min - Vec2{outline, outline}, arm.max + Vec2{outline, outline}}, edge, 0.0f));
	for (const UiRect& arm : arms)
		out.push_back(Rect(arm, color, 0.0f));
}

} // namespace eng
