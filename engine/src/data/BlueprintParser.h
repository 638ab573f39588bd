#pragma once

#include "data/Blueprint.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng
{

/// Loads (or finds) a template by its path under the data folder.
using TemplateLoadFn = std::function<std::shared_ptr<const Template>(std::string_view path, std::string& outError)>;

/// Reads a scene document {"objects": [...]} into out, expanding templates.
/// Checks names, keys and transforms; fields are checked by CheckBlueprint.
bool ParseSceneBlueprint(const Json& document, const ComponentRegistry& registry, const TemplateLoadFn& loadTemplate,
                         Blueprint& out, std::string& outError);
/// Reads a template document (one object) into out.
bool ParseTemplateBlueprint(const Json& document, const ComponentRegistry& registry, const TemplateLoadFn& loadTemplate,
                            Blueprint& out, std::string& outError);

} // namespace eng
