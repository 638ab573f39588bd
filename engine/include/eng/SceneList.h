#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng
{

/// One scene the game can load: its name, file and build index.
struct SceneEntry
{
	std::string name;
	/// Path of the scene file under the data folder.
	std::string file;
	int buildIndex = 0;
};

/// Every scene of the game, in build order. Read from the data folder's
/// scenes.json:
///     {"scenes": [{"name": "1. Loading", "file": "scenes/Loading.json"}, ...]}
/// The first scene is the one the game starts in.
class SceneList
{
public:
	/// Reads the list; false and a message naming the file and the entry when it is bad.
	bool Load(const std::string& path, std::string& outError);
	/// Appends a scene with the next build index.
	void Add(std::string name, std::string file);

	const SceneEntry* Find(std::string_view name) const;
	const SceneEntry* At(int buildIndex) const;
	const std::vector<SceneEntry>& GetScenes() const { return m_scenes; }

private:
	std::vector<SceneEntry> m_scenes;
};

} // namespace eng
