#include "eng/Scene.h"

#include "Scheduler.h"

#include "eng/Engine.h"

#include <algorithm>
#include <unordered_set>

namespace eng
{

namespace
{

// Handlers of dying objects may destroy more; past this many rounds in one
// flush the rest waits for the next one, so a destroy loop cannot hang a frame.
constexpr int cMaxDestroyRounds = 64;

} // namespace

Scene::BusyScope::BusyScope(Scene& scene) : m_scene(scene) { ++m_scene.m_busyDepth; }

Scene::BusyScope::~BusyScope()
{
	if (--m_scene.m_busyDepth == 0 && !m_scene.DefersDestruction())
		m_scene.FlushDestroyed();
}

Scene::Scene(Engine& engine) : m_engine(&engine), m_scheduler(std::make_unique<Scheduler>()) {}

Scene::~Scene()
{
	// Objects go first: their OnDestroy and the systems' notifications need
	// the systems still alive.
	m_frameRunning = false;
	m_busyDepth = 0;
	for (int attempt = 0; attempt < cMaxDestroyRounds && !m_objects.empty(); ++attempt)
	{
		for (SceneObject* root : m_roots)
			if (!root->m_destroyPending)
			{
				root->m_destroyPending = true;
				m_destroyObjects.emplace_back(root);
			}
		FlushDestroyed();
	}
	m_objects.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent)
{
	auto object = std::unique_ptr<SceneObject>(new SceneObject(*this));
	SceneObject& created = *object;
	created.name = std::move(name);
	m_objects.push_back(std::move(object));
	++m_structureEpoch;
	if (parent != nullptr && parent->m_scene == this)
	{
		created.m_parent = parent;
		parent->m_children.push_back(&created);
	}
	else
	{
		m_roots.push_back(&created);
	}
	return created;
}

void Scene::Destroy(SceneObject& object)
{
	if (object.m_scene != this || object.m_destroyPending)
		return;
	object.m_destroyPending = true;
	m_destroyObjects.emplace_back(object);
	if (!DefersDestruction())
		FlushDestroyed();
}

void Scene::Destroy(Component& component)
{
	if (component.m_owner == nullptr || component.m_owner->m_scene != this || component.m_destroyPending)
		return;
	component.m_destroyPending = true;
	m_destroyComponents.emplace_back(component);
	if (!DefersDestruction())
		FlushDestroyed();
}

void Scene::KeepAlive(SceneObject& object)
{
	SceneObject& root = object.GetRoot();
	if (!IsKeptAlive(root))
		m_keptAlive.emplace_back(root);
}

bool Scene::IsKeptAlive(const SceneObject& object) const
{
	const SceneObject* root = &object.GetRoot();
	return std::any_of(m_keptAlive.begin(), m_keptAlive.end(),
	                   [root](const Ref<SceneObject>& kept) { return kept == root; });
}

SceneObject* Scene::FindWithTag(std::string_view tag) const
{
	for (const auto& object : m_objects)
		if (object->tag == tag && IsLive(*object) && object->IsActiveInHierarchy())
			return object.get();
	return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const
{
	std::vector<SceneObject*> result;
	for (const auto& object : m_objects)
		if (object->tag == tag && IsLive(*object) && object->IsActiveInHierarchy())
			result.push_back(object.get());
	return result;
}

SceneObject* Scene::FindByName(std::string_view name) const
{
	for (const auto& object : m_objects)
		if (object->name == name && IsLive(*object) && object->IsActiveInHierarchy())
			return object.get();
	return nullptr;
}

SceneObject* Scene::FindByPath(std::string_view path) const
{
	while (!path.empty() && path.front() == '/')
		path.remove_prefix(1);
	const size_t slash = path.find('/');
	const std::string_view rootName = path.substr(0, slash);
	const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
	if (rootName.empty())
		return nullptr;
	// Several top-level objects may share a name (an old one dying): the
	// first live match wins.
	for (SceneObject* root : m_roots)
		if (root->name == rootName && IsLive(*root))
			if (SceneObject* found = root->Find(rest))
				return found;
	return nullptr;
}

void Scene::ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive) const
{
	ForEachComponentImpl(
	    [&fn](Component& component)
	    {
		    fn(component);
		    return false;
	    },
	    includeInactive);
}

const std::vector<Component*>& Scene::OfType(std::type_index type, bool (*isOfType)(const Component&)) const
{
	TypeList& list = m_byType[type];
	if (list.structureEpoch != m_structureEpoch)
	{
		list.components.clear();
		for (const Ref<Component>& ref : m_components)
			if (Component* component = ref.Get(); component != nullptr && isOfType(*component))
				list.components.push_back(component);
		list.structureEpoch = m_structureEpoch;
	}
	return list.components;
}

void Scene::ForEachComponentImpl(const std::function<bool(Component&)>& fn, bool includeInactive) const
{
	const size_t count = m_components.size();
	for (size_t i = 0; i < count && i < m_components.size(); ++i)
	{
		Component* component = m_components[i].Get();
		if (component == nullptr || !IsLive(*component))
			continue;
		if (!includeInactive && !component->m_owner->IsActiveInHierarchy())
			continue;
		if (fn(*component))
			return;
	}
}

bool Scene::IsLive(const SceneObject& object)
{
	for (const SceneObject* node = &object; node != nullptr; node = node->m_parent)
		if (node->m_destroyPending)
			return false;
	return true;
}

bool Scene::IsLive(const Component& component)
{
	return !component.m_destroyPending && component.m_owner != nullptr && IsLive(*component.m_owner);
}

std::vector<Ref<Component>>& Scene::PhaseList(EFramePhase phase)
{
	return phase == cFixedUpdatePhase ? m_fixedUpdaters : phase == cUpdatePhase ? m_updaters : m_lateUpdaters;
}

bool Scene::IsRunnable(const Component& component)
{
	return component.m_started && component.IsActiveAndEnabled() && IsLive(component);
}

bool Scene::DefersDestruction() const { return m_frameRunning || m_busyDepth > 0 || m_flushing; }

double Scene::Now() const { return m_engine->GetPreciseTime(); }

void Scene::OnComponentAttached(Component& component)
{
	++m_structureEpoch;
	m_components.emplace_back(component);
	for (const EFramePhase phase : {cFixedUpdatePhase, cUpdatePhase, cLateUpdatePhase})
		if ((component.m_framePhases & phase) != 0)
			PhaseList(phase).emplace_back(component);
	m_pendingStart.emplace_back(component);
	if (m_batchDepth > 0)
	{
		m_pendingCreate.emplace_back(component);
		return;
	}
	BusyScope busy(*this);
	component.m_created = true;
	component.OnCreate();
}

void Scene::BeginBatch() { ++m_batchDepth; }

void Scene::EndBatch()
{
	if (m_batchDepth == 0 || --m_batchDepth > 0)
		return;
	BusyScope busy(*this);
	// Taken out first: an OnCreate may build a template in a batch of its own.
	std::vector<Ref<Component>> waiting = std::move(m_pendingCreate);
	m_pendingCreate.clear();
	for (const Ref<Component>& ref : waiting)
	{
		Component* component = ref.Get();
		if (component == nullptr || component->m_created)
			continue;
		component->m_created = true;
		component->OnCreate();
	}
}

void Scene::FlushStarts()
{
	BusyScope busy(*this);
	std::vector<Ref<Component>> waiting;
	// Index walk: an OnStart may add components, which start in this pass.
	for (size_t i = 0; i < m_pendingStart.size(); ++i)
	{
		const Ref<Component> ref = m_pendingStart[i];
		Component* component = ref.Get();
		if (component == nullptr || !IsLive(*component) || component->m_started)
			continue;
		if (!component->m_created || !component->IsActiveAndEnabled())
		{
			waiting.push_back(ref);
			continue;
		}
		component->m_started = true;
		component->OnStart();
	}
	m_pendingStart = std::move(waiting);
}

void Scene::FlushDestroyed()
{
	if (m_flushing)
		return;
	m_flushing = true;
	for (int round = 0; round < cMaxDestroyRounds && (!m_destroyObjects.empty() || !m_destroyComponents.empty());
	     ++round)
	{
		std::vector<Ref<SceneObject>> objects = std::move(m_destroyObjects);
		std::vector<Ref<Component>> components = std::move(m_destroyComponents);
		m_destroyObjects.clear();
		m_destroyComponents.clear();

		std::vector<SceneObject*> doomed;
		for (const Ref<SceneObject>& ref : objects)
			if (SceneObject* object = ref.Get())
				doomed.push_back(object);
		DestroyObjectsNow(doomed);

		for (const Ref<Component>& ref : components)
			if (Component* component = ref.Get())
				DestroyComponentNow(*component);
	}
	for (std::vector<Ref<Component>>* list : {&m_components, &m_fixedUpdaters, &m_updaters, &m_lateUpdaters})
		std::erase_if(*list, [](const Ref<Component>& ref) { return ref == nullptr; });
	std::erase_if(m_pendingStart, [](const Ref<Component>& ref) { return ref == nullptr; });
	std::erase_if(m_keptAlive, [](const Ref<SceneObject>& ref) { return ref == nullptr; });
	m_flushing = false;
}

void Scene::DestroyObjectsNow(const std::vector<SceneObject*>& objects)
{
	// Every handler of the dying trees runs before anything is freed, so an
	// OnDestroy may still read its parent or its siblings. Handlers may add
	// children or components to a dying tree: walk again until nothing is new.
	// Components are only ever appended while a flush runs (removal waits for
	// it), so how many of an object's components have had their handler is
	// one count per object: each round costs the size of the trees, not its
	// square (256 fighters, 49,000 components, took seconds that way).
	std::unordered_set<const SceneObject*> dying;
	std::vector<SceneObject*> order;
	std::vector<size_t> handledCount; ///< per entry of order
	std::vector<Ref<Component>> handled;
	bool grew = true;
	while (grew)
	{
		grew = false;
		std::vector<SceneObject*> stack(objects.rbegin(), objects.rend());
		while (!stack.empty())
		{
			SceneObject* object = stack.back();
			stack.pop_back();
			if (dying.insert(object).second)
			{
				order.push_back(object);
				handledCount.push_back(0);
				grew = true;
			}
			for (auto it = object->m_children.rbegin(); it != object->m_children.rend(); ++it)
				stack.push_back(*it);
		}
		for (size_t i = 0; i < order.size(); ++i)
		{
			SceneObject* object = order[i];
			for (; handledCount[i] < object->m_components.size(); ++handledCount[i])
			{
				Component* component = object->m_components[handledCount[i]].get();
				handled.emplace_back(component);
				grew = true;
				component->m_destroyPending = true;
				if (component->m_created)
					component->OnDestroy();
			}
		}
	}
	// The scheduler forgets the whole lot in one pass; then each system hears
	// of each component, in the order their handlers ran.
	std::vector<ObjectId> handledIds;
	for (const Ref<Component>& ref : handled)
		if (const Component* component = ref.Get())
			handledIds.push_back(component->GetId());
	m_scheduler->Forget(handledIds);
	for (const Ref<Component>& ref : handled)
		if (Component* component = ref.Get())
			NotifySystems(*component);

	// Each sibling list loses its dying members in one pass: erasing them one
	// by one costs the list's length for each (a scene load of many fighters
	// emptied the top level that way).
	const auto isDying = [&dying](const SceneObject* object) { return dying.count(object) != 0; };
	std::unordered_set<SceneObject*> livingParents;
	bool rootsShrink = false;
	for (SceneObject* object : order)
	{
		if (object->m_parent == nullptr)
			rootsShrink = true;
		else if (!isDying(object->m_parent))
			livingParents.insert(object->m_parent);
		else
			continue;
		object->m_parent = nullptr;
	}
	if (rootsShrink)
		std::erase_if(m_roots, isDying);
	for (SceneObject* parent : livingParents)
		std::erase_if(parent->m_children, isDying);
	std::erase_if(m_objects, [&isDying](const std::unique_ptr<SceneObject>& object) { return isDying(object.get()); });
	++m_structureEpoch;
}

void Scene::DestroyComponentNow(Component& component)
{
	component.m_destroyPending = true;
	if (component.m_created)
		component.OnDestroy();
	NotifyDestroyed(component);
	std::vector<std::unique_ptr<Component>>& list = component.m_owner->m_components;
	const auto it =
	    std::find_if(list.begin(), list.end(), [&component](const auto& owned) { return owned.get() == &component; });
	if (it != list.end())
		list.erase(it);
	// After the free: an OnDestroy above may have listed the component.
	++m_structureEpoch;
}

void Scene::NotifyDestroyed(Component& component)
{
	m_scheduler->Forget(component);
	NotifySystems(component);
}

void Scene::NotifySystems(Component& component)
{
	for (const auto& system : m_systems)
		system->OnComponentDestroyed(component);
}

void Scene::ClearForLoad(std::string nextName, int nextBuildIndex)
{
	m_name = std::move(nextName);
	m_buildIndex = nextBuildIndex;
	m_streamsNumbered = 0;
	for (SceneObject* root : m_roots)
		if (!root->m_destroyPending && !IsKeptAlive(*root))
		{
			root->m_destroyPending = true;
			m_destroyObjects.emplace_back(root);
		}
	if (!DefersDestruction())
		FlushDestroyed();
}

} // namespace eng
