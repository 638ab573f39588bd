#pragma once

#include "eng/FramePhases.h"
#include "eng/Math.h"
#include "eng/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng
{

class Engine;
class Scheduler;
class Template;

/// A per-scene service driven by the frame loop: physics, audio, rendering
/// lists. Systems are added by the engine's scene setups (Engine::AddSystemSetup)
/// and live as long as the scene.
class SceneSystem
{
public:
	virtual ~SceneSystem() = default;
	/// Once per physics step, after every component's OnFixedUpdate.
	virtual void PhysicsStep(float /*stepSeconds*/) {}
	/// Once per frame after the last physics step of the frame, before OnUpdate.
	virtual void AfterPhysics(float /*interpolationAlpha*/) {}
	/// Once per frame after OnLateUpdate, before destruction.
	virtual void EndFrame() {}
	/// Right before a component is freed. When a tree goes, every OnDestroy
	/// of the tree has run before the first of these calls, and the
	/// component and its object are still readable.
	virtual void OnComponentDestroyed(Component&) {}
};

/// The live world: every scene object, the systems, and what happens when
/// scene data is loaded. There is one Scene per Engine; loading a scene clears
/// every object not kept alive and builds the new ones in the same Scene.
class Scene
{
public:
	explicit Scene(Engine& engine);
	~Scene();
	Scene(const Scene&) = delete;
	Scene& operator=(const Scene&) = delete;

	Engine& GetEngine() const { return *m_engine; }
	/// Name and build index of the scene data loaded last ("" and -1 before).
	const std::string& GetName() const { return m_name; }
	int GetBuildIndex() const { return m_buildIndex; }

	// --- Objects ----------------------------------------------------------------
	/// A new empty object, under parent or at the top level.
	SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
	/// A copy of a template at a world pose, under parent or at the top level.
	/// Its components get OnCreate once the whole copy is built.
	SceneObject& Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
	/// Destroys the object with its children and components at the end of the
	/// frame (at once when no frame is running).
	void Destroy(SceneObject& object);
	/// Destroys one component at the end of the frame.
	void Destroy(Component& component);
	/// Keeps a top-level object (and its tree) alive across scene loads.
	void KeepAlive(SceneObject& object);
	bool IsKeptAlive(const SceneObject& object) const;

	const std::vector<SceneObject*>& GetRootObjects() const { return m_roots; }
	/// Moves on whenever a watched object's world pose changes
	/// (SceneObject::Watch): a system that has seen the same value has seen
	/// every move of the objects it watches, whatever else moved.
	uint64_t GetWatchedMoveEpoch() const { return m_watchedMoveEpoch; }
	/// Moves on whenever the trees' shape or an object's components change:
	/// an object made, re-parented or gone, a component attached or gone. A
	/// system that has seen the same value may keep what it found in them.
	uint64_t GetStructureEpoch() const { return m_structureEpoch; }
	/// A seed for a random stream of an effect's own, so that what only shows
	/// (particles, stains, at any graphics quality) never draws from the
	/// game's random source. Streams are numbered 1, 2, 3... from each scene
	/// load on, so that a scene plays the same whatever ran before it in the
	/// process (object ids come from one table for the whole process, and
	/// carry its history); the number is spread over the seed's bits.
	uint32_t NextStreamSeed() { return ++m_streamsNumbered * 2654435761u + 1u; }

	// --- Finding --------------------------------------------------------------
	/// First active object with that tag.
	SceneObject* FindWithTag(std::string_view tag) const;
	std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
	/// First active object with that name anywhere in the tree.
	SceneObject* FindByName(std::string_view name) const;
	/// Object by its path from a top-level object, "Fighter/Player_Container/Root".
	SceneObject* FindByPath(std::string_view path) const;
	/// First component of type T on an active object, in creation order.
	template <class T> T* FindComponent() const;
	/// Every component of type T, in creation order; includeInactive also
	/// takes those of inactive objects. The scene keeps each type's list and
	/// looks through its components again only once its structure changed,
	/// so a search each frame costs what the type has, not the scene.
	template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const;

	// --- Systems ----------------------------------------------------------------
	template <class T, class... Args> T& AddSystem(Args&&... args);
	template <class T> T* GetSystem() const;
	const std::vector<std::unique_ptr<SceneSystem>>& GetSystems() const { return m_systems; }

	// --- Used by the frame loop and the scene loader -----------------------------
	/// Calls fn on every started, active-and-enabled component that is not
	/// marked for destruction, in creation order. Safe against components
	/// added (they wait for their OnStart) or destroyed during the walk.
	template <class Fn> void ForEachActiveComponent(EFramePhase phase, Fn&& fn);
	/// Calls fn on every live component (not marked for destruction), in
	/// creation order; includeInactive also visits inactive objects.
	void ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive) const;
	/// Destroys everything marked for destruction.
	void FlushDestroyed();
	/// True while destruction waits for the end of the frame: in a frame, or
	/// inside any handler (so a handler never sees its own object vanish).
	bool DefersDestruction() const;
	/// Starts components that have not had OnStart yet.
	void FlushStarts();
	/// Destroys every object that is not kept alive (a scene load): at once
	/// between frames; inside a frame the old objects are marked (finds skip
	/// them) and go at the end of the frame.
	void ClearForLoad(std::string nextName, int nextBuildIndex);
	/// While a batch is open, OnCreate of added components waits until EndBatch.
	void BeginBatch();
	void EndBatch();

private:
	friend class SceneObject;
	friend class Component;
	friend class Engine;

	/// Marks handler code as running: destruction requested inside waits, and
	/// happens when the outermost scope ends outside a frame.
	class BusyScope
	{
	public:
		explicit BusyScope(Scene& scene);
		~BusyScope();
		BusyScope(const BusyScope&) = delete;
		BusyScope& operator=(const BusyScope&) = delete;

	private:
		Scene& m_scene;
	};

	void OnComponentAttached(Component& component);
	/// Every component the test says is of a type, live or not, in creation
	/// order, as of the structure now.
	const std::vector<Component*>& OfType(std::type_index type, bool (*isOfType)(const Component&)) const;
	template <class T> static bool IsOfType(const Component& component)
	{
		return dynamic_cast<const T*>(&component) != nullptr;
	}
	/// fn returns true to stop the walk.
	void ForEachComponentImpl(const std::function<bool(Component&)>& fn, bool includeInactive) const;
	static bool IsRunnable(const Component& component);
	static bool IsLive(const Component& component);
	static bool IsLive(const SceneObject& object);
	void DestroyObjectsNow(const std::vector<SceneObject*>& objects);
	void DestroyComponentNow(Component& component);
	void NotifyDestroyed(Component& component);
	void NotifySystems(Component& component);
	Scheduler& GetScheduler() { return *m_scheduler; }
	double Now() const;

	Engine* m_engine;
	uint64_t m_watchedMoveEpoch = 1;
	uint64_t m_structureEpoch = 1;
	uint32_t m_streamsNumbered = 0;
	std::string m_name;
	int m_buildIndex = -1;
	std::vector<std::unique_ptr<SceneObject>> m_objects; ///< every live object, creation order
	std::vector<SceneObject*> m_roots;
	std::vector<Ref<Component>> m_components; ///< creation order
	/// Those with a handler of each frame phase, in creation order.
	std::vector<Ref<Component>> m_fixedUpdaters;
	std::vector<Ref<Component>> m_updaters;
	std::vector<Ref<Component>> m_lateUpdaters;
	std::vector<Ref<Component>>& PhaseList(EFramePhase phase);
	struct TypeList
	{
		uint64_t structureEpoch = 0;
		std::vector<Component*> components;
	};
	mutable std::unordered_map<std::type_index, TypeList> m_byType;
	std::vector<Ref<Component>> m_pendingStart;
	std::vector<Ref<Component>> m_pendingCreate;
	std::vector<Ref<SceneObject>> m_destroyObjects;
	std::vector<Ref<Component>> m_destroyComponents;
	std::vector<Ref<SceneObject>> m_keptAlive;
	std::vector<std::unique_ptr<SceneSystem>> m_systems;
	std::unique_ptr<Scheduler> m_scheduler;
	int m_batchDepth = 0;
	int m_busyDepth = 0;
	bool m_frameRunning = false;
	bool m_flushing = false;
};

} // namespace eng

