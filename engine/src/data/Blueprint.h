#pragma once

#include "eng/ComponentRegistry.h"
#include "eng/Math.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng
{

class Template;

/// Where a piece of scene data was written: its file, and the object that
/// paths written there start from (-1: the top level of a scene).
struct DataSource
{
	std::string file;
	int scopeRoot = -1;
};

struct FieldDesc
{
	std::string name;
	Json value;
	int source = 0; ///< index into Blueprint::sources
};

struct ComponentDesc
{
	const ComponentType* type = nullptr;
	std::vector<FieldDesc> fields;
};

struct ObjectDesc
{
	std::string name;
	std::string tag;
	int layer = 0;
	bool active = true;
	Vec3 position;
	Quat rotation;
	Vec3 scale = Vec3::One();
	int parent = -1;
	std::vector<int> children;
	std::vector<ComponentDesc> components;
};

/// Checked scene data, ready to build any number of times: the objects of a
/// scene or a template with their components and fields, templates expanded.
struct Blueprint
{
	std::string file;
	std::string dataDir;
	const ComponentRegistry* registry = nullptr;
	/// Parents come before their children.
	std::vector<ObjectDesc> objects;
	std::vector<int> roots;
	std::vector<DataSource> sources;
	/// Every template a field of these objects names, by its path.
	std::map<std::string, std::shared_ptr<const Template>> templates;

	/// "A/B/C" from the top of the blueprint.
	std::string PathOf(int object) const;
	/// The object a path written in source names, or -1.
	int Find(const DataSource& source, std::string_view path) const;
};

} // namespace eng
