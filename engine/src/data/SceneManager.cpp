/*
 * Loads scenes by name or build index, at once or in the background, and replaces the engine's
 * scene at a moment when that is allowed. A load asked for during a frame waits in m_pending, and
 * a background one in m_operations; a system added to the scene calls OnFrameEnd, which carries
 * out both. Only reading and parsing a file happen on another thread, while preparing and building
 * stay with the caller of OnFrameEnd. Failures go through Fail, which keeps the last message and a
 * running count.
 */
#include "eng/SceneManager.h"

#include "eng/Engine.h"
#include "eng/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace eng
{

namespace
{

std::vector<SceneManager*>& LiveManagers()
{
	static std::vector<SceneManager*> managers;
	return managers;
}

/// Calls the manager at the end of every frame of its scene.
class SceneLoadHook final : public SceneSystem
{
public:
	explicit SceneLoadHook(std::weak_ptr<SceneManager*> manager) : m_manager(std::move(manager)) {}
	void EndFrame() override
	{
		// The scene may outlive the manager, so the hook holds a weak pointer. Once the manager
		// and its m_self are gone, lock fails and the call is skipped.
		if (const auto manager = m_manager.lock())
			(*manager)->OnFrameEnd();
	}

private:
	std::weak_ptr<SceneManager*> m_manager;
};

std::string NoScene(std::string_view asked)
{
	// The overloads taking an index pass the phrase "with build index 3", which is used as it is;
	// a name such as Town is put in quotes.
	const bool byIndex = asked.starts_with("with build index");
	return "no scene " + (byIndex ? std::string(asked) : "'" + std::string(asked) + "'") + " in the scene list";
}

} // namespace

SceneManager::SceneManager(Engine& engine, SceneLoader& loader, SceneList scenes)
    : m_engine(engine), m_loader(loader), m_scenes(std::move(scenes)), m_self(std::make_shared<SceneManager*>(this))
{
	m_engine.GetScene().AddSystem<SceneLoadHook>(m_self);
	LiveManagers().push_back(this);
}

SceneManager::~SceneManager()
{
	// Waits for reads still running: their futures block until done.
	m_operations.clear();
	// Removed by value, not from the end, so managers may be destroyed in any order and the newest
	// one left becomes current.
	std::erase(LiveManagers(), this);
}

// Callers must check HasCurrent first, since back() on an empty list is undefined.
SceneManager& SceneManager::Current() { return *LiveManagers().back(); }

bool SceneManager::HasCurrent() { return !LiveManagers().empty(); }

const std::string& SceneManager::GetActiveSceneName() const { return m_engine.GetScene().GetName(); }

int SceneManager::GetActiveSceneIndex() const { return m_engine.GetScene().GetBuildIndex(); }

void SceneManager::Fail(std::string message)
{
	m_lastError = std::move(message);
	++m_failedLoads;
}

bool SceneManager::LoadScene(std::string_view name) { return Load(m_scenes.Find(name), name); }

bool SceneManager::LoadScene(int buildIndex)
{
	return Load(m_scenes.At(buildIndex), "with build index " + std::to_string(buildIndex));
}

// The file is read and checked right away even when building has to wait, so true means the data
// is good, not that the scene has already changed.
bool SceneManager::Load(const SceneEntry* entry, std::string_view asked)
{
	if (entry == nullptr)
	{
		Fail(NoScene(asked));
		return false;
	}
	std::string error;
	auto data = m_loader.LoadScene(entry->file, error);
	if (!data)
	{
		Fail(error);
		return false;
	}
	m_lastError.clear();
	Scene& scene = m_engine.GetScene();
	// While the scene defers destruction its objects are still in use, so the load is queued for
	// the end of the frame. The entry is copied along with its data.
	if (scene.DefersDestruction())
		m_pending.push_back({*entry, std::move(data)});
	else
		SceneLoader::Build(*data, scene, entry->name, entry->buildIndex);
	return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
	return LoadAsync(m_scenes.Find(name), name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex)
{
	return LoadAsync(m_scenes.At(buildIndex), "with build index " + std::to_string(buildIndex));
}

// Returns null for a scene not in the list. Errors in the file itself show up later, on the
// operation, when OnFrameEnd collects the read.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const SceneEntry* entry, std::string_view asked)
{
	if (entry == nullptr)
	{
		Fail(NoScene(asked));
		return nullptr;
	}
	auto operation = std::make_shared<SceneLoadOperation>();
	operation->m_entry = *entry;
	// Shared between the operation and the reading task, so the document lives as long as either
	// needs it.
	auto document = std::make_shared<nlohmann::json>();
	operation->m_document = document;
	// Only the file and the JSON parser are touched off the main thread.
	operation->m_read = std::async(std::launch::async,
	                               [document, file = m_loader.FullPath(entry->file)]
	                               {
		                               std::string error;
		                               ReadJsonFile(file, *document, error);
		                               return error;
	                               });
	m_operations.push_back(operation);
	return operation;
}

void SceneManager::OnFrameEnd()
{
	Scene& scene = m_engine.GetScene();
	// Loads asked for during the frame: the last one wins, as each replaces the scene.
	std::vector<Pending> pending = std::move(m_pending);
	m_pending.clear();
	for (const Pending& load : pending)
		SceneLoader::Build(*load.data, scene, load.entry.name, load.entry.buildIndex);

	// Walks by index and refers to the operation itself, not its slot, so the loop still holds if
	// building a scene adds operations and the vector moves.
	for (size_t i = 0; i < m_operations.size(); ++i)
	{
		SceneLoadOperation& operation = *m_operations[i];
		// Blocks until the read is done, so the frame in which the scene changes does not depend
		// on the disk.
		if (!operation.m_prepared && operation.m_read.valid() && m_readsFinishWithinTheFrame)
			operation.m_read.wait();
		if (!operation.m_prepared && operation.m_read.valid() &&
		    operation.m_read.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
		{
			// get empties the future, so valid is false afterwards and the result is collected
			// only once.
			std::string error = operation.m_read.get();
			const std::string file = m_loader.FullPath(operation.m_entry.file);
			if (error.empty())
				operation.m_prepared =
				    m_loader.PrepareScene(*std::static_pointer_cast<nlohmann::json>(operation.m_document), file, error);
			operation.m_document.reset();
			if (!operation.m_prepared)
			{
				operation.m_error = error;
				operation.m_done = true;
				Fail(error);
				continue;
			}
			// Progress stays at 0.9 while allowSceneActivation is false; the prepared scene is
			// kept and tried again at each frame's end.
			operation.m_progress = 0.9f;
		}
		if (operation.m_prepared && operation.allowSceneActivation && !operation.m_done)
		{
			SceneLoader::Build(*operation.m_prepared, scene, operation.m_entry.name, operation.m_entry.buildIndex);
			operation.m_prepared.reset();
			operation.m_progress = 1.0f;
			operation.m_done = true;
		}
	}
	// Finished operations are removed after the loop, as erasing inside it would shift the
	// indexes. Callers holding the shared pointer can still read the result.
	std::erase_if(m_operations, [](const auto& operation) { return operation->m_done; });
}

} // namespace eng
