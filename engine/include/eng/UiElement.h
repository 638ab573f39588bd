#pragma once

// The user interface is made of scene objects with UI components. Each
// element has a rectangle placed inside its parent element's rectangle (or
// the screen) in pixels with the origin at the bottom left and y up, the
// same frame as eng::Input's pointer and touches.

#include "eng/Component.h"
#include "eng/Math.h"

#include <memory>
#include <optional>
#include <string_view>

namespace eng
{

struct UiDrawCommand;
class UiSystem;

/// An axis-aligned screen rectangle in pixels.
struct UiRect
{
	Vec2 min;
	Vec2 max;
	Vec2 Size() const { return max - min; }
	Vec2 Center() const { return (min + max) * 0.5f; }
	bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A pointer (the mouse or a finger) as a UI element sees it. While the
/// pointer stays down the same record is updated every frame, so an element
/// may keep it and read the live position.
struct PointerEventData
{
	int pointerId = 0;
	Vec2 position;
	/// Movement since the previous frame.
	Vec2 delta;
	Vec2 pressPosition;
	bool pressed = false;
};

using PointerEventRef = std::shared_ptr<PointerEventData>;

/// Base of every UI component: where it sits and how pointers reach it.
class UiElement : public Component
{
public:
	/// Point of the parent rectangle the element hangs from: (0, 0) bottom
	/// left, (1, 1) top right.
	Vec2 anchor{0.5f, 0.5f};
	/// Point of the element placed at the anchor.
	Vec2 pivot{0.5f, 0.5f};
	/// Offset of the pivot from the anchor, in reference pixels.
	Vec2 position;
	/// Reference pixels; a full-parent element uses stretch instead.
	Vec2 size{160.0f, 48.0f};
	/// Fills the parent rectangle (minus position as margins) instead of size.
	bool stretch = false;

	/// The rectangle on screen, as laid out in the current frame.
	const UiRect& GetRect() const { return m_rect; }
	/// Opacity after every panel above it.
	float GetEffectiveAlpha() const { return m_alpha; }
	/// Whether pointers may operate it now (visible and every panel above it
	/// interactable).
	bool IsInteractable() const { return m_interactable && m_alpha > 0.0f; }
	/// Pixels per reference pixel of its canvas.
	float GetScale() const { return m_scale; }

	// --- Pointer handlers, called by the UI system ------------------------
	/// True for elements that take pointers (buttons, sliders, drag areas).
	virtual bool IsPointerTarget() const { return false; }
	/// True for elements that stop pointers reaching what lies below.
	virtual bool BlocksPointer() const { return IsPointerTarget(); }
	virtual void OnPointerDown(const PointerEventRef&) {}
	virtual void OnPointerDrag(const PointerEventRef&) {}
	virtual void OnPointerUp(const PointerEventRef&) {}
	/// Released over the element it went down on.
	virtual void OnPointerClick(const PointerEventRef&) {}
	/// The mouse pointer came over the element, or left it (the topmost
	/// element taking pointers under it changed).
	virtual void OnPointerEnter() {}
	virtual void OnPointerExit() {}

	/// Adds what the element shows to the frame's list.
	virtual void Draw(std::vector<UiDrawCommand>&) const {}
	/// The words it shows, for tools and tests that read the screen ("" for none).
	virtual std::string_view GetShownText() const { return {}; }
	/// The value it shows (a slider's value, a toggle's 1 or 0, a bar's fill), if any.
	virtual std::optional<float> GetShownValue() const { return std::nullopt; }

	/// Layout hook: own alpha factor and interactable flag passed down.
	virtual float GetOwnAlpha() const { return 1.0f; }
	virtual bool IsOwnInteractable() const { return true; }

private:
	friend class UiSystem;
	UiRect m_rect;
	float m_alpha = 1.0f;
	float m_scale = 1.0f;
	bool m_interactable = true;
};

/// Marks the top of a screen-space UI tree and sets its scale: layouts are
/// authored for referenceHeight pixels and scaled to the real screen.
/// Elements outside any canvas use a default canvas of 720 pixels.
class UiCanvas : public Component
{
public:
	float referenceHeight = 720.0f;
	/// A top-level canvas of a higher order draws over those of lower orders
	/// and gets pointers before them; equal orders keep their creation order.
	/// Overlays that outlive a scene (ads) use a high one so the next scene's
	/// UI, built after them, still lies beneath.
	int sortOrder = 0;
};

/// A canvas in the world: each element directly under it is placed where its
/// own object's world position appears through the main camera, and hidden
/// when that point is behind the camera. Health bars over fighters hang here.
class WorldCanvas : public Component
{
public:
	float referenceHeight = 720.0f;
};

} // namespace eng
