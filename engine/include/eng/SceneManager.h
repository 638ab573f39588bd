#pragma once

#include "eng/SceneList.h"

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Engine;
class SceneData;
class SceneLoader;

/// A scene loading in the background. Its file is read and parsed on a
/// worker thread; it is checked and then built on the main thread, at the end
/// of a frame.
class SceneLoadOperation
{
public:
	/// 0 while the file is read, 0.9 once it is checked and waits for
	/// activation, 1 when the scene is built.
	float GetProgress() const { return m_progress; }
	/// Built, or stopped by bad data.
	bool IsDone() const { return m_done; }
	/// The message when the data is bad; "" otherwise.
	const std::string& GetError() const { return m_error; }
	/// While false, a checked scene waits at 0.9 instead of replacing the
	/// current one.
	bool allowSceneActivation = true;

private:
	friend class SceneManager;
	SceneEntry m_entry;
	std::future<std::string> m_read; ///< "" or the message; the parsed document in m_document
	std::shared_ptr<void> m_document;
	std::shared_ptr<const SceneData> m_prepared;
	float m_progress = 0.0f;
	bool m_done = false;
	std::string m_error;
};

/// Loads the scenes of the scene list into the engine's one Scene. Every
/// object that is not kept alive goes with the old scene.
///
/// Reachable from game code through SceneManager::Current().
class SceneManager
{
public:
	SceneManager(Engine& engine, SceneLoader& loader, SceneList scenes);
	~SceneManager();
	SceneManager(const SceneManager&) = delete;
	SceneManager& operator=(const SceneManager&) = delete;

	/// The manager created last and still alive.
	static SceneManager& Current();
	static bool HasCurrent();

	/// Reads and checks the scene now; replaces the current one at once
	/// between frames, or at the end of the frame when called from a handler.
	/// Bad data leaves the current scene as it is: false, and GetLastError.
	bool LoadScene(std::string_view name);
	bool LoadScene(int buildIndex);
	/// Starts a background load; nullptr (and GetLastError) for an unknown scene.
	std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
	std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

	/// Name and build index of the scene loaded last.
	const std::string& GetActiveSceneName() const;
	int GetActiveSceneIndex() const;
	const SceneList& GetSceneList() const { return m_scenes; }
	const std::string& GetLastError() const { return m_lastError; }
	/// How many loads bad data has stopped so far.
	int GetFailedLoadCount() const { return m_failedLoads; }
	/// When set, a background read still runs on its worker but the frame
	/// that started it waits for it at its end, so the load reaches 0.9 on
	/// the same frame on every machine. Headless runs set it: their frames
	/// take no wall time, and a test must not race the disk.
	void SetReadsFinishWithinTheFrame(bool wait) { m_readsFinishWithinTheFrame = wait; }

	/// Advances background loads and builds what waits for the end of the
	/// frame. The engine's frame loop calls it after the late updates.
	void OnFrameEnd();

private:
	bool Load(const SceneEntry* entry, std::string_view asked);
	std::shared_ptr<SceneLoadOperation> LoadAsync(const SceneEntry* entry, std::string_view asked);
	void Fail(std::string message);

	Engine& m_engine;
	SceneLoader& m_loader;
	SceneList m_scenes;
	std::string m_lastError;
	int m_failedLoads = 0;
	bool m_readsFinishWithinTheFrame = false;
	struct Pending
	{
		SceneEntry entry;
		std::shared_ptr<const SceneData> data;
	};
	std::vector<Pending> m_pending;
	std::vector<std::shared_ptr<SceneLoadOperation>> m_operations;
	/// The frame hook in the scene reaches the manager through this while it lives.
	std::shared_ptr<SceneManager*> m_self;
};

} // namespace eng
