/*
 * Reads the JSON of a scene or template into a flat Blueprint whose objects refer to each other by
 * index. Object drives the work: it adds a plain object or copies a template through Instance,
 * applies Header, then appends the listed components and children, which leads back to Object for
 * each child. Component fields are stored undecoded, with the index of the source they were
 * written in, so that their paths can be resolved later from the right place. The first problem
 * fills the error text and ends the parse. The path functions of Blueprint serve both the messages
 * here and the later lookup of references.
 */
#include "data/BlueprintParser.h"

#include "eng/FieldRules.h"
#include "eng/SceneLoader.h"
#include "eng/Template.h"

#include <algorithm>

namespace eng
{

namespace
{

/// Decodes the plain values of an object (transform) and keeps the first problem.
class PlainReader final : public FieldReader
{
public:
	void Fail(std::string message) override
	{
		if (m_problem.empty())
			m_problem = std::move(message);
	}
	bool IsValidating() const override { return true; }
	bool ResolveObject(const Json&, SceneObject*&) override { return Error("references are not allowed here"); }
	bool ResolveComponent(const Json&, const std::function<bool(const Component&)>&, Component*&) override
	{
		return Error("references are not allowed here");
	}
	bool ResolveTemplate(const Json&, std::shared_ptr<const Template>&) override
	{
		return Error("references are not allowed here");
	}
	bool ResolveDataFile(const Json&, std::string&) override { return Error("files are not allowed here"); }
	bool NamesOwnObject(const Json&) override { return false; }

	std::string m_problem;
};

// Every field written in the file being read has the file's own source, the
// first one; sources after it come with the templates it copies.
constexpr int cOwnSource = 0;

// Object refuses keys that are not listed here, so a new key has to be added to this table as well
// as to the code that reads it.
const char* const cObjectKeys[] = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                   "scale", "components", "children", "template", "overrides"};

// Reads one document straight into m_out, which must arrive with its file name set and its lists
// empty, because the code counts on source 0 and, for a template, on object 0. After a failure
// m_out is left partly filled.
class Parser
{
public:
	Parser(const ComponentRegistry& registry, const TemplateLoadFn& loadTemplate, Blueprint& out, std::string& outError)
	    : m_registry(registry), m_loadTemplate(loadTemplate), m_out(out), m_error(outError)
	{
	}

	bool Scene(const Json& document)
	{
		// Must be the first source, to match cOwnSource. The -1 makes paths written in the scene
		// start among the roots.
		m_out.sources.push_back({m_out.file, -1});
		if (!document.is_object())
			return Fail("", "a scene file holds an object {\"objects\": [...]}");
		for (const auto& [key, value] : document.items())
			if (key != "objects")
				return Fail("", "unknown key '" + key + "' (a scene file holds \"objects\")");
		const auto objects = document.find("objects");
		if (objects == document.end() || !objects->is_array())
			return Fail("", "\"objects\" must be a list of objects");
		for (const Json& object : *objects)
			if (!Object(object, -1))
				return false;
		return true;
	}

	bool Template(const Json& document)
	{
		// Scope 0 is the template's top object, which Object is about to add at index 0. Paths
		// written in a template therefore start below its top and do not include its name.
		m_out.sources.push_back({m_out.file, 0});
		return Object(document, -1);
	}

	/// Objects, templates expanded, nest at most cMaxObjectDepth deep: the
	/// scene tree is walked by recursion.
	bool CheckDepth()
	{
		// Runs on the finished list, so copied templates count too: a template 10 levels deep
		// placed under an object at depth 5 reaches depth 15.
		std::vector<int> depth(m_out.objects.size(), 1);
		for (size_t i = 0; i < m_out.objects.size(); ++i)
		{
			// Parents come before their children.
			const int parent = m_out.objects[i].parent;
			depth[i] = parent < 0 ? 1 : depth[static_cast<size_t>(parent)] + 1;
			if (depth[i] > cMaxObjectDepth)
				return Fail(m_out.PathOf(static_cast<int>(i)),
				            "objects nest more than " + std::to_string(cMaxObjectDepth) + " deep");
		}
		return true;
	}

private:
	// Returns false so that callers can report and leave in one statement.
	bool Fail(const std::string& objectPath, const std::string& problem)
	{
		m_error = m_out.file + ": ";
		if (!objectPath.empty())
			m_error += "object '" + objectPath + "': ";
		m_error += problem;
		return false;
	}

	/// Path of a child about to be added under parent, for messages.
	std::string PathUnder(int parent, const std::string& name) const
	{
		return parent < 0 ? name : m_out.PathOf(parent) + "/" + name;
	}

