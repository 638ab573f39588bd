/*
 * Turns scene and template text or files into engine objects through one loader, whose error text
 * lands in m_error. Scene loads parse first and build only on success, so a bad scene never
 * reaches Build.
 */
#include "support/SceneFixture.h"

#include "eng/Scene.h"

namespace support
{

SceneFixture::SceneFixture(const eng::ComponentRegistry& registry, std::string dataDir, eng::EngineSettings settings)
    : m_engine(
          [&]
          {
	          // This must copy dataDir, not move it: m_engine is declared before m_loader, so this
	          // runs first and the loader's initializer then moves the string away.
	          settings.dataDir = dataDir;
	          return settings;
          }()),
      m_loader(registry, std::move(dataDir))
{
}

bool SceneFixture::LoadSceneText(std::string_view text, std::string_view file)
{
	const auto data = m_loader.ParseScene(text, file, m_error);
	if (!data)
		return false;
	eng::SceneLoader::Build(*data, GetScene(), std::string(file), -1);
	return true;
}

bool SceneFixture::LoadSceneFile(std::string_view path)
{
	const auto data = m_loader.LoadScene(path, m_error);
	if (!data)
		return false;
	eng::SceneLoader::Build(*data, GetScene(), std::string(path), -1);
	return true;
}

std::shared_ptr<const eng::Template> SceneFixture::LoadTemplateText(std::string_view text, std::string_view file)
{
	return m_loader.ParseTemplate(text, file, m_error);
}

eng::SceneObject* SceneFixture::Find(std::string_view path) { return m_engine.GetScene().FindByPath(path); }

} // namespace support
