#pragma once

#include "eng/Math.h"
#include "eng/SceneObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng
{

class Engine;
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
	/// Right before a component is destroyed (its OnDestroy has run).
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

	// --- Finding --------------------------------------------------------------
	/// First active object with that tag.
	SceneObject* FindWithTag(std::string_view tag) const;
	std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
	/// First active object with that name anywhere in the tree.
	SceneObject* FindByName(std::string_view name) const;
	/// Object by its path from a top-level object, "Fighter/Player_Container/Root".
	SceneObject* FindByPath(std::string_view path) const;
	/// First component of type T on an active object.
	template <class T>
	T* FindComponent() const;
	template <class T>
	std::vector<T*> FindComponents(bool includeInactive = false) const;

	// --- Systems ----------------------------------------------------------------
	template <class T, class... Args>
	T& AddSystem(Args&&... args);
	template <class T>
	T* GetSystem() const;
	const std::vector<std::unique_ptr<SceneSystem>>& GetSystems() const { return m_systems; }

	// --- Used by the frame loop and the scene loader -----------------------------
	/// Calls fn on every active-and-enabled component, in creation order.
	/// Safe against components added or destroyed during the walk.
	template <class Fn>
	void ForEachActiveComponent(Fn&& fn);
	/// Destroys everything marked for destruction.
	void FlushDestroyed();
	/// Starts components that have not had OnStart yet.
	void FlushStarts();
	/// Destroys every object that is not kept alive (a scene load).
	void ClearForLoad(std::string nextName, int nextBuildIndex);
	/// While a batch is open, OnCreate of added components waits until EndBatch.
	void BeginBatch();
	void EndBatch();

private:
	friend class SceneObject;
	void OnComponentAttached(Component& component);
	void ForEachComponentImpl(const std::function<void(Component&)>& fn, bool includeInactive) const;

	Engine* m_engine;
	std::string m_name;
	int m_buildIndex = -1;
	std::vector<std::unique_ptr<SceneObject>> m_objects; ///< every live object, creation order
	std::vector<SceneObject*> m_roots;
	std::vector<Ref<Component>> m_components;            ///< creation order, for the phases
	std::vector<Ref<Component>> m_pendingStart;
	std::vector<Ref<Component>> m_pendingCreate;
	std::vector<Ref<SceneObject>> m_destroyObjects;
	std::vector<Ref<Component>> m_destroyComponents;
	std::vector<Ref<SceneObject>> m_keptAlive;
	std::vector<std::unique_ptr<SceneSystem>> m_systems;
	int m_batchDepth = 0;
};

} // namespace eng
