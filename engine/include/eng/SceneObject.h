#pragma once

#include "eng/FramePhases.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng
{

class Component;
class Scene;

/// A named node of the scene tree: transform, tag, physics layer, active flag
/// and the components attached to it.
///
/// Objects are created and destroyed through their Scene. World transforms
/// are cached and invalidated down the tree whenever a local transform or the
/// parent changes, so reading them is cheap.
class SceneObject final : public Object
{
public:
	~SceneObject() override;

	std::string name;
	std::string tag;
	/// Physics layer index (see PhysicsLayers); children do not inherit it.
	int layer = 0;

	Scene& GetScene() const { return *m_scene; }

	// --- Active state -------------------------------------------------------
	bool IsActiveSelf() const { return m_activeSelf; }
	/// Active itself and every ancestor active.
	bool IsActiveInHierarchy() const;
	void SetActive(bool active);

	// --- Transform: local -----------------------------------------------------
	Vec3 GetLocalPosition() const { return m_localPosition; }
	Quat GetLocalRotation() const { return m_localRotation; }
	Vec3 GetLocalScale() const { return m_localScale; }
	void SetLocalPosition(Vec3 position);
	void SetLocalRotation(Quat rotation);
	void SetLocalScale(Vec3 scale);
	void SetLocalPose(Vec3 position, Quat rotation);

	// --- Transform: world -----------------------------------------------------
	Vec3 GetPosition() const;
	Quat GetRotation() const;
	/// Product of the local scales up the tree (no shear).
	Vec3 GetLossyScale() const;
	void SetPosition(Vec3 position);
	void SetRotation(Quat rotation);
	void SetPose(Vec3 position, Quat rotation);

	Vec3 Forward() const { return GetRotation() * Vec3::Forward(); }
	Vec3 Up() const { return GetRotation() * Vec3::Up(); }
	Vec3 Right() const { return GetRotation() * Vec3::Right(); }
	Vec3 TransformPoint(Vec3 localPoint) const;
	Vec3 TransformDirection(Vec3 localDirection) const;
	Vec3 InverseTransformPoint(Vec3 worldPoint) const;

	/// Bumped whenever this object's world pose changes, by itself or by an
	/// ancestor; lets systems (physics, rendering) notice moves made by code.
	uint64_t GetTransformVersion() const;
	/// A system that keeps its own copy of this object's pose (physics, for a
	/// body or a collider) watches it: the scene counts the moves of watched
	/// objects apart (Scene::GetWatchedMoveEpoch). Calls are counted; each
	/// Watch is ended by one Unwatch.
	void Watch() { ++m_watchers; }
	void Unwatch() { m_watchers = m_watchers > 0 ? m_watchers - 1 : 0; }

	// --- Hierarchy ------------------------------------------------------------
	SceneObject* GetParent() const { return m_parent; }
	/// Re-parents; with keepWorldPose the world pose stays and the local one
	/// is recomputed. nullptr makes it a top-level object.
	void SetParent(SceneObject* parent, bool keepWorldPose = true);
	const std::vector<SceneObject*>& GetChildren() const { return m_children; }
	/// Topmost ancestor (itself when top-level).
	SceneObject& GetRoot();
	const SceneObject& GetRoot() const;
	/// True for the object itself and for any descendant of ancestor.
	bool IsChildOf(const SceneObject& ancestor) const;
	/// Descendant by a relative path of names such as "Player_Container/Root"
	/// (first child of each name); the object itself for an empty path.
	SceneObject* Find(std::string_view path) const;
	/// Path of names from the top-level object, "A/B/C".
	std::string GetPath() const;

	// --- Components -------------------------------------------------------------
	/// Adds a component; its OnCreate runs at once, unless the object is being
	/// built from scene data, where it runs once all fields are filled.
	template <class T, class... Args> T& AddComponent(Args&&... args);
	template <class T> T* GetComponent() const;
	template <class T> std::vector<T*> GetComponents() const;
	/// Depth first, itself included.
	template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
	template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
	/// Itself, then its ancestors.
	template <class T> T* GetComponentInParent() const;
	const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_components; }

	/// Called by the scene when it wants a component attached; framePhases are
	/// the handlers its class has (FramePhasesOf), all of them when unknown.
	Component& AttachComponent(std::unique_ptr<Component> component, uint8_t framePhases = cAllFramePhases);

private:
	friend class Scene;
	explicit SceneObject(Scene& scene);
	void InvalidateWorld();
	void UpdateWorld() const;

	Scene* m_scene = nullptr;
	SceneObject* m_parent = nullptr;
	std::vector<SceneObject*> m_children;
	std::vector<std::unique_ptr<Component>> m_components;
	bool m_activeSelf = true;
	bool m_destroyPending = false; ///< Destroy was called on it (its tree goes with it)

	Vec3 m_localPosition;
	Quat m_localRotation;
	Vec3 m_localScale = Vec3::One();

	mutable bool m_worldDirty = true;
	mutable Vec3 m_worldPosition;
	mutable Quat m_worldRotation;
	mutable Vec3 m_worldScale = Vec3::One();
	uint64_t m_transformVersion = 1;
	int m_watchers = 0;
};

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args)
{
	return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), FramePhasesOf<T>()));
}

template <class T> T* SceneObject::GetComponent() const
{
	for (const auto& component : m_components)
		if (auto* typed = dynamic_cast<T*>(component.get()))
			return typed;
	return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const
{
	std::vector<T*> result;
	for (const auto& component : m_components)
		if (auto* typed = dynamic_cast<T*>(component.get()))
			result.push_back(typed);
	return result;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
	if (!includeInactive && !IsActiveInHierarchy())
		return nullptr;
	if (T* own = GetComponent<T>())
		return own;
	for (const SceneObject* child : m_children)
		if (T* found = child->GetComponentInChildren<T>(includeInactive))
			return found;
	return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
	std::vector<T*> result;
	if (!includeInactive && !IsActiveInHierarchy())
		return result;
	for (T* own : GetComponents<T>())
		result.push_back(own);
	for (const SceneObject* child : m_children)
		for (T* found : child->GetComponentsInChildren<T>(includeInactive))
			result.push_back(found);
	return result;
}

template <class T> T* SceneObject::GetComponentInParent() const
{
	for (const SceneObject* node = this; node != nullptr; node = node->m_parent)
		if (T* found = node->GetComponent<T>())
			return found;
	return nullptr;
}

} // namespace eng
