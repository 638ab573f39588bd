#pragma once

#include "data/BlueprintParser.h"

#include <string>
#include <vector>

namespace eng
{

class Scene;
class SceneObject;

/// A dry run of a build: makes every component away from any scene and fills
/// every field, so that every bad value and dangling reference shows before
/// the live scene is touched. Loads the templates fields name into
/// blueprint.templates.
bool CheckBlueprint(Blueprint& blueprint, const TemplateLoadFn& loadTemplate, std::string& outError);

/// Builds the objects of a checked blueprint into scene, its top level under
/// parent (nullptr: the scene's top level). The caller holds the scene's
/// batch open so that OnCreate runs once everything is built. Returns the
/// objects by blueprint index.
std::vector<SceneObject*> BuildBlueprint(const Blueprint& blueprint, Scene& scene, SceneObject* parent);

} // namespace eng
