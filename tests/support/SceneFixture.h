#pragma once

#include "eng/ComponentRegistry.h"
#include "eng/SceneLoader.h"
#include "support/TestEngine.h"

#include <memory>
#include <string>
#include <string_view>

namespace support
{

/// A stepped engine with a scene loader: loads scenes and templates from
/// text or files, and reads the components of the built objects.
class SceneFixture
{
public:
	/// dataDir is where template paths and data files are looked up.
	explicit SceneFixture(const eng::ComponentRegistry& registry, std::string dataDir = ".",
	                      eng::EngineSettings settings = {});

	TestEngine& GetTestEngine() { return m_engine; }
	eng::Engine& GetEngine() { return m_engine.GetEngine(); }
	eng::Scene& GetScene() { return m_engine.GetScene(); }
	eng::SceneLoader& GetLoader() { return m_loader; }
	void Step(int frames = 1) { m_engine.Step(frames); }

	/// Replaces the scene by the one in text; false (and GetError) when it is bad.
	bool LoadSceneText(std::string_view text, std::string_view file = "test-scene.json");
	/// Replaces the scene by a file under the data folder.
	bool LoadSceneFile(std::string_view path);
	/// A template from text, or nullptr (and GetError).
	std::shared_ptr<const eng::Template> LoadTemplateText(std::string_view text,
	                                                      std::string_view file = "test-template.json");
	/// The message of the last failed load.
	const std::string& GetError() const { return m_error; }

	/// The object at a path from the top of the scene, or nullptr.
	eng::SceneObject* Find(std::string_view path);
	/// The first T on the object at path, or nullptr.
	template <class T> T* Get(std::string_view path)
	{
		eng::SceneObject* object = Find(path);
		return object != nullptr ? object->GetComponent<T>() : nullptr;
	}

private:
	TestEngine m_engine;
	eng::SceneLoader m_loader;
	std::string m_error;
};

} // namespace support
