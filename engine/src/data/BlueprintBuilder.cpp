/*
 * Turns a parsed Blueprint into components with filled fields, first as a trial and then inside a
 * scene. CheckBlueprint creates loose components and BuildBlueprint creates scene objects; both
 * then hand a table of components, indexed by blueprint object and description, to a FieldFiller.
 * The filler walks the fields, has each value decoded, and passes itself along as the FieldReader
 * that resolves paths, templates and files. CheckBlueprint has to run first, because it puts the
 * templates into blueprint.templates and the build brings no loader of its own.
 */
#include "data/BlueprintBuilder.h"

#include "eng/ReadableText.h"
#include "eng/Scene.h"
#include "eng/Template.h"

#include <cstdio>
#include <sys/stat.h>

namespace eng
{

namespace
{

/// Fills the fields of built components and resolves their references
/// against the blueprint's objects.
class FieldFiller final : public FieldReader
{
public:
	/// objects is empty for a dry run; components[i] are the components of
	/// blueprint object i in the order of its descriptions.
	FieldFiller(const Blueprint& blueprint, const std::vector<SceneObject*>& objects,
	            const std::vector<std::vector<Component*>>& components, const TemplateLoadFn* loadTemplate,
	            std::map<std::string, std::shared_ptr<const Template>>* loadedTemplates)
	    : m_blueprint(blueprint), m_objects(objects), m_components(components), m_loadTemplate(loadTemplate),
	      m_loadedTemplates(loadedTemplates)
	{
	}

	// Stops at the first field that fails, so the fields after it keep what their components were
	// created with.
	bool FillAll()
	{
		for (size_t object = 0; object < m_blueprint.objects.size(); ++object)
		{
			const ObjectDesc& desc = m_blueprint.objects[object];
			for (size_t c = 0; c < desc.components.size(); ++c)
				for (const FieldDesc& field : desc.components[c].fields)
				{
					// Fail, the path lookups and NamesOwnObject read these three members to know
					// which field is being decoded, so they must be set before Fill.
					m_object = static_cast<int>(object);
					m_componentDesc = &desc.components[c];
					m_field = &field;
					if (!Fill(*m_components[object][c]))
						return false;
				}
		}
		return true;
	}

	const std::string& GetError() const { return m_error; }

	void Fail(std::string message) override
	{
		// The first message wins; a more general one reported later while unwinding would hide the
		// cause.
		if (!m_error.empty())
			return;
		std::string field = m_field->name;
		// List positions are appended in order: field "points" with indices 2 and 0 is reported as
		// "points[2][0]".
		for (size_t index : m_listIndices)
			field += "[" + std::to_string(index) + "]";
		m_error = m_blueprint.sources[m_field->source].file + ": object '" + m_blueprint.PathOf(m_object) +
		          "', component '" + m_componentDesc->type->GetName() + "', field '" + field + "': " + message;
	}

	bool IsValidating() const override { return m_objects.empty(); }

	bool ResolveObject(const Json& value, SceneObject*& outObject) override
	{
		outObject = nullptr;
		int target = -1;
		if (!FindTarget(value, target))
			return false;
		// A dry run has no scene objects to hand out, so a path that resolves counts as success
		// while outObject stays null. A null value also succeeds with no object.
		if (target >= 0 && !IsValidating())
			outObject = m_objects[target];
		return true;
	}

	// Tells whether a reference, written as a bare path or as an object with "path", leads back to
	// the object whose field is being filled. It reports no error: a value of another shape or a
	// path that finds nothing just gives false.
	bool NamesOwnObject(const Json& value) override
	{
		const Json* path = &value;
		if (value.is_object() && value.contains("path"))
			path = &value["path"];
		if (!path->is_string())
			return false;
		return m_blueprint.Find(m_blueprint.sources[m_field->source], path->get<std::string>()) == m_object;
	}