	// Sets the link in both directions: the parent's index in the object, and the object's index
	// in the parent's children or in roots. The parent must already be in the list, which keeps
	// parents before children.
	int AddObject(ObjectDesc object, int parent)
	{
		const int index = static_cast<int>(m_out.objects.size());
		object.parent = parent;
		m_out.objects.push_back(std::move(object));
		if (parent < 0)
			m_out.roots.push_back(index);
		else
			m_out.objects[parent].children.push_back(index);
		return index;
	}

	/// A scene object, or a template's top object.
	bool Object(const Json& json, int parent)
	{
		// Prefix for messages about an object that has no index yet, such as "A/B/" followed by
		// "?" when its name is missing.
		const std::string where = parent < 0 ? "" : m_out.PathOf(parent) + "/";
		if (!json.is_object())
			return Fail(where.empty() ? "(top level)" : where, "expected an object {\"name\": ...}");
		const auto name = json.find("name");
		const auto templatePath = json.find("template");
		// A copy may leave out its name and keep the one from the template.
		if ((name == json.end() || !name->is_string() || name->get<std::string>().empty()) &&
		    templatePath == json.end())
			return Fail(where + "?", "every object needs a \"name\" string");
		for (const auto& [key, value] : json.items())
			if (std::find(std::begin(cObjectKeys), std::end(cObjectKeys), key) == std::end(cObjectKeys))
				return Fail(name != json.end() && name->is_string() ? PathUnder(parent, name->get<std::string>())
				                                                    : where + "?",
				            "unknown key '" + key + "'");

		int index = -1;
		if (templatePath != json.end())
		{
			if (!Instance(json, *templatePath, parent, index))
				return false;
		}
		else
		{
			ObjectDesc object;
			object.name = name->get<std::string>();
			index = AddObject(std::move(object), parent);
			// Tested after the object is added so that PathOf can name it in the message.
			if (json.contains("overrides"))
				return Fail(m_out.PathOf(index), "\"overrides\" only applies to a copy of a template");
		}
		// Comes after Instance so that the keys written beside "template" replace the values
		// copied from it; keys left out keep the copied or default value.
		if (!Header(json, index))
			return false;
		// For a copy, these entries are appended behind the components and children that came from
		// the template.
		for (const char* key : {"components", "children"})
			if (const auto added = json.find(key); added != json.end() && !Add(index, key, *added))
				return false;
		return true;
	}

	/// The "components" or "children" listed for an object, added to it.
	bool Add(int object, const std::string& key, const Json& list)
	{
		if (!list.is_array())
			return Fail(m_out.PathOf(object), "\"" + key + "\" must be a list");
		for (const Json& entry : list)
			if (!(key == "components" ? Component(entry, object) : Object(entry, object)))
				return false;
		return true;
	}

	/// Name, tag, layer, active flag and transform.
	bool Header(const Json& json, int index)
	{
		ObjectDesc& object = m_out.objects[index];
		if (const auto name = json.find("name"); name != json.end())
		{
			if (!name->is_string() || name->get<std::string>().empty())
				return Fail(m_out.PathOf(index), "\"name\" must be a non-empty string");
			object.name = name->get<std::string>();
		}
		// Taken after the name is set, so the messages below use the new name.
		const std::string path = m_out.PathOf(index);
		// Find splits paths at '/', so an object with a slash in its name could not be reached.
		if (object.name.find('/') != std::string::npos)
			return Fail(path, "a name may not contain '/'");
		if (const auto tag = json.find("tag"); tag != json.end())
		{
			if (!tag->is_string())
				return Fail(path, "\"tag\" must be a string");
			object.tag = tag->get<std::string>();
		}
		if (const auto active = json.find("active"); active != json.end())
		{
			if (!active->is_boolean())
				return Fail(path, "\"active\" must be true or false");
			object.active = active->get<bool>();
		}
		if (const auto layer = json.find("layer"); layer != json.end())
		{
			// Names become indices here, at parse time. Numbers must be whole and from 0 to
			// cLayerCount - 1; they are compared as long long because a value such as 4294967296
			// could shrink to 0 in an int before the check.
			if (layer->is_string())
			{
				const auto found = Layers::NameToLayer(layer->get<std::string>());
				if (!found)
					return Fail(path, "unknown layer '" + layer->get<std::string>() + "'");
				object.layer = *found;
			}
			else if (layer->is_number_integer() && layer->get<long long>() >= 0 &&
			         layer->get<long long>() < cLayerCount)
				object.layer = layer->get<int>();
			else
				return Fail(path, "\"layer\" must be a layer name");
		}
		PlainReader reader;
		// Decodes one optional transform value straight into the object. A missing key succeeds
		// and leaves the value alone; the range rule runs only once decoding has succeeded, and an
		// empty rule, as for rotation, checks nothing.
		const auto plain = [&](const char* key, auto& out, const auto& rule)
		{
			const auto value = json.find(key);
			if (value == json.end() ||
			    (FieldCodec<std::remove_reference_t<decltype(out)>>::Decode(*value, out, reader) &&
			     (!rule || rule(*value, out, reader))))
				return true;
			return Fail(path, std::string("\"") + key + "\": " + reader.m_problem);
		};
		return plain("position", object.position, EachInRange(-cMostPosition, cMostPosition, "m")) &&
		       plain("rotation", object.rotation, FieldRule<Quat>()) &&
		       plain("scale", object.scale, EachSizeInRange(cLeastScale, cMostScale, ""));
	}

