#pragma once

// Scene and template files.
//
// A scene file lists its top-level objects; a template file is one object.
//     {"objects": [
//         {"name": "Arena", "layer": "Ground", "position": [0, 0, 0], "rotation": [0, 90, 0],
//          "scale": [1, 1, 1], "tag": "", "active": true,
//          "components": [{"type": "BoxCollider", "size": [20, 1, 20]}],
//          "children": [...]},
//         {"template": "fighters/Fighter.json", "name": "Player", "tag": "Player",
//          "position": [0, 1, 0],
//          "overrides": {"Player_Container/Root": {"RK_ImpactDetect": {"knockoutThreshold": 4}}}}
//     ]}
// Every key but "type" of a component is one of its registered fields. An
// object with "template" is a copy of that template (paths under the data
// folder); its own name, tag, layer, active flag and transform replace the
// template's, "overrides" sets fields of the copy's objects by their path from
// the copy's top ("" is the top), and "components" and "children" add to it.
// An override may also add to an object deep in the copy:
//     "overrides": {"Player_Container/Head": {"children": [{"name": "Helmet", ...}],
//                                             "components": [...]}}
// A template file may itself be a copy of another template with overrides.
//
// Limits, each a one-line error past it: an object's position is at most
// cMostPosition from its parent along each axis and its scale from
// cLeastScale to cMostScale (either sign); a data file is a regular file of at
// most cMaxDataFileBytes; lists and objects nest at most cMaxJsonDepth deep in
// it; objects nest at most cMaxObjectDepth deep once templates are copied in;
// and a template copies templates (that copy templates...) at most
// cMaxTemplateNesting files deep. Physics fields keep the ranges listed in
// PhysicsFields.h.

#include "eng/Template.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace eng
{

/// JSON lists and objects inside one another in a data file.
constexpr int cMaxJsonDepth = 64;
/// Scene objects under one another, templates expanded.
constexpr int cMaxObjectDepth = 64;
/// Template files being read inside one another.
constexpr int cMaxTemplateNesting = 16;
/// Size of one data file, bytes (64 MiB).
constexpr size_t cMaxDataFileBytes = size_t(64) << 20;
/// An object's "position" from its parent along each axis, metres either way.
constexpr float cMostPosition = 10000.0f;
/// The size of an object's "scale" along each axis, either sign (a mirror).
constexpr float cLeastScale = 0.001f;
constexpr float cMostScale = 1000.0f;

class ComponentRegistry;
class Scene;

/// A scene file read and checked, ready to replace the live scene's objects.
class SceneData
{
public:
	explicit SceneData(std::unique_ptr<const Blueprint> blueprint);
	~SceneData();
	const Blueprint& GetBlueprint() const { return *m_blueprint; }

private:
	std::unique_ptr<const Blueprint> m_blueprint;
};

/// Reads scene and template files under one data folder. Every problem stops
/// the read with one message naming the file, the object path and the field.
class SceneLoader
{
public:
	SceneLoader(const ComponentRegistry& registry, std::string dataDir);
	~SceneLoader();

	const ComponentRegistry& GetRegistry() const { return *m_registry; }
	/// dataDir/path.
	std::string FullPath(std::string_view path) const;

	/// A template file (path relative to the data folder), read and checked
	/// once, then shared. nullptr and outError when it is bad.
	std::shared_ptr<const Template> LoadTemplate(std::string_view path, std::string& outError);
	/// A template given as text; file names it in messages and in GetPath.
	std::shared_ptr<const Template> ParseTemplate(std::string_view text, std::string_view file, std::string& outError);

	/// A scene file (path relative to the data folder), read and checked.
	std::shared_ptr<const SceneData> LoadScene(std::string_view path, std::string& outError);
	/// A scene already parsed (by a loading thread); file names it in messages.
	std::shared_ptr<const SceneData> PrepareScene(const nlohmann::json& document, std::string_view file,
	                                              std::string& outError);
	std::shared_ptr<const SceneData> ParseScene(std::string_view text, std::string_view file, std::string& outError);

	/// Replaces every object of scene not kept alive by the objects of data.
	/// Every OnCreate runs once the whole scene is built.
	static void Build(const SceneData& data, Scene& scene, std::string name, int buildIndex);

private:
	std::shared_ptr<const Template> CheckTemplate(const nlohmann::json& document, std::string path, std::string file,
	                                              std::string& outError);

	const ComponentRegistry* m_registry;
	std::string m_dataDir;
	std::map<std::string, std::shared_ptr<const Template>, std::less<>> m_templates;
	std::set<std::string, std::less<>> m_loading;
};

/// Reads and parses a JSON file; the message names the file, and the line and
/// column of a syntax error. Values nested deeper than cMaxJsonDepth are refused.
bool ReadJsonFile(const std::string& path, nlohmann::json& outDocument, std::string& outError);
/// Parses JSON text the same way.
bool ParseJsonText(std::string_view text, std::string_view file, nlohmann::json& outDocument, std::string& outError);

} // namespace eng
