/*
 * Turns JSON files or text into checked blueprints for templates and scenes, and builds scenes
 * from them. Public loading calls parse the JSON, then pass it to CheckTemplate or PrepareScene,
 * which hand the blueprint code a callback into LoadTemplate for nested templates. That makes
 * loading recursive, with m_loading holding the templates in progress and m_templates the finished
 * ones. Failures return null or false and describe the problem in outError.
 */
#include "eng/SceneLoader.h"

#include "data/BlueprintBuilder.h"
#include "data/TextFile.h"

#include "eng/Scene.h"

namespace eng
{

Template::Template(std::string path, std::unique_ptr<const Blueprint> blueprint)
    : m_path(std::move(path)), m_blueprint(std::move(blueprint))
{
}

Template::~Template() = default;

// Needs a blueprint with at least one object, as front() on an empty list is undefined.
const std::string& Template::GetName() const { return m_blueprint->objects.front().name; }

SceneData::SceneData(std::unique_ptr<const Blueprint> blueprint) : m_blueprint(std::move(blueprint)) {}

SceneData::~SceneData() = default;

SceneLoader::SceneLoader(const ComponentRegistry& registry, std::string dataDir)
    : m_registry(&registry), m_dataDir(std::move(dataDir))
{
}

SceneLoader::~SceneLoader() = default;

std::string SceneLoader::FullPath(std::string_view path) const { return m_dataDir + "/" + std::string(path); }

// Finished templates are shared from the cache under the path as written. Failures are not cached,
// so a file that failed is read again on the next request.
std::shared_ptr<const Template> SceneLoader::LoadTemplate(std::string_view path, std::string& outError)
{
	if (const auto known = m_templates.find(path); known != m_templates.end())
		return known->second;
	const std::string file = FullPath(path);
	// The path is still in m_loading while its own contents are being parsed. If A copies B and B
	// copies A, the second request for A finds it here instead of recursing without end.
	if (m_loading.count(path) != 0)
	{
		outError = file + ": the template contains itself";
		return nullptr;
	}
	// Each level of nesting adds one entry, so with a limit of 3 a fourth file inside the other
	// three is refused.
	if (m_loading.size() >= static_cast<size_t>(cMaxTemplateNesting))
	{
		outError = file + ": templates copy templates more than " + std::to_string(cMaxTemplateNesting) + " files deep";
		return nullptr;
	}
	Json document;
	if (!ReadJsonFile(file, document, outError))
		return nullptr;
	return CheckTemplate(document, std::string(path), file, outError);
}

// The file name serves both for messages and as the cache key, so a later LoadTemplate with that
// same string gets this template without reading a file.
std::shared_ptr<const Template> SceneLoader::ParseTemplate(std::string_view text, std::string_view file,
                                                           std::string& outError)
{
	Json document;
	if (!ParseJsonText(text, file, document, outError))
		return nullptr;
	return CheckTemplate(document, std::string(file), std::string(file), outError);
}

std::shared_ptr<const Template> SceneLoader::CheckTemplate(const Json& document, std::string path, std::string file,
                                                           std::string& outError)
{
	auto blueprint = std::make_unique<Blueprint>();
	blueprint->file = std::move(file);
	blueprint->dataDir = m_dataDir;
	blueprint->registry = m_registry;
	const TemplateLoadFn load = [this](std::string_view name, std::string& error) { return LoadTemplate(name, error); };
	m_loading.insert(path);
	const bool ok = ParseTemplateBlueprint(document, *m_registry, load, *blueprint, outError) &&
	                CheckBlueprint(*blueprint, load, outError);
	// Erased on failure too; otherwise the next attempt would be reported as a template that
	// contains itself.
	m_loading.erase(path);
	if (!ok)
		return nullptr;
	auto loaded = std::make_shared<const Template>(path, std::move(blueprint));
	// emplace keeps an entry that already exists, so parsing a known name again returns the new
	// template but leaves the cached one in place.
	m_templates.emplace(std::move(path), loaded);
	return loaded;
}

std::shared_ptr<const SceneData> SceneLoader::LoadScene(std::string_view path, std::string& outError)
{
	Json document;
	const std::string file = FullPath(path);
	if (!ReadJsonFile(file, document, outError))
		return nullptr;
	return PrepareScene(document, file, outError);
}

// Split from LoadScene so that a document already parsed elsewhere, such as on SceneManager's
// reading thread, can be turned into scene data. Scenes are not cached, only the templates they
// use.
std::shared_ptr<const SceneData> SceneLoader::PrepareScene(const Json& document, std::string_view file,
                                                           std::string& outError)
{
	auto blueprint = std::make_unique<Blueprint>();
	blueprint->file = std::string(file);
	blueprint->dataDir = m_dataDir;
	blueprint->registry = m_registry;
	const TemplateLoadFn load = [this](std::string_view name, std::string& error) { return LoadTemplate(name, error); };
	if (!ParseSceneBlueprint(document, *m_registry, load, *blueprint, outError) ||
	    !CheckBlueprint(*blueprint, load, outError))
		return nullptr;
	return std::make_shared<const SceneData>(std::move(blueprint));
}

std::shared_ptr<const SceneData> SceneLoader::ParseScene(std::string_view text, std::string_view file,
                                                         std::string& outError)
{
	Json document;
	if (!ParseJsonText(text, file, document, outError))
		return nullptr;
	return PrepareScene(document, file, outError);
}

// The old contents are cleared first, and the new objects are all created inside one batch.
void SceneLoader::Build(const SceneData& data, Scene& scene, std::string name, int buildIndex)
{
	scene.ClearForLoad(std::move(name), buildIndex);
	scene.BeginBatch();
	BuildBlueprint(data.GetBlueprint(), scene, nullptr);
	scene.EndBatch();
}

bool ReadJsonFile(const std::string& path, Json& outDocument, std::string& outError)
{
	std::string text;
	return ReadTextFile(path, cMaxDataFileBytes, text, outError) && ParseJsonText(text, path, outDocument, outError);
}

bool ParseJsonText(std::string_view text, std::string_view file, Json& outDocument, std::string& outError)
{
	// The parser itself keeps its own stack, but copying and walking a value
	// recurses: a value nested thousands deep would overflow the stack.
	bool tooDeep = false;
	const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&)
	{
		const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
		// Depth counts from 0 at the outermost value: with a limit of 3, depths 0, 1 and 2 pass
		// and a list opening at depth 3 sets the flag. Returning false discards values but does
		// not stop the parser, so the flag is tested after the parse.
		tooDeep |= opens && depth >= cMaxJsonDepth;
		return !tooDeep;
	};
	try
	{
		// The last two arguments make the parser throw on errors and skip comments in the text.
		outDocument = Json::parse(text, limitDepth, true, true);
		if (!tooDeep)
			return true;
		// Values dropped by the callback leave an incomplete document, so it is replaced with
		// null.
		outDocument = Json();
		outError = std::string(file) + ": lists and objects nest more than " + std::to_string(cMaxJsonDepth) + " deep";
		return false;
	}
	catch (const Json::parse_error& error)
	{
		size_t line = 1;
		size_t column = 1;
		for (size_t i = 0; i + 1 < error.byte && i < text.size(); ++i)
		{
			column = text[i] == '\n' ? 1 : column + 1;
			line += text[i] == '\n' ? 1 : 0;
		}
		outError = std::string(file) + ": malformed JSON at line " + std::to_string(line) + ", column " +
		           std::to_string(column);
	}
	catch (const Json::exception&)
	{
		// Reached by errors without a text position, such as a number too large for a double.
		outError = std::string(file) + ": malformed JSON";
	}
	return false;
}

} // namespace eng
