/*
 * Holds the ordered list of scenes that can be loaded, found by name or by build index. An entry's
 * build index equals its position in the list; Load and Add both keep to that, and At depends on
 * it. Find and At return pointers into the vector, which a later Load or Add can invalidate.
 */
#include "eng/SceneList.h"

#include "eng/SceneLoader.h"

#include <nlohmann/json.hpp>

namespace eng
{

bool SceneList::Load(const std::string& path, std::string& outError)
{
	nlohmann::json document;
	if (!ReadJsonFile(path, document, outError))
		return false;
	const auto scenes = document.is_object() ? document.find("scenes") : document.end();
	// The size test rejects any key besides "scenes", so a misspelt extra key is reported.
	if (!document.is_object() || document.size() != 1 || scenes == document.end() || !scenes->is_array())
	{
		outError = path + ": expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}";
		return false;
	}
	// Filled apart from m_scenes, so a faulty file leaves the earlier list in place.
	std::vector<SceneEntry> loaded;
	for (size_t i = 0; i < scenes->size(); ++i)
	{
		const nlohmann::json& entry = (*scenes)[i];
		const std::string where = path + ": scene " + std::to_string(i) + ": ";
		if (!entry.is_object() || entry.size() != 2 || !entry.contains("name") || !entry.contains("file") ||
		    !entry["name"].is_string() || !entry["file"].is_string() || entry["name"].get<std::string>().empty())
		{
			outError = where + "expected {\"name\": \"...\", \"file\": \"scenes/....json\"}";
			return false;
		}
		const std::string name = entry["name"].get<std::string>();
		for (const SceneEntry& earlier : loaded)
			if (earlier.name == name)
			{
				outError = where + "the name '" + name + "' is taken by scene " + std::to_string(earlier.buildIndex);
				return false;
			}
		loaded.push_back({name, entry["file"].get<std::string>(), static_cast<int>(i)});
	}
	m_scenes = std::move(loaded);
	return true;
}

void SceneList::Add(std::string name, std::string file)
{
	const int index = static_cast<int>(m_scenes.size());
	m_scenes.push_back({std::move(name), std::move(file), index});
}

// Returns the first match. Load refuses duplicate names but Add does not check, so a repeated name
// added there is not reachable by name.
const SceneEntry* SceneList::Find(std::string_view name) const
{
	for (const SceneEntry& entry : m_scenes)
		if (entry.name == name)
			return &entry;
	return nullptr;
}

const SceneEntry* SceneList::At(int buildIndex) const
{
	// Both ends are tested before the cast, as a negative index would turn into a huge size_t.
	if (buildIndex < 0 || buildIndex >= static_cast<int>(m_scenes.size()))
		return nullptr;
	return &m_scenes[static_cast<size_t>(buildIndex)];
}

} // namespace eng
