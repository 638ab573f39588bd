/*
 * Lays out the scene's UI elements and routes touches and the mouse to them. After physics, Layout
 * walks the object trees and fills m_ordered from back to front, then RoutePointers and RouteHover
 * test against those fresh rectangles. HitTest reads the list backwards and BuildDrawList
 * forwards, so what is drawn on top is also hit first. A press is captured by the element under
 * it, which receives the drags and the release wherever the pointer goes. Elements are held
 * through Ref because handlers may destroy them.
 */
#include "eng/UiSystem.h"

#include "ui/UiDrawList.h"

#include "eng/Camera.h"
#include "eng/Engine.h"
#include "eng/Screen.h"

#include <algorithm>

namespace eng
{

namespace
{

constexpr float cDefaultReferenceHeight = 720.0f;

// A stretched element fills its parent, with position as the inset on both sides. Otherwise the
// pivot, a fraction of the size, lands on the given point: size 200 by 50 with pivot 0.5, 0.5 at
// (640, 360) starts at (540, 335).
UiRect Place(const UiElement& e, const UiRect& parent, Vec2 pivotPoint, float scale)
{
	if (e.stretch)
		return {parent.min + e.position * scale, parent.max - e.position * scale};
	const Vec2 size = e.size * scale;
	const Vec2 min = pivotPoint - Vec2{size.x * e.pivot.x, size.y * e.pivot.y};
	return {min, min + size};
}

/// The element placed by its anchor and offset inside its parent's rectangle.
UiRect PlaceInParent(const UiElement& e, const UiRect& parent, float scale)
{
	const Vec2 anchored = parent.min + Vec2{parent.Size().x * e.anchor.x, parent.Size().y * e.anchor.y};
	return Place(e, parent, anchored + e.position * scale, scale);
}

// A root without an enabled canvas sorts as 0.
int SortOrder(const SceneObject& root)
{
	const auto* canvas = root.GetComponent<UiCanvas>();
	return canvas != nullptr && canvas->enabled ? canvas->sortOrder : 0;
}

} // namespace

void UiSystem::AfterPhysics(float)
{
	Layout(Screen::GetSize());
	RoutePointers();
	RouteHover();
}

void UiSystem::Layout(Vec2 screenSize)
{
	m_ordered.clear();
	const UiRect screen{{0, 0}, screenSize};
	// Sizes are authored for the reference height: a screen 1080 high gives a scale of 1.5.
	const float scale = screenSize.y / cDefaultReferenceHeight;
	// Finding the trees that hold UI inspects every component, so the result is kept until the
	// scene's structure epoch changes.
	if (m_structureSeen != m_scene->GetStructureEpoch())
	{
		m_uiTrees.clear();
		for (const SceneObject* root : m_scene->GetRootObjects())
			FindUiTrees(*root);
		m_structureSeen = m_scene->GetStructureEpoch();
	}
	std::vector<SceneObject*> roots;
	for (SceneObject* root : m_scene->GetRootObjects())
		if (HoldsUi(*root))
			roots.push_back(root);
	// A stable sort keeps roots of equal order in scene order, so overlapping ones do not swap
	// from frame to frame.
	std::stable_sort(roots.begin(), roots.end(),
	                 [](const SceneObject* a, const SceneObject* b) { return SortOrder(*a) < SortOrder(*b); });
	for (SceneObject* root : roots)
		Walk(*root, screen, 1.0f, true, scale, false, screenSize);
}

// Visits parents before children and hands down the frame, opacity, interactability and scale.
// worldCanvas is true while elements are still to be placed by their object's projected world
// position rather than by an anchor.
void UiSystem::Walk(SceneObject& object, const UiRect& parent, float alpha, bool interactable, float scale,
                    bool worldCanvas, Vec2 screen)
{
	// An inactive object drops its whole subtree from drawing and input.
	if (!object.IsActiveSelf())
		return;
	bool childrenInWorld = false;
	// A nested canvas replaces the inherited scale rather than multiplying it.
	if (const auto* canvas = object.GetComponent<UiCanvas>(); canvas != nullptr && canvas->enabled)
		scale = screen.y / std::max(canvas->referenceHeight, 1.0f);
	if (const auto* canvas = object.GetComponent<WorldCanvas>(); canvas != nullptr && canvas->enabled)
	{
		scale = screen.y / std::max(canvas->referenceHeight, 1.0f);
		// Takes effect from the children on; elements on the canvas object itself are placed as
		// usual.
		childrenInWorld = true;
	}

	UiRect rect = parent;
	bool placed = false;
	bool visible = true;
	for (UiElement* e : object.GetComponents<UiElement>())
	{
		if (!e->enabled)
			continue;
		if (worldCanvas)
		{
			const Camera* camera = Camera::GetMain(*m_scene);
			const Vec3 p = camera != nullptr ? camera->WorldToScreenPoint(object.GetPosition(), screen) : Vec3{};
			// A point nearer than the near plane or behind the camera has no usable screen
			// position. The element stays in the list with an opacity of 0.
			visible = camera != nullptr && p.z > camera->nearClip;
			e->m_rect = Place(*e, parent, Vec2{p.x, p.y} + e->position * scale, scale);
		}
		else
			e->m_rect = PlaceInParent(*e, parent, scale);
		e->m_scale = scale;
		e->m_alpha = visible ? alpha * e->GetOwnAlpha() : 0.0f;
		e->m_interactable = interactable && e->IsOwnInteractable();
		m_ordered.emplace_back(e);
		if (!placed)
		{
			// The first element of an object is the frame its children hang in;
			// panels pass their opacity and flags down.
			rect = e->m_rect;
			placed = true;
		}
		// Carries over to later elements of this object as well as to the children: two at 0.5
		// leave 0.25 for the next.
		alpha *= e->GetOwnAlpha();
		interactable = interactable && e->IsOwnInteractable();
	}
	if (!visible)
		alpha = 0.0f;
	// The world flag passes through objects without an enabled element; once one is placed, those
	// below it hang in its rectangle.
	for (SceneObject* child : object.GetChildren())
		if (HoldsUi(*child))
			Walk(*child, rect, alpha, interactable, scale, childrenInWorld || (worldCanvas && !placed), screen);
}

bool UiSystem::FindUiTrees(const SceneObject& object)
{
	bool holds = false;
	for (const std::unique_ptr<Component>& component : object.GetAllComponents())
		holds = holds || dynamic_cast<const UiElement*>(component.get()) != nullptr ||
		        dynamic_cast<const UiCanvas*>(component.get()) != nullptr ||
		        dynamic_cast<const WorldCanvas*>(component.get()) != nullptr;
	// The recursive call stands first in the condition, because short-circuiting would leave later
	// subtrees out of m_uiTrees.
	for (const SceneObject* child : object.GetChildren())
		holds = FindUiTrees(*child) || holds;
	if (holds)
		m_uiTrees.insert(&object);
	return holds;
}

// Computes one element's rectangle on demand from its chain of parents, without touching the
// stored layout.
UiRect UiSystem::Locate(const UiElement& element, Vec2 screenSize)
{
	std::vector<const SceneObject*> chain;
	for (const SceneObject* object = &element.GetSceneObject(); object != nullptr; object = object->GetParent())
		chain.push_back(object);
	// Down from the top as the layout goes, each object's first element being
	// the frame of the next.
	UiRect rect{{0, 0}, screenSize};
	float scale = screenSize.y / cDefaultReferenceHeight;
	for (auto it = chain.rbegin(); it != chain.rend(); ++it)
	{
		const SceneObject& object = **it;
		if (const auto* canvas = object.GetComponent<UiCanvas>(); canvas != nullptr && canvas->enabled)
			scale = screenSize.y / std::max(canvas->referenceHeight, 1.0f);
		// The requested element is its own frame even if it is not the first on its object.
		const UiElement* frame = &element;
		if (&object != &element.GetSceneObject())
		{
			const std::vector<UiElement*> own = object.GetComponents<UiElement>();
			const auto first = std::find_if(own.begin(), own.end(), [](const UiElement* e) { return e->enabled; });
			frame = first != own.end() ? *first : nullptr;
		}
		if (frame != nullptr)
			rect = PlaceInParent(*frame, rect, scale);
	}
	return rect;
}

UiElement* UiSystem::HitTest(Vec2 point) const
{
	for (auto it = m_ordered.rbegin(); it != m_ordered.rend(); ++it)
	{
		UiElement* e = it->Get();
		if (e == nullptr || !e->IsActiveAndEnabled() || e->GetEffectiveAlpha() <= 0.0f)
			continue;
		if (!e->GetRect().Contains(point))
			continue;
		// A pointer target that is not interactable lets the point through to whatever lies below
		// it, and so does a blocker in the same state.
		if (e->IsPointerTarget() ? e->IsInteractable() : (e->BlocksPointer() && e->IsInteractable()))
			return e;
	}
	return nullptr;
}

bool UiSystem::IsPointerCaptured(int pointerId) const
{
	// A press that met no element taking pointers is the game's.
	const auto it = m_captures.find(pointerId);
	return it != m_captures.end() && it->second.element != nullptr;
}

void UiSystem::RoutePointers()
{
	const Input& input = m_scene->GetEngine().GetInput();
	for (const Touch& touch : input.GetTouches())
	{
		if (touch.began)
		{
			auto event = std::make_shared<PointerEventData>();
			event->pointerId = touch.id;
			event->position = touch.position;
			event->pressPosition = touch.position;
			event->pressed = true;
			// The hit may be a panel that just blocks. The press is then recorded with an empty
			// element, which IsPointerCaptured reports as not captured.
			UiElement* hit = HitTest(touch.position);
			// A blocking panel swallows the press; nothing below sees it.
			m_captures[touch.id] = {Ref<UiElement>(hit != nullptr && hit->IsPointerTarget() ? hit : nullptr), event};
			if (hit != nullptr && hit->IsPointerTarget())
				hit->OnPointerDown(event);
		}
		// Looked up afresh because OnPointerDown may have destroyed the element and so removed its
		// capture. A touch whose press was not recorded ends here too.
		const auto it = m_captures.find(touch.id);
		if (it == m_captures.end())
			continue;
		// A copy keeps the event alive when a handler causes the map entry to be erased.
		Capture capture = it->second;
		PointerEventData& event = *capture.event;
		if (!touch.began)
		{
			// The delta is measured from the last position, so it must be taken before the
			// position is updated.
			event.delta = touch.position - event.position;
			event.position = touch.position;
			if (UiElement* e = capture.element.Get(); e != nullptr && !event.delta.IsZero())
				e->OnPointerDrag(capture.event);
		}
		if (touch.ended)
		{
			event.pressed = false;
			// Erased before the handlers run, so they already see the pointer as released.
			m_captures.erase(touch.id);
			if (UiElement* e = capture.element.Get())
			{
				e->OnPointerUp(capture.event);
				// OnPointerUp may destroy the element, hence the second look at the reference. A
				// release outside the rectangle cancels the click.
				if (capture.element && e->IsInteractable() && e->GetRect().Contains(event.position))
					e->OnPointerClick(capture.event);
			}
		}
	}
	// A pointer that vanished without an end (focus lost) releases its element.
	for (auto it = m_captures.begin(); it != m_captures.end();)
	{
		bool present = false;
		for (const Touch& touch : input.GetTouches())
			present = present || touch.id == it->first;
		if (present)
		{
			++it;
			continue;
		}
		Capture capture = it->second;
		it = m_captures.erase(it);
		// The element gets its release but no click.
		capture.event->pressed = false;
		if (UiElement* e = capture.element.Get())
			e->OnPointerUp(capture.event);
	}
}

void UiSystem::RouteHover()
{
	UiElement* hit = HitTest(m_scene->GetEngine().GetInput().GetMousePosition());
	if (hit != nullptr && !hit->IsPointerTarget())
		hit = nullptr;
	if (hit == m_hovered.Get())
		return;
	// A handler may destroy either element (a menu closing itself).
	const Ref<UiElement> left = m_hovered;
	// Stored before the handlers run and read again after the exit, since that handler may destroy
	// the element being entered.
	m_hovered = hit;
	if (UiElement* e = left.Get())
		e->OnPointerExit();
	if (UiElement* e = m_hovered.Get())
		e->OnPointerEnter();
}

// Drops the captures of a dying element and also clears out those with an element still set to
// nothing valid to compare.
void UiSystem::OnComponentDestroyed(Component& component)
{
	for (auto it = m_captures.begin(); it != m_captures.end();)
		it = it->second.element.Get() == &component ? m_captures.erase(it) : std::next(it);
}

void UiSystem::BuildDrawList(std::vector<UiDrawCommand>& out) const
{
	for (const Ref<UiElement>& ref : m_ordered)
		if (const UiElement* e = ref.Get(); e != nullptr && e->IsActiveAndEnabled() && e->GetEffectiveAlpha() > 0.0f)
		{
			// Opacity is applied to just the commands this element added: a colour alpha of 0.8 at
			// opacity 0.5 becomes 0.4.
			const size_t first = out.size();
			e->Draw(out);
			for (size_t i = first; i < out.size(); ++i)
				out[i].color.a *= e->GetEffectiveAlpha();
		}
}

} // namespace eng