#include "eng/Component.h"
#include "eng/Object.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace eng
{

template <class T> T* Scene::FindComponent() const
{
	for (Component* component : OfType(typeid(T), &IsOfType<T>))
		if (IsLive(*component) && component->GetSceneObject().IsActiveInHierarchy())
			return static_cast<T*>(component);
	return nullptr;
}

template <class T> std::vector<T*> Scene::FindComponents(bool includeInactive) const
{
	std::vector<T*> result;
	for (Component* component : OfType(typeid(T), &IsOfType<T>))
		if (IsLive(*component) && (includeInactive || component->GetSceneObject().IsActiveInHierarchy()))
			result.push_back(static_cast<T*>(component));
	return result;
}

template <class T, class... Args> T& Scene::AddSystem(Args&&... args)
{
	auto system = std::make_unique<T>(std::forward<Args>(args)...);
	T& result = *system;
	m_systems.push_back(std::move(system));
	return result;
}

template <class T> T* Scene::GetSystem() const
{
	for (const auto& system : m_systems)
		if (auto* typed = dynamic_cast<T*>(system.get()))
			return typed;
	return nullptr;
}

template <class Fn> void Scene::ForEachActiveComponent(EFramePhase phase, Fn&& fn)
{
	BusyScope busy(*this);
	// Index walk: handlers may append components (which reallocates) and
	// destroyed ones read back as none through their Ref.
	const std::vector<Ref<Component>>& list = PhaseList(phase);
	const size_t count = list.size();
	for (size_t i = 0; i < count && i < list.size(); ++i)
	{
		Component* component = list[i].Get();
		if (component != nullptr && IsRunnable(*component))
			fn(*component);
	}
}

} // namespace eng
