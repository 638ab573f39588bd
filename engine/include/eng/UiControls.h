#pragma once

#include "eng/Math.h"
#include "eng/UiActions.h"
#include "eng/UiElement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

/// The game's UI palette: warm gold on deep blue, readable over any arena.
struct UiPalette
{
	static constexpr Color cText{0.98f, 0.97f, 0.92f, 1.0f};
	static constexpr Color cAccent{1.0f, 0.74f, 0.18f, 1.0f};
	static constexpr Color cButton{0.18f, 0.42f, 0.86f, 1.0f};
	static constexpr Color cTrack{0.05f, 0.06f, 0.1f, 0.85f};
	static constexpr Color cDanger{0.9f, 0.2f, 0.2f, 1.0f};
};

/// Text. fontSize is in reference pixels.
class Label : public UiElement
{
public:
	std::string text;
	float fontSize = 34.0f;
	Color color = UiPalette::cText;
	/// 0 left or bottom, 0.5 centre, 1 right or top.
	Vec2 align{0.5f, 0.5f};
	/// Extra scale on top of the layout (animated by UiAnimator).
	float scale = 1.0f;

	void Draw(std::vector<UiDrawCommand>& out) const override;
	std::string_view GetShownText() const override { return text; }
};

/// A pressable button with a caption. Clicking (down and up over it) calls
/// every onClick listener, then every binding from the scene data.
class Button : public UiElement
{
public:
	std::string text;
	/// A button switched off stays in view, greyed, and takes no clicks (an
	/// item that is not for sale yet).
	bool interactable = true;
	float fontSize = 32.0f;
	Color color = UiPalette::cButton;
	Color textColor = UiPalette::cText;
	float rounding = 14.0f;
	/// Operations bound in the scene data.
	std::vector<UiBinding> onClickBindings;
	std::vector<std::function<void()>> onClick;
	/// Operations bound in the scene data to the mouse pointer coming over
	/// the button and leaving it.
	std::vector<UiBinding> onPointerEnterBindings;
	std::vector<UiBinding> onPointerExitBindings;

	bool IsPressed() const { return m_pressed; }
	bool IsPointerTarget() const override { return true; }
	bool IsOwnInteractable() const override { return interactable; }
	void OnPointerDown(const PointerEventRef&) override { m_pressed = true; }
	void OnPointerUp(const PointerEventRef&) override { m_pressed = false; }
	void OnPointerClick(const PointerEventRef&) override;
	void OnPointerEnter() override;
	void OnPointerExit() override;
	void Draw(std::vector<UiDrawCommand>& out) const override;
	std::string_view GetShownText() const override { return text; }

private:
	bool m_pressed = false;
};

/// An on/off switch with a caption. Toggles sharing a non-empty group act as
/// radio buttons: switching one on switches the others off, and clicking the
/// one that is on leaves it on.
class Toggle : public UiElement
{
public:
	std::string text;
	float fontSize = 30.0f;
	bool isOn = false;
	std::string group;
	/// Operations bound in the scene data; they get the new state.
	std::vector<UiBinding> onValueChangedBindings;
	std::vector<std::function<void(bool)>> onValueChanged;

	/// Sets the state; listeners run when it changes.
	void SetIsOn(bool on);
	bool IsPointerTarget() const override { return true; }
	void OnPointerClick(const PointerEventRef&) override;
	void Draw(std::vector<UiDrawCommand>& out) const override;
	std::string_view GetShownText() const override { return text; }
	std::optional<float> GetShownValue() const override { return isOn ? 1.0f : 0.0f; }
};

/// A horizontal slider. Pressing or dragging sets the value from the
/// pointer's position along the track.
class Slider : public UiElement
{
public:
	float minValue = 0.0f;
	float maxValue = 1.0f;
	float value = 1.0f;
	/// Operations bound in the scene data; they get the new value.
	std::vector<UiBinding> onValueChangedBindings;
	std::vector<std::function<void(float)>> onValueChanged;

	/// Sets the value (clamped); listeners run when it changes.
	void SetValue(float newValue);
	float GetNormalizedValue() const;
	bool IsPointerTarget() const override { return true; }
	void OnPointerDown(const PointerEventRef& event) override { SetFromPointer(event->position.x); }
	void OnPointerDrag(const PointerEventRef& event) override { SetFromPointer(event->position.x); }
	void Draw(std::vector<UiDrawCommand>& out) const override;
	std::optional<float> GetShownValue() const override { return value; }

private:
	void SetFromPointer(float x);
};

/// A filled bar (progress, loading, charge): fillAmount of it, from the left.
class FilledImage : public UiElement
{
public:
	float fillAmount = 1.0f;
	Color color = UiPalette::cAccent;
	Color background = UiPalette::cTrack;
	float rounding = 8.0f;

	void Draw(std::vector<UiDrawCommand>& out) const override;
	std::optional<float> GetShownValue() const override { return fillAmount; }
};

/// An aiming cross: four arms around an open centre with a dot in it, each
/// edged in a dark line so that it reads over sky and sand alike. The
/// element's rectangle is the cross's extent; its centre is the aim.
class AimCross : public UiElement
{
public:
	Color color{1.0f, 1.0f, 1.0f, 0.95f};
	Color edge{0.0f, 0.0f, 0.0f, 0.6f};
	/// Width of each arm and the open space around the centre, in reference pixels.
	float thickness = 3.0f;
	float gap = 7.0f;

	void Draw(std::vector<UiDrawCommand>& out) const override;
};

} // namespace eng