	// Accepts a bare path or {"path", "component"}. With a type named, the first component that is
	// of that type or derives from it decides; without one, the first component that accepts
	// approves is taken. A null path succeeds and leaves the reference empty.
	bool ResolveComponent(const Json& value, const std::function<bool(const Component&)>& accepts,
	                      Component*& outComponent) override
	{
		outComponent = nullptr;
		const Json* path = &value;
		const ComponentType* wanted = nullptr;
		if (value.is_object())
		{
			// Unknown keys are refused so that a misspelt "component" does not silently turn into
			// a search for any fitting component.
			for (const auto& [key, item] : value.items())
				if (key != "path" && key != "component")
					return Error("a component reference is {\"path\": \"A/B\", \"component\": \"Type\"}");
			const auto component = value.find("component");
			if (component != value.end())
			{
				if (!component->is_string())
					return Error("\"component\" must name a component type");
				wanted = m_blueprint.registry->Find(component->get<std::string>());
				if (wanted == nullptr)
					return Error("unknown component '" + component->get<std::string>() + "'");
			}
			const auto found = value.find("path");
			if (found == value.end())
				return Error("a component reference needs a \"path\"");
			path = &*found;
		}
		int target = -1;
		if (!FindTarget(*path, target))
			return false;
		if (target < 0)
			return true;
		const ObjectDesc& desc = m_blueprint.objects[target];
		for (size_t c = 0; c < desc.components.size(); ++c)
		{
			if (wanted != nullptr && !desc.components[c].type->IsA(*wanted))
				continue;
			Component* candidate = m_components[target][c];
			if (!accepts(*candidate))
			{
				// A named type that does not fit ends the search, even if a later component of
				// that type might fit; without a name the search goes on.
				if (wanted != nullptr)
					return Error("component '" + desc.components[c].type->GetName() + "' on '" +
					             m_blueprint.PathOf(target) + "' does not fit this field");
				continue;
			}
			// Dry-run components belong to CheckBlueprint and die when it returns, so none of them
			// is handed out as a result.
			if (!IsValidating())
				outComponent = candidate;
			return true;
		}
		return Error("no " + (wanted != nullptr ? "component '" + wanted->GetName() + "'" : "fitting component") +
		             " on '" + m_blueprint.PathOf(target) + "'");
	}

	bool ResolveTemplate(const Json& value, std::shared_ptr<const Template>& outTemplate) override
	{
		outTemplate = nullptr;
		if (value.is_null())
			return true;
		if (!value.is_string())
			return Error("expected the path of a template file under the data folder");
		const std::string path = value.get<std::string>();
		// During a build this lookup must succeed, since BuildBlueprint passes no loader. It also
		// finds templates that the parser recorded while copying instances.
		if (const auto known = m_blueprint.templates.find(path); known != m_blueprint.templates.end())
		{
			outTemplate = known->second;
			return true;
		}
		if (m_loadTemplate == nullptr)
			return Error("template '" + path + "' was not loaded");
		std::string problem;
		outTemplate = (*m_loadTemplate)(path, problem);
		if (!outTemplate)
			return Error(problem);
		// Collected apart because the blueprint is const here; CheckBlueprint merges the map
		// afterwards. Until then a second field with the same path calls the loader again, and
		// emplace keeps the first entry.
		m_loadedTemplates->emplace(path, outTemplate);
		return true;
	}

