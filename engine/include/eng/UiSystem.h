#pragma once

#include "eng/Object.h"
#include "eng/Scene.h"
#include "eng/UiElement.h"

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace eng
{

/// Lays out the scene's UI elements and routes pointers to them.
///
/// Runs after the physics steps of each frame (before OnUpdate), so a click
/// fed before a frame is handled in that frame. Every touch of eng::Input (the
/// mouse is finger 0) goes to the topmost visible element under it that takes
/// pointers or blocks them; that element keeps the pointer until it lifts.
class UiSystem : public SceneSystem
{
public:
	explicit UiSystem(Scene& scene) : m_scene(&scene) {}

	void AfterPhysics(float interpolationAlpha) override;
	void OnComponentDestroyed(Component& component) override;

	/// Places every element for a screen of that size (done each frame).
	void Layout(Vec2 screenSize);
	/// What the UI shows, back to front.
	void BuildDrawList(std::vector<UiDrawCommand>& out) const;
	/// The topmost element at a point that takes or blocks pointers.
	UiElement* HitTest(Vec2 point) const;
	/// A UI element holds that pointer (the game should ignore it): it went
	/// down on a button, a slider, a touch control. A pointer pressed where
	/// no element takes it is not held.
	bool IsPointerCaptured(int pointerId) const;
	/// Where an element sits on a screen of that size, whether or not it is
	/// shown now (an aiming cross that is hidden still marks its place).
	/// Elements on a world canvas are not placed by it.
	static UiRect Locate(const UiElement& element, Vec2 screenSize);
	/// The elements the last layout placed, back to front.
	const std::vector<Ref<UiElement>>& GetLaidOut() const { return m_ordered; }

private:
	void Walk(SceneObject& object, const UiRect& parent, float alpha, bool interactable, float scale, bool worldCanvas,
	          Vec2 screen);
	/// Notes the object if it or anything below it has a part in the UI, and
	/// says whether it does.
	bool FindUiTrees(const SceneObject& object);
	/// Has a part in the UI itself or below, as of the structure last seen.
	bool HoldsUi(const SceneObject& object) const { return m_uiTrees.contains(&object); }
	void RoutePointers();
	/// Tells the element under the mouse pointer, and the one it left.
	void RouteHover();

	Scene* m_scene;
	/// The layout walks only the objects with UI in their trees: the rest of
	/// a scene (fighters, props, effects) is most of its objects. Found again
	/// when the scene's structure changes.
	std::unordered_set<const SceneObject*> m_uiTrees;
	uint64_t m_structureSeen = 0;
	/// Elements in drawing order, back to front, as of the last layout.
	std::vector<Ref<UiElement>> m_ordered;
	struct Capture
	{
		Ref<UiElement> element;
		PointerEventRef event;
	};
	std::map<int, Capture> m_captures;
	/// The element the mouse pointer is over.
	Ref<UiElement> m_hovered;
};

} // namespace eng