	/// {"type": "Name", "field": value, ...}
	bool Component(const Json& json, int object)
	{
		const std::string path = m_out.PathOf(object);
		if (!json.is_object())
			return Fail(path, "a component must be an object {\"type\": ...}");
		const auto typeName = json.find("type");
		if (typeName == json.end() || !typeName->is_string())
			return Fail(path, "a component needs a \"type\" string");
		// The type is settled now, while field values are only stored: at this point just their
		// names are checked, and CheckBlueprint tries the values later.
		const ComponentType* type = m_registry.Find(typeName->get<std::string>());
		if (type == nullptr)
			return Fail(path, "unknown component '" + typeName->get<std::string>() + "'");
		// An abstract type is known to the registry, and an override may name it as a base, but no
		// component can be made from it.
		if (!type->CanCreate())
			return Fail(path, "component '" + type->GetName() + "' is abstract and cannot be created");
		ComponentDesc component;
		component.type = type;
		for (const auto& [key, value] : json.items())
		{
			if (key == "type")
				continue;
			if (!CheckFieldName(*type, key, path))
				return false;
			component.fields.push_back({key, value, cOwnSource});
		}
		m_out.objects[object].components.push_back(std::move(component));
		return true;
	}

	bool CheckFieldName(const ComponentType& type, const std::string& field, const std::string& path)
	{
		if (field == "enabled" || type.FindField(field) != nullptr)
			return true;
		std::string known;
		for (const std::string& name : type.GetFieldNames())
			known += (known.empty() ? "" : ", ") + name;
		// Written directly instead of through Fail, to name the component and field as well and to
		// list the fields that would be accepted.
		m_error = m_out.file + ": object '" + path + "', component '" + type.GetName() + "', field '" + field +
		          "': unknown field (known: " + (known.empty() ? "enabled" : "enabled, " + known) + ")";
		return false;
	}

	/// A copy of a template with its overrides.
	bool Instance(const Json& json, const Json& templatePath, int parent, int& outIndex)
	{
		// Built from the JSON because the copy is not in the list yet and PathOf could not name
		// it.
		const std::string label = PathUnder(
		    parent, json.contains("name") && json["name"].is_string() ? json["name"].get<std::string>() : "?");
		if (!templatePath.is_string())
			return Fail(label, "\"template\" must be a path under the data folder");
		std::string problem;
		const std::shared_ptr<const eng::Template> source = m_loadTemplate(templatePath.get<std::string>(), problem);
		if (!source)
		{
			m_error = m_out.file + ": object '" + label + "': " + problem;
			return false;
		}
		const Blueprint& copied = source->GetBlueprint();
		// Indices in the copy are shifted by what is already there. With 5 objects and 1 source
		// present, the template's top lands at 5, its child 1 becomes 6, field source 0 becomes 1
		// and scope root 0 becomes 5.
		const int top = static_cast<int>(m_out.objects.size());
		const int sourceOffset = static_cast<int>(m_out.sources.size());
		// Sources of templates copied inside this one come along too. Their scope roots are
		// template indices of 0 or more, so adding top is enough, and their paths still resolve
		// within this copy.
		for (const DataSource& written : copied.sources)
			m_out.sources.push_back({written.file, written.scopeRoot + top});
		for (const ObjectDesc& object : copied.objects)
		{
			ObjectDesc copy = object;
			for (int& child : copy.children)
				child += top;
			for (ComponentDesc& component : copy.components)
				for (FieldDesc& field : component.fields)
					field.source += sourceOffset;
			// Only the top object needs a new link, to the parent in this document. The others are
			// already in their parent's shifted children list, so passing them through AddObject
			// would enter them twice.
			if (object.parent < 0)
			{
				AddObject(std::move(copy), parent);
				continue;
			}
			copy.parent = object.parent + top;
			m_out.objects.push_back(std::move(copy));
		}
		// Brings along the templates that the copied fields name, so they resolve without being
		// loaded again; emplace keeps an entry that is already there.
		for (const auto& [path, loaded] : copied.templates)
			m_out.templates.emplace(path, loaded);
		m_out.templates.emplace(source->GetPath(), source);
		outIndex = top;

		const auto overrides = json.find("overrides");
		if (overrides == json.end())
			return true;
		const std::string instancePath = m_out.PathOf(top);
		if (!overrides->is_object())
			return Fail(instancePath, "\"overrides\" must map object paths to components");
		for (const auto& [path, components] : overrides->items())
		{
			// Find uses only the scope root, so override paths start below the copy's top, and the
			// empty path names the top itself.
			const int target = m_out.Find({m_out.file, top}, path);
			if (target < 0)
				return Fail(instancePath, "override: no object '" + path + "' in template '" + source->GetPath() + "'");
			// Each key in this object is a component type to change, except "components" and
			// "children", whose lists are added to the target.
			if (!components.is_object())
				return Fail(m_out.PathOf(target), "override: expected {\"ComponentType\": {fields}}");
			// Besides changing fields, an override may dress an object of the
			// copy with more components and children (armour on a limb).
			for (const auto& [key, value] : components.items())
				if (!(key == "components" || key == "children" ? Add(target, key, value)
				                                               : Override(target, key, value)))
					return false;
		}
		return true;
	}