	bool ResolveDataFile(const Json& value, std::string& outPath) override
	{
		if (!value.is_string() || value.get<std::string>().empty())
			return Error("expected the path of a file under the data folder");
		const std::string full = m_blueprint.dataDir + "/" + value.get<std::string>();
		struct stat info
		{
		};
		// stat follows symbolic links, so a link to a regular file passes, while a folder is
		// refused.
		if (stat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
			return Error("no file '" + value.get<std::string>() + "' under the data folder");
		outPath = full;
		return true;
	}

private:
	bool Fill(Component& component)
	{
		// "enabled" belongs to every component and is handled before the type's own field table,
		// just as the parser's CheckFieldName accepts it without looking there.
		if (m_field->name == "enabled")
		{
			bool enabled = component.enabled;
			const bool decoded = FieldCodec<bool>::Decode(m_field->value, enabled, *this);
			component.enabled = enabled;
			return decoded;
		}
		const ComponentType::Decoder* decoder = m_componentDesc->type->FindField(m_field->name);
		return decoder != nullptr ? (*decoder)(component, m_field->value, *this) : Error("unknown field");
	}

	/// Blueprint index named by a path value, -1 for null.
	bool FindTarget(const Json& value, int& outTarget)
	{
		outTarget = -1;
		if (value.is_null())
			return true;
		if (!value.is_string())
			return Error("expected an object path such as \"Player_Container/Root\"");
		const DataSource& source = m_blueprint.sources[m_field->source];
		// Paths start at the scope of the file that wrote the field, not at the object holding it.
		// An empty path names the top object in template data, but in scene data it gives -1 and
		// so an error.
		outTarget = m_blueprint.Find(source, value.get<std::string>());
		if (outTarget >= 0)
			return true;
		return Error("no object '" + value.get<std::string>() + "' " +
		             (source.scopeRoot < 0 ? std::string("at the top of the scene")
		                                   : "under '" + m_blueprint.PathOf(source.scopeRoot) + "'"));
	}

	const Blueprint& m_blueprint;
	const std::vector<SceneObject*>& m_objects;
	const std::vector<std::vector<Component*>>& m_components;
	const TemplateLoadFn* m_loadTemplate;
	std::map<std::string, std::shared_ptr<const Template>>* m_loadedTemplates;
	int m_object = 0;
	const ComponentDesc* m_componentDesc = nullptr;
	const FieldDesc* m_field = nullptr;
	std::string m_error;
};

} // namespace

bool CheckBlueprint(Blueprint& blueprint, const TemplateLoadFn& loadTemplate, std::string& outError)
{
	// owned keeps the trial components alive until the function returns; the table beside it holds
	// plain pointers in the order of the descriptions, as FieldFiller expects.
	std::vector<std::unique_ptr<Component>> owned;
	std::vector<std::vector<Component*>> components(blueprint.objects.size());
	for (size_t object = 0; object < blueprint.objects.size(); ++object)
		for (const ComponentDesc& desc : blueprint.objects[object].components)
			components[object].push_back(owned.emplace_back(desc.type->Create()).get());

	std::map<std::string, std::shared_ptr<const Template>> loaded;
	// The empty list is what makes the filler treat this as a dry run.
	const std::vector<SceneObject*> none;
	FieldFiller filler(blueprint, none, components, &loadTemplate, &loaded);
	const bool ok = filler.FillAll();
	// Merged even after a failure; entries already in the blueprint stay as they are.
	blueprint.templates.merge(loaded);
	if (!ok)
		outError = filler.GetError();
	return ok;
}

std::vector<SceneObject*> BuildBlueprint(const Blueprint& blueprint, Scene& scene, SceneObject* parent)
{
	std::vector<SceneObject*> objects(blueprint.objects.size(), nullptr);
	std::vector<std::vector<Component*>> components(blueprint.objects.size());
	for (size_t i = 0; i < blueprint.objects.size(); ++i)
	{
		const ObjectDesc& desc = blueprint.objects[i];
		// objects[desc.parent] is already set because parents come before their children; in
		// another order it would still be null here.
		SceneObject& object = scene.CreateObject(desc.name, desc.parent >= 0 ? objects[desc.parent] : parent);
		object.tag = desc.tag;
		object.layer = desc.layer;
		object.SetLocalPose(desc.position, desc.rotation);
		object.SetLocalScale(desc.scale);
		object.SetActive(desc.active);
		objects[i] = &object;
		for (const ComponentDesc& component : desc.components)
			components[i].push_back(
			    &object.AttachComponent(component.type->Create(), component.type->GetFramePhases()));
	}
	// Filling starts only when all objects and components exist, so a field of object 0 can refer
	// to a component of object 7.
	FieldFiller filler(blueprint, objects, components, nullptr, nullptr);
	// The dry run passed, so this only fails if the world changed since
	// (a layer renamed): keep going with the defaults and say so.
	if (!filler.FillAll())
		std::fprintf(stderr, "warning: %s\n", ReadableText(filler.GetError()).c_str());
	return objects;
}

} // namespace eng
