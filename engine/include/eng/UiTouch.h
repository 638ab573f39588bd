#pragma once

#include "eng/Math.h"
#include "eng/UiElement.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

/// A fixed on-screen stick. Direction has each component in [-1, 1], x to
/// the right and y up; it springs back to zero when the finger lifts.
class OnScreenJoystick : public UiElement
{
public:
	/// Fraction of the radius below which the stick reads zero.
	float deadZone = 0.1f;

	Vec2 GetDirection() const { return m_direction; }
	bool IsPointerTarget() const override { return true; }
	void OnPointerDown(const PointerEventRef& event) override { Follow(event->position); }
	void OnPointerDrag(const PointerEventRef& event) override { Follow(event->position); }
	void OnPointerUp(const PointerEventRef&) override { m_direction = {}; }
	void Draw(std::vector<UiDrawCommand>& out) const override;

private:
	void Follow(Vec2 pointer);
	Vec2 m_direction;
};

/// An on-screen button with a held state: down between its pointer-down and
/// pointer-up.
class VirtualButton : public UiElement
{
public:
	std::string text;
	float fontSize = 26.0f;

	bool IsHeld() const { return m_held; }
	bool IsPointerTarget() const override { return true; }
	void OnPointerDown(const PointerEventRef&) override { m_held = true; }
	void OnPointerUp(const PointerEventRef&) override { m_held = false; }
	void Draw(std::vector<UiDrawCommand>& out) const override;
	std::string_view GetShownText() const override { return text; }

private:
	bool m_held = false;
};

/// An invisible region that reports pointer-down, drag and pointer-up with
/// positions, in that order of handlers. Derive from it (and override the
/// handlers) or set the callbacks.
class DragArea : public UiElement
{
public:
	std::function<void(const PointerEventRef&)> onPointerDown;
	std::function<void(const PointerEventRef&)> onDrag;
	std::function<void(const PointerEventRef&)> onPointerUp;

	bool IsPointerTarget() const override { return true; }
	void OnPointerDown(const PointerEventRef& event) override;
	void OnPointerDrag(const PointerEventRef& event) override;
	void OnPointerUp(const PointerEventRef& event) override;
};

} // namespace eng