	// Changes the first component that is of the named type or derives from it, so a base type's
	// name works too. Field names are checked against the component's actual type, which may have
	// more fields than the named one.
	bool Override(int object, const std::string& typeName, const Json& fields)
	{
		const std::string path = m_out.PathOf(object);
		const ComponentType* type = m_registry.Find(typeName);
		if (type == nullptr)
			return Fail(path, "override: unknown component '" + typeName + "'");
		auto& components = m_out.objects[object].components;
		const auto component = std::find_if(components.begin(), components.end(),
		                                    [&](const ComponentDesc& c) { return c.type->IsA(*type); });
		if (component == components.end())
			return Fail(path, "override: the object has no component '" + typeName + "'");
		if (!fields.is_object())
			return Fail(path, "override of '" + typeName + "': expected {\"field\": value}");
		for (const auto& [name, value] : fields.items())
		{
			if (!CheckFieldName(*component->type, name, path))
				return false;
			// Replaces the whole entry, source included: a path in the new value then starts from
			// the scope of the overriding file instead of the template's. A field not set so far
			// is appended, so no name is listed twice.
			const auto existing = std::find_if(component->fields.begin(), component->fields.end(),
			                                   [&](const FieldDesc& f) { return f.name == name; });
			if (existing != component->fields.end())
				*existing = {name, value, cOwnSource};
			else
				component->fields.push_back({name, value, cOwnSource});
		}
		return true;
	}

	const ComponentRegistry& m_registry;
	const TemplateLoadFn& m_loadTemplate;
	Blueprint& m_out;
	std::string& m_error;
};

} // namespace

// Walks up the parent links and puts each name in front, so the result starts at a root even for
// objects that came from a template.
std::string Blueprint::PathOf(int object) const
{
	std::string path = objects[object].name;
	for (int parent = objects[object].parent; parent >= 0; parent = objects[parent].parent)
		path = objects[parent].name + "/" + path;
	return path;
}

// Goes down one name per step and takes the first sibling that matches, so later siblings of the
// same name cannot be reached by path. An empty path gives the scope root itself, which is -1 for
// a scene.
int Blueprint::Find(const DataSource& source, std::string_view path) const
{
	int current = source.scopeRoot;
	if (path.empty())
		return current;
	// Only the first name of a scene path is looked up among the roots; after that, and from the
	// start in a template, the children of the current object are searched.
	const std::vector<int>* candidates = current < 0 ? &roots : nullptr;
	while (!path.empty())
	{
		const size_t slash = path.find('/');
		const std::string_view name = path.substr(0, slash);
		// Without the npos test, slash + 1 would wrap to 0 and return the whole path instead of an
		// empty rest. "A/B" leaves "B", and "A/" leaves nothing and so finds A.
		path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
		const std::vector<int>& among = candidates != nullptr ? *candidates : objects[current].children;
		const auto found =
		    std::find_if(among.begin(), among.end(), [&](int child) { return objects[child].name == name; });
		if (found == among.end())
			return -1;
		current = *found;
		candidates = nullptr;
	}
	return current;
}

// The caller sets out.file beforehand, since it goes into the first source and into the messages.
// Success covers structure, names and transforms; component values still need CheckBlueprint.
bool ParseSceneBlueprint(const Json& document, const ComponentRegistry& registry, const TemplateLoadFn& loadTemplate,
                         Blueprint& out, std::string& outError)
{
	Parser parser(registry, loadTemplate, out, outError);
	return parser.Scene(document) && parser.CheckDepth();
}

bool ParseTemplateBlueprint(const Json& document, const ComponentRegistry& registry, const TemplateLoadFn& loadTemplate,
                            Blueprint& out, std::string& outError)
{
	Parser parser(registry, loadTemplate, out, outError);
	// The depth check needs complete parent links, so it runs only after a parse that succeeded.
	return parser.Template(document) && parser.CheckDepth();
}

} // namespace eng
